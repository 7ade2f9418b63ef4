// Attendance: due once a calendar day of the clock, the seven-day cycle and its rewards, and a claim
// made without a refreshed time that still counts for its day.
#include <gtest/gtest.h>

#include <string>

#include "RewardsFixture.h"
#include "platform/engine/Button.h"
#include "rewards/AttendancePopup.h"

namespace {

constexpr const char* POPUP = "UI/Popups/_attendancePopup";
constexpr const char* CLAIM = "UI/Popups/_attendancePopup/btn_attendance";

class AttendanceTest : public RewardsFixture {
protected:
    AttendancePopup& popup() { return *runtime->Find(POPUP)->GetComponent<AttendancePopup>(); }
    // Reads the button's own state, which says whether a claim is possible even though the popup
    // stays open after one.
    bool ClaimOpen() { return runtime->Find(CLAIM)->GetComponent<engine::Button>()->interactable; }
    // Counts the claimed marks over the whole cycle, with days numbered from 0. It adds up each
    // mark's own active flag, so it gives the number of marks but not which days they belong to.
    int MarksShown() {
        int shown = 0;
        for (int day = 0; day < AttendancePopup::CYCLE_DAYS; ++day) {
            shown += runtime->Find(std::string(POPUP) + "/day" + std::to_string(day) + "/img_claimed")
                             ->ActiveSelf()
                         ? 1
                         : 0;
        }
        return shown;
    }
};

TEST_F(AttendanceTest, IsDueWhenTheCurrentDayLiesAfterTheStoredClaimDay) {
    struct Case {
        const char* name;
        const char* lastClaim;  // nullptr: never claimed
        bool due;
    };
    // The calendar date decides, not the hours passed: a claim at 23:59:59 yesterday is due again
    // today, while one dated later today is not. A stored day in the future is not due either, and
    // a day that cannot be parsed counts like no claim at all.
    const Case cases[] = {
        {"never claimed", nullptr, true},
        {"claimed today at dawn", "2026/12/24 00:00:01", false},
        {"claimed today later than now", "2026/12/24 23:59:59", false},
        {"claimed a second before midnight", "2026/12/23 23:59:59", true},
        {"claimed a year ago", "2025/12/24 10:00:00", true},
        {"claimed tomorrow (clock set back)", "2026/12/25 08:00:00", false},
        {"an unreadable claim day", "24.12.2026", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored day is replaced between two runs, so the new start works from this row's
        // value. For a null row the key stays deleted, which is not the same as storing an empty
        // text.
        QuitProgram();
        prefs.DeleteKey(SaveKey::LastAttendanceDay);
        if (c.lastClaim != nullptr) {
            prefs.SetString(SaveKey::LastAttendanceDay, c.lastClaim);
        }
        StartAgainAt(DEVICE_TIME);
        EXPECT_EQ(clock().IsAbleAttendance(), c.due);
        EXPECT_EQ(Shown(POPUP), c.due);
    }
}

TEST_F(AttendanceTest, SevenClaimsOnSevenDaysPayTheCycleAndTheEighthStartsItAgain) {
    // The gaps are uneven on purpose of the rule: 27 December 20:00 to 28 December 07:00 is only
    // 11 hours, and several days are skipped before 2 January. Neither stops a claim or resets the
    // cycle.
    const char* days[] = {"2026/12/24 10:00:00", "2026/12/25 09:00:00", "2026/12/27 20:00:00",
                          "2026/12/28 07:00:00", "2027/01/02 12:00:00", "2027/01/03 12:00:00",
                          "2027/01/04 12:00:00", "2027/01/05 12:00:00"};
    struct Paid {
        int mana, goldenMana, marksBefore;
    };
    // Six claims pay 2 mana each and the seventh pays 10 mana and 2 golden mana. The eighth row
    // begins with no marks, as the first did.
    const Paid paid[] = {{2, 0, 0}, {2, 0, 1}, {2, 0, 2},  {2, 0, 3},
                         {2, 0, 4}, {2, 0, 5}, {10, 2, 6}, {2, 0, 0}};
    StartAt(days[0]);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(days[i]);
        if (i > 0) {
            RestartAt(days[i]);
        }
        ASSERT_TRUE(Shown(POPUP));
        EXPECT_EQ(MarksShown(), paid[i].marksBefore);
        EXPECT_TRUE(ClaimOpen());
        EXPECT_EQ(TextAt(std::string(CLAIM) + "/Text"), localization.Get(AttendancePopup::ATTEND_TERM));
        // Balances carry over the restarts, so each claim is measured as a difference from here.
        const int mana = Mana();
        const int golden = GoldenMana();
        Click(CLAIM);
        EXPECT_EQ(Mana() - mana, paid[i].mana);
        EXPECT_EQ(GoldenMana() - golden, paid[i].goldenMana);
        EXPECT_EQ(MarksShown(), paid[i].marksBefore + 1);
        EXPECT_FALSE(ClaimOpen());
        EXPECT_EQ(TextAt(std::string(CLAIM) + "/Text"), localization.Get(AttendancePopup::ATTEND_DONE_TERM));
        // A second click pays nothing.
        Click(CLAIM);
        // Still measured from before the first click, so a second payment on an ordinary day would
        // show as 4 instead of 2.
        EXPECT_EQ(Mana() - mana, paid[i].mana);
    }
    // Eight claims leave 1 stored: the count is the place in the cycle, not a running total.
    EXPECT_EQ(prefs.GetInt(SaveKey::AttendanceCnt, -1), 1);
    EXPECT_NE(Notice().find("2"), std::string::npos);
}

TEST_F(AttendanceTest, AClaimWithoutATrustedTimeCountsForItsDaySoARestartDoesNotPayAgain) {
    struct Case {
        const char* name;
        bool network;
        services::eWebTimeResult answer;
    };
    const Case cases[] = {
        {"no network", false, services::eWebTimeResult::Ok},
        {"a failing time endpoint", true, services::eWebTimeResult::ConnectionError},
        {"the time endpoint answering", true, services::eWebTimeResult::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuitProgram();
        // Wiping the store also removes the previous row's claim day; the tutorial and intro keys
        // are then written before the start.
        prefs.DeleteAll();
        prefs.SetInt(SaveKey::Tutorial_SavePoint, 7);
        prefs.SetInt(SaveKey::SawIntro, 1);
        StartAgainAt(DEVICE_TIME);
        ASSERT_TRUE(Shown(POPUP));
        // Set only once the popup is up, so the row's condition applies to the claim.
        runtime->GetPlatform().internetReachable = c.network;
        webTime.SetAnswer(c.answer);
        Click(CLAIM);
        // Gives the claim's time request frames to finish before the stored day is read.
        Frame();
        Frame();
        // Only the ten characters of the date are compared, since the time of day may vary with
        // its source.
        EXPECT_EQ(prefs.GetString(SaveKey::LastAttendanceDay, "(none)").substr(0, 10), "2026/12/24");
        webTime.SetAnswer(services::eWebTimeResult::Ok);
        const int mana = Mana();
        // Twelve hours later but on the same date, so neither the popup nor a payment may appear.
        RestartAt("2026/12/24 22:00:00");
        EXPECT_FALSE(Shown(POPUP));
        EXPECT_FALSE(clock().IsAbleAttendance());
        EXPECT_EQ(Mana(), mana);
        RestartAt("2026/12/25 00:00:10");
        EXPECT_TRUE(Shown(POPUP)) << "the next calendar day is due";
    }
}

TEST_F(AttendanceTest, TheStoreButtonOpensThePopupOnTheRefreshedTimeAndNothingWithoutNetwork) {
    // A claim stored for today keeps the popup from opening by itself, so whatever opens it below
    // is the store button.
    prefs.SetString(SaveKey::LastAttendanceDay, "2026/12/24 08:00:00");
    prefs.SetInt(SaveKey::AttendanceCnt, 3);
    StartAt(DEVICE_TIME);
    ASSERT_FALSE(Shown(POPUP));
    popups().OpenStore();
    Click("UI/Popups/_store/btn_attendance");
    EXPECT_FALSE(Shown("UI/Popups/_store"));
    Frame();
    EXPECT_FALSE(Shown(POPUP)) << "without network the time is the device's and nothing opens";
    runtime->GetPlatform().internetReachable = true;
    // The first click closed the store, so it has to be opened again for the second attempt.
    popups().OpenStore();
    Click("UI/Popups/_store/btn_attendance");
    Frame();
    Frame();
    ASSERT_TRUE(Shown(POPUP));
    // The stored count of 3 appears as three marks, and opening the popup by hand does not make a
    // new claim possible.
    EXPECT_EQ(MarksShown(), 3);
    EXPECT_FALSE(ClaimOpen()) << "claimed today already";
}

}  // namespace
