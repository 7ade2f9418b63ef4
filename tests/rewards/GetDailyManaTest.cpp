// The daily-mana offer: its prize table, the ten-minute rest on the button, and the chances of a day,
// counted anew on a new calendar day and stored with every reward.
#include <gtest/gtest.h>

#include <string>

#include "RewardsFixture.h"
#include "platform/engine/Button.h"
#include "rewards/GetDailyMana.h"

namespace {

constexpr const char* BUTTON = "UI/Click/btn_getDailyMana";
constexpr const char* POPUP = "UI/Popups/_getManaPopup";
constexpr const char* WATCH = "UI/Popups/_getManaPopup/btn_getManaAds";

TEST(GetDailyManaTableTest, EveryDrawPaysItsRowOfTheTable) {
    struct Case {
        int draw;
        eWealthType wealth;
        int amount;
    };
    // Rows with more than one draw are tested at their first and last draw, so a shifted border
    // fails. Of the draws 0 to 99, 90 pay mana and 10 pay golden mana; 60 to 74, for instance, is
    // a row of 15 draws paying 3 mana.
    const Case cases[] = {
        {0, eWealthType::Mana, 1},        {19, eWealthType::Mana, 1},       {20, eWealthType::Mana, 2},
        {59, eWealthType::Mana, 2},       {60, eWealthType::Mana, 3},       {74, eWealthType::Mana, 3},
        {75, eWealthType::Mana, 4},       {82, eWealthType::Mana, 4},       {83, eWealthType::Mana, 5},
        {89, eWealthType::Mana, 5},       {90, eWealthType::GoldenMana, 1}, {96, eWealthType::GoldenMana, 1},
        {97, eWealthType::GoldenMana, 2}, {98, eWealthType::GoldenMana, 2}, {99, eWealthType::GoldenMana, 3}};
    for (const Case& c : cases) {
        const GetDailyMana::Prize& prize = GetDailyMana::PrizeOf(c.draw);
        EXPECT_EQ(prize.wealth, c.wealth) << c.draw;
        EXPECT_EQ(prize.amount, c.amount) << c.draw;
    }
}

TEST(GetDailyManaTableTest, TheRestReadsMinutesAndSeconds) {
    // Both parts are padded to two digits: 599 is 9 × 60 + 59 and reads 09:59.
    EXPECT_EQ(GetDailyMana::RestText(600), "10:00");
    EXPECT_EQ(GetDailyMana::RestText(599), "09:59");
    EXPECT_EQ(GetDailyMana::RestText(61), "01:01");
    EXPECT_EQ(GetDailyMana::RestText(0), "00:00");
}

class GetDailyManaTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        // Attendance is claimed today: its popup would cover the button.
        prefs.SetString(SaveKey::LastAttendanceDay, DEVICE_TIME);
    }
    bool ButtonOpen() { return runtime->Find(BUTTON)->GetComponent<engine::Button>()->interactable; }
    // The prize may be either currency, so the tests watch the sum, which grows by at least 1
    // whichever row is drawn.
    int Currencies() { return Mana() + GoldenMana(); }
    // Goes through the whole offer: button, popup, and the advertisement watched to its end. A
    // failed ASSERT in here leaves only this helper, so the calling test would still run on.
    void TakeOffer() {
        Click(BUTTON);
        ASSERT_TRUE(Shown(POPUP));
        Click(WATCH);
        WatchAd();
    }
};

TEST_F(GetDailyManaTest, ARewardRestsTheButtonForTenMinutesCountingDown) {
    StartAt(DEVICE_TIME);
    ASSERT_TRUE(ButtonOpen());
    // The mark and the countdown take turns: the mark shows while an offer is open, the countdown
    // while the button rests.
    EXPECT_TRUE(Shown(std::string(BUTTON) + "/_markImg"));
    EXPECT_FALSE(Shown(std::string(BUTTON) + "/_secText"));
    TakeOffer();
    EXPECT_GT(Currencies(), 0);
    EXPECT_FALSE(Shown(POPUP));
    EXPECT_FALSE(ButtonOpen());
    EXPECT_FALSE(Shown(std::string(BUTTON) + "/_markImg"));
    EXPECT_EQ(TextAt(std::string(BUTTON) + "/_secText"), "10:00");
    RunSeconds(1.0);
    EXPECT_EQ(TextAt(std::string(BUTTON) + "/_secText"), "09:59");
    Click(BUTTON);
    EXPECT_FALSE(Shown(POPUP)) << "resting";
    // Jumps close to the end of the rest, where the button must still be shut; one more second has
    // to open it.
    RunSeconds(597.5);
    EXPECT_EQ(TextAt(std::string(BUTTON) + "/_secText"), "00:02");
    EXPECT_FALSE(ButtonOpen());
    RunSeconds(1.0);
    EXPECT_TRUE(ButtonOpen());
    EXPECT_FALSE(Shown(std::string(BUTTON) + "/_secText"));
    EXPECT_TRUE(Shown(std::string(BUTTON) + "/_markImg"));
    // The first prize is already in the balance, so the second has to be measured against this
    // value.
    const int before = Currencies();
    TakeOffer();
    EXPECT_GT(Currencies(), before);
}

