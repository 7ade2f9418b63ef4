// The offline reward: its formula (single-precision ratios, the one-day cap, a third plus one), when the
// clock offers it, and what each button pays.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "RewardsFixture.h"
#include "core/ConvertUnit.h"
#include "rewards/NonConnectRewardPopup.h"

namespace {

constexpr const char* POPUP = "UI/Popups/_nonConnectionRewardPopup";
constexpr const char* TAKE = "UI/Popups/_nonConnectionRewardPopup/panel/btn_getReward";
constexpr const char* TRIPLED = "UI/Popups/_nonConnectionRewardPopup/panel/btn_getRewardx3";

TEST(NonConnectRewardFormulaTest, PaysAThirdOfTheSingleFloatShareOfTheMinutesAwayPlusOne) {
    const double gpcShare = static_cast<double>(0.02f);
    const double gpsShare = static_cast<double>(0.01f);
    const double third = static_cast<double>(1.0f / 3.0f);
    struct Case {
        const char* name;
        double gpc, gps, minutes, expected;
    };
    const Case cases[] = {
        // 100 × 0.02 a minute for 10 minutes is 20 once rounded to single precision.
        {"ten minutes of taps", 100.0, 0.0, 10.0, 20.0 * third + 1.0},
        {"taps and workers", 100.0, 1000.0, 10.0,
         static_cast<double>(static_cast<float>((100.0 * gpcShare + 1000.0 * gpsShare) * 10.0)) * third +
             1.0},
        {"a day exactly", 1.0, 0.0, 1440.0,
         static_cast<double>(static_cast<float>(gpcShare * 1440.0)) * third + 1.0},
        {"three days are capped at one", 1.0, 0.0, 3.0 * 1440.0, gpcShare * 1440.0 * third + 1.0},
        {"no time away", 100.0, 0.0, 0.0, 0.0},
        {"the clock set back", 100.0, 0.0, -30.0, 0.0},
        {"a broken gap", 100.0, 0.0, std::nan(""), 0.0},
        {"a broken rate", std::nan(""), 0.0, 10.0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(NonConnectRewardPopup::Reward(c.gpc, c.gps, c.minutes), c.expected) << c.name;
    }
}

TEST(NonConnectRewardFormulaTest, ALateGameShareBeyondSingleRangeIsPaidForItsMinutesNotTheWholeDay) {
    // 1e40 a tap: ten minutes are worth 2e39, more than any single-precision number holds.
    const double reward = NonConnectRewardPopup::Reward(1e40, 0.0, 10.0);
    const double expected = 1e40 * static_cast<double>(0.02f) * 10.0 * static_cast<double>(1.0f / 3.0f) + 1.0;
    EXPECT_DOUBLE_EQ(reward, expected);
    EXPECT_TRUE(
        std::isfinite(NonConnectRewardPopup::Reward(std::numeric_limits<double>::max(), 0.0, 1440.0)));
}

class NonConnectRewardPopupTest : public RewardsFixture {
protected:
    // A game played before, left at `leftAt`, started again at the device time.
    void PlayedBeforeUntil(const char* leftAt) { prefs.SetString(SaveKey::LastPlayTime, leftAt); }
    NonConnectRewardPopup& popup() { return *runtime->Find(POPUP)->GetComponent<NonConnectRewardPopup>(); }
};

TEST_F(NonConnectRewardPopupTest, IsOfferedOnlyAfterMoreThanAMinuteAwayFromAGamePlayedBefore) {
    struct Case {
        const char* name;
        const char* lastPlay;  // nullptr: never played
        bool offered;
    };
    const Case cases[] = {
        {"first start", nullptr, false},
        {"exactly one minute", "2026/12/24 09:59:00", false},
        {"a minute and a second", "2026/12/24 09:58:59", true},
        {"the clock set back", "2026/12/24 11:00:00", false},
        {"an unreadable last play", "yesterday", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuitProgram();
        prefs.DeleteAll();
        prefs.SetInt(SaveKey::Tutorial_SavePoint, 7);
        prefs.SetInt(SaveKey::SawIntro, 1);
        if (c.lastPlay != nullptr) {
            PlayedBeforeUntil(c.lastPlay);
        }
        StartAgainAt(DEVICE_TIME);
        EXPECT_EQ(Shown(POPUP), c.offered);
    }
}

TEST_F(NonConnectRewardPopupTest, TakingPaysTheShownRewardOnceAndMovesTheLastPlayToNow) {
    PlayedBeforeUntil("2026/12/24 09:50:00");
    StartAt(DEVICE_TIME);
    ASSERT_TRUE(Shown(POPUP));
    // Gold per tap 1 at Santa level 0, no workers: ten minutes pay 10 × 0.02 / 3 + 1.
    const double reward = NonConnectRewardPopup::Reward(1.0, 0.0, 10.0);
    EXPECT_DOUBLE_EQ(popup().RewardValue(), reward);
    EXPECT_EQ(TextAt(std::string(POPUP) + "/panel/txt_reward"),
              "Reward : " + ConvertUnit::ConvertCash(reward, 2, true));
    const double before = save().Teddy();
    Click(TAKE);
    EXPECT_DOUBLE_EQ(save().Teddy(), before + reward);
    EXPECT_FALSE(Shown(POPUP));
    EXPECT_EQ(clock().NonconnectionRewardGap(), 0.0);
    EXPECT_EQ(prefs.GetDouble(SaveKey::Teddy, 0.0), before + reward) << "written at once";
    EXPECT_NE(Notice().find(ConvertUnit::ConvertCash(reward, 3, false)), std::string::npos) << Notice();
    // Offline, the refresh takes the device clock: the last play is now, so a restart pays nothing.
    RestartAt(DEVICE_TIME);
    EXPECT_FALSE(Shown(POPUP));
}

TEST_F(NonConnectRewardPopupTest, TheAdvertisementTriplesTheRewardOnlyWhenWatchedToItsEnd) {
    PlayedBeforeUntil("2026/12/20 10:00:00");
    StartAt(DEVICE_TIME);
    ASSERT_TRUE(Shown(POPUP));
    const double reward = popup().RewardValue();
    EXPECT_DOUBLE_EQ(reward, static_cast<double>(0.02f) * 1440.0 * static_cast<double>(1.0f / 3.0f) + 1.0)
        << "four days away pay one";
    const double before = save().Teddy();
    Click(TRIPLED);
    CloseAdEarly();
    EXPECT_EQ(save().Teddy(), before);
    EXPECT_TRUE(Shown(POPUP)) << "an advertisement closed early pays nothing and leaves the offer";
    Click(TRIPLED);
    WatchAd();
    EXPECT_DOUBLE_EQ(save().Teddy(), before + reward * 3.0);
    EXPECT_FALSE(Shown(POPUP));
}

TEST_F(NonConnectRewardPopupTest, IsOfferedOnceARunEvenWhenTheSceneReloads) {
    PlayedBeforeUntil("2026/12/24 09:00:00");
    StartAt(DEVICE_TIME);
    ASSERT_TRUE(Shown(POPUP));
    // The stored last play is still an hour ago: only the run remembers the offer.
    runtime->Scenes().ReloadActiveScene();
    RunSeconds(GAME_START_SECONDS + 0.1);
    EXPECT_FALSE(Shown(POPUP));
}

}  // namespace
