// The ad manager on the headless network: the readiness rule, the reward reaching only the last caller,
// the counts an earned reward adds, the retry delays of failed loads, and what a shown advertisement
// that is closed early or fails to display pays.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "AdFixture.h"
#include "core/Save.h"
#include "core/SaveKey.h"

namespace {

// Counts paid rewards, so that each test can tell a callback that ran from one that was dropped.
class AdManagerTest : public AdFixture {
protected:
    int rewards = 0;
    std::function<void()> CountReward() {
        return [this] { ++rewards; };
    }

    // Asking is refused with a notice and leaves no trace, even once the network is ready again.
    void ExpectRefusedAndDropped() {
        manager().ShowAd(CountReward(), eAdType::Mana_1);
        EXPECT_EQ(Notice(), "No advertisement is ready yet. Please try again in a moment.");
        EXPECT_EQ(ads.ShowRequests(), 0);
        EXPECT_TRUE(analytics.Events().empty()) << "no analytics without a showing";
        ads.SetMode(headless::eAdsMode::Ready);
        // Longer than the longest retry delay of 64 seconds, so a load waiting to be retried gets
        // its chance and a kept callback would have time to show up.
        RunSeconds(70.0);
        EXPECT_EQ(rewards, 0) << "the refused callback is dropped";
        EXPECT_FALSE(ads.IsShowing());
    }
};

TEST_F(AdManagerTest, StartsTheNetworkWithTheKeyAndLoadsOneAdvertisement) {
    Start();
    EXPECT_EQ(ads.SdkKey(), "key");
    EXPECT_EQ(CountLog("Ads Initialize"), 1);
    EXPECT_EQ(ads.LoadRequests(), 1);
    EXPECT_TRUE(manager().HasLoaded());
}

TEST_F(AdManagerTest, NothingShowsBeforeTheFirstAdvertisementHasLoaded) {
    // Set before the start, so that the very first load already fails.
    ads.SetMode(headless::eAdsMode::LoadFail);
    Start();
    ExpectRefusedAndDropped();
}

// An advertisement has loaded here, yet the network denies being ready: the manager's own flag is
// not enough to show one.
TEST_F(AdManagerTest, NothingShowsWhileTheNetworkSaysNotReady) {
    Start();
    ads.SetMode(headless::eAdsMode::NotReady);
    ASSERT_TRUE(manager().HasLoaded());
    ExpectRefusedAndDropped();
}

TEST_F(AdManagerTest, AWatchedAdvertisementPaysCountsAndLoadsTheNext) {
    // Stored before the start, so the game loads 4 and the watched advertisement must make it 5,
    // both in memory and in the preferences.
    prefs.SetInt(SaveKey::SawAdCnt, 4);
    Start();
    manager().ShowAd(CountReward(), eAdType::GetGoldAds);
    EXPECT_EQ(analytics.Events(), std::vector<std::string>{"Ads_Android_GetGoldAds"});
    EXPECT_FALSE(ads.IsRewardedAdReady(AD_UNIT)) << "the shown advertisement is used up";
    WatchAd();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(save().sawAdCnt, 5);
    EXPECT_EQ(prefs.GetInt(SaveKey::SawAdCnt, 0), 5);
    EXPECT_EQ(save().GetAchievementData().Item(eAchievementConditionType::Ads).ValueCount(), 1);
    EXPECT_EQ(ads.LoadRequests(), 2) << "closing asks for the next one at once";
    // The request goes out at once, but its answer needs another frame before the next
    // advertisement is ready.
    Frame();
    EXPECT_TRUE(ads.IsRewardedAdReady(AD_UNIT));
}

TEST_F(AdManagerTest, TheRewardRunsTheCallbackOfTheLastShowing) {
    Start();
    int first = 0;
    int second = 0;
    manager().ShowAd([&] { ++first; }, eAdType::Mana_1);
    CloseAdEarly();
    // Lets the load requested by the closing finish; without it the second showing could be
    // refused.
    Frame();
    manager().ShowAd([&] { ++second; }, eAdType::AutoSell);
    WatchAd();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(analytics.Events(), (std::vector<std::string>{"Ads_Android_Mana_1", "Ads_Android_AutoSell"}));
}

// Both ways of losing a reward are tried in one run, so the load count climbs from 1 to 2 to 3
// while rewards, counters and currencies stay as they were.
TEST_F(AdManagerTest, ClosedEarlyOrFailingToDisplayPaysNothingAndLoadsAgain) {
    Start();
    const double teddy = save().Teddy();
    manager().ShowAd(CountReward(), eAdType::Mana_1);
    CloseAdEarly();
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(ads.LoadRequests(), 2);
    Frame();

    ads.SetMode(headless::eAdsMode::DisplayFail);
    manager().ShowAd(CountReward(), eAdType::Mana_1);
    // The failure is reported a frame after the request.
    Frame();
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(ads.LoadRequests(), 3) << "a failed display loads the next one at once";
    EXPECT_EQ(save().sawAdCnt, 0);
    EXPECT_EQ(save().GetAchievementData().Item(eAchievementConditionType::Ads).ValueCount(), 0);
    EXPECT_EQ(save().Teddy(), teddy);
    EXPECT_EQ(save().Mana(), 0);
}

// The delay doubles with each failure in a row and stops at 64 seconds: no earlier failure gives
// 2, five give 64, and more change nothing.
TEST_F(AdManagerTest, FailedLoadsRetryAfter2To64SecondsAndASuccessStartsOver) {
    EXPECT_EQ(AdManager::RetryDelay(0), 2.0);
    const std::vector<double> expected{2, 4, 8, 16, 32, 64, 64, 64};
    ads.SetMode(headless::eAdsMode::LoadFail);
    StartGame();
    Frame();
    Frame();
    ASSERT_EQ(ads.LoadRequests(), 1);
    // Measures the game time between load requests. Rounding to whole seconds absorbs the frames
    // that a request and its answer take.
    std::vector<double> delays;
    double last = runtime->Time();
    while (delays.size() < expected.size()) {
        const int before = ads.LoadRequests();
        Frame();
        if (ads.LoadRequests() != before) {
            delays.push_back(std::round(runtime->Time() - last));
            last = runtime->Time();
        }
    }
    EXPECT_EQ(delays, expected);
    // The logged number counts the failures before this one, so the first failure is logged with
    // 0.
    EXPECT_EQ(CountLog("Ads Loaded Fail : 0 : 0123456789abcdef"), 1);
    EXPECT_EQ(CountLog("Ads Loaded Fail : 6 : 0123456789abcdef"), 1);

    ads.SetMode(headless::eAdsMode::Ready);
    // The retry still pending is at most 64 seconds away, so one load succeeds in this time and
    // clears the failure count.
    RunSeconds(65.0);
    EXPECT_TRUE(manager().HasLoaded());
    EXPECT_EQ(manager().LoadFailedCount(), 0);
    EXPECT_EQ(AdManager::RetryDelay(manager().LoadFailedCount()), 2.0);
}

TEST_F(AdManagerTest, ARewardForAScreenThatWasReloadedAwayIsCountedButRunsNothing) {
    Start();
    Click("UI/btn_store");
    Click("UI/Popups/_store/btn_getManaWithAds");
    ASSERT_TRUE(ads.IsShowing());
    // The advertisement is still showing when its screen is rebuilt, so the reward arrives after
    // the panel that asked for it is gone.
    runtime->Scenes().ReloadActiveScene();
    RunSeconds(GAME_START_SECONDS);
    WatchAd();
    EXPECT_EQ(save().Mana(), 0) << "the store panel that asked is gone";
    // The view still counts, as the counting does not depend on the dropped callback.
    EXPECT_EQ(save().sawAdCnt, 1);
}

}  // namespace