TEST_F(GetDailyManaTest, AnAdvertisementClosedEarlyPaysNothingAndKeepsTheChance) {
    StartAt(DEVICE_TIME);
    Click(BUTTON);
    Click(WATCH);
    // Closing early must also start no rest, so the button stays open for another try.
    CloseAdEarly();
    EXPECT_EQ(Currencies(), 0);
    EXPECT_TRUE(ButtonOpen());
    EXPECT_EQ(clock().GetManaRemainedChanceAday(), TimeManager::ADS_DAILY_MANA_CHANCE_LIMIT);
}

TEST_F(GetDailyManaTest, EachRewardSpendsAStoredChanceAndANewDayGivesThemAllBack) {
    StartAt(DEVICE_TIME);
    EXPECT_EQ(clock().GetManaRemainedChanceAday(), 30);
    TakeOffer();
    EXPECT_EQ(clock().GetManaRemainedChanceAday(), 29);
    EXPECT_EQ(prefs.GetInt(SaveKey::DailyManaChanceLeft, -1), 29);
    // The day is stored as its midnight, so the hour of the reward plays no part in later
    // comparisons.
    EXPECT_EQ(prefs.GetString(SaveKey::DailyManaChanceDay, ""), "2026/12/24 00:00:00");
    EXPECT_NE(TextAt(std::string(POPUP) + "/txt_description").find("29"), std::string::npos);
    struct Case {
        const char* name;
        const char* at;
        int left;
    };
    // The rows run in sequence on the same stored data. Only a later date refills the chances, so
    // a clock set back keeps 29. The refilling row comes last, because after it there would be no
    // 29 left to keep.
    const Case cases[] = {
        {"later the same day", "2026/12/24 23:00:00", 29},
        {"the clock set back a day", "2026/12/23 12:00:00", 29},
        {"the next day", "2026/12/25 00:00:01", 30},
    };
    for (const Case& c : cases) {
        RestartAt(c.at);
        EXPECT_EQ(clock().GetManaRemainedChanceAday(), c.left) << c.name;
    }
}

TEST_F(GetDailyManaTest, WithNoChanceLeftTheOfferShowsNoAdvertisementAndSaysSo) {
    // The stored day has to be today: with an earlier one the start would refill the chances and
    // the 0 below would be lost.
    prefs.SetString(SaveKey::DailyManaChanceDay, "2026/12/24 00:00:00");
    prefs.SetInt(SaveKey::DailyManaChanceLeft, 0);
    StartAt(DEVICE_TIME);
    EXPECT_FALSE(Shown(std::string(BUTTON) + "/_markImg"));
    // The button still opens the popup without chances; it is the watch button that refuses and
    // gives the notice.
    Click(BUTTON);
    Click(WATCH);
    EXPECT_FALSE(Shown("AdStandIn"));
    std::string error;
    EXPECT_FALSE(ads.Watch(error)) << "no advertisement was shown";
    EXPECT_EQ(Notice(), localization.Get(GetDailyMana::NO_CHANCE_TERM));
    EXPECT_EQ(Currencies(), 0);
}

TEST_F(GetDailyManaTest, TheClearAllGivesBackTheDaysChances) {
    prefs.SetString(SaveKey::DailyManaChanceDay, "2026/12/24 00:00:00");
    prefs.SetInt(SaveKey::DailyManaChanceLeft, 3);
    StartAt(DEVICE_TIME);
    // Shows that the stored 3 was really taken up, so the 30 further down comes from the clearing
    // and not from a default.
    ASSERT_EQ(clock().GetManaRemainedChanceAday(), 3);
    save().AllDel();
    // The scene reloads within the same run and on the same date, so no new day can be what
    // refills the chances.
    runtime->Scenes().ReloadActiveScene();
    RunSeconds(GAME_START_SECONDS + 0.1);
    EXPECT_EQ(clock().GetManaRemainedChanceAday(), 30);
    EXPECT_EQ(prefs.GetInt(SaveKey::DailyManaChanceLeft, -1), 30);
}

}  // namespace
