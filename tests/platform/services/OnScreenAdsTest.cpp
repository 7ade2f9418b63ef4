// The desktop's on-screen advertisement stand-in: it loads a moment after it is asked, pays only once its
// countdown has run out, closes early for nothing, and survives scene loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"
#include "platform/services/AdStandInView.h"
#include "platform/services/MemoryLocalization.h"
#include "platform/services/OnScreenAds.h"

namespace {

using services::AdStandInView;

// Steps a real runtime frame by frame. Each callback appends its name to `heard`, so a test can
// check both which events came and in what order.
class OnScreenAdsTest : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60.0;

    void SetUp() override {
        terms.SetTerm("en", AdStandInView::COUNTDOWN_TERM, "Reward in @ s");
        terms.SetTerm("en", AdStandInView::EARNED_TERM, "Earned");
        ads.Attach(&runtime);
        services::RewardedAdCallbacks callbacks;
        callbacks.loaded = [this] { heard.emplace_back("loaded"); };
        callbacks.displayed = [this] { heard.emplace_back("displayed"); };
        callbacks.displayFailed = [this] { heard.emplace_back("displayFailed"); };
        callbacks.rewardReceived = [this] { heard.emplace_back("reward"); };
        callbacks.hidden = [this] { heard.emplace_back("hidden"); };
        ads.RegisterRewardedCallbacks(callbacks);
    }

    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 2.5 s gives 150 steps, 0.9 s gives 54 and FRAME
        // itself gives 1. Plain truncation could lose a frame when the product lands just below a
        // whole number.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            runtime.Step(FRAME);
        }
    }
    void Close() {
        // The click is queued and happens during the frames stepped below, not from outside the
        // runtime. The button has to exist by then, because the result of Find is used without a
        // check.
        runtime.MainQueue().Post(
            [this] { runtime.Find("AdStandIn/btn_closeAd")->GetComponent<engine::Button>()->Click(); });
        Run(2 * FRAME);
    }
    bool Covering() { return runtime.Find("AdStandIn")->ActiveSelf(); }
    std::string Countdown() {
        return runtime.Find("AdStandIn/txt_countdown")->GetComponent<engine::Text>()->GetText();
    }

    // The stand-in outlives the runtime, as in the window program.
    services::MemoryLocalization terms;
    // Built from `terms`, which therefore has to be declared above it.
    services::OnScreenAds ads{terms, 3.0};
    std::vector<std::string> heard;
    // Declared last and so destroyed first, while `heard` and the ads attached to it still exist.
    engine::Runtime runtime;
};

TEST_F(OnScreenAdsTest, LoadsAfterASecondAndPaysOnlyOnceTheCountdownHasRunOut) {
    ads.LoadRewardedAd("unit");
    Run(0.9);
    EXPECT_FALSE(ads.IsRewardedAdReady("unit"));
    Run(0.2);
    EXPECT_TRUE(ads.IsRewardedAdReady("unit"));
    EXPECT_EQ(heard, std::vector<std::string>{"loaded"});

    ads.ShowRewardedAd("unit");
    Run(FRAME);
    EXPECT_TRUE(Covering());
    EXPECT_EQ(Countdown(), "Reward in 3 s");
    Run(2.5);
    // 151 frames after the show about 2.5 of the 3 seconds are gone; the remaining half second is
    // shown rounded up, as 1.
    EXPECT_EQ(Countdown(), "Reward in 1 s");
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "displayed"}));
    Run(0.6);
    EXPECT_EQ(Countdown(), "Earned");
    EXPECT_EQ(heard.back(), "reward");
    EXPECT_TRUE(Covering()) << "the player closes it";
    Close();
    EXPECT_FALSE(Covering());
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "displayed", "reward", "hidden"}));
}

TEST_F(OnScreenAdsTest, ClosedBeforeTheEndItPaysNothingAndTheNextOneMustLoadFirst) {
    ads.LoadRewardedAd("unit");
    Run(1.1);
    ads.ShowRewardedAd("unit");
    Run(2.0);
    Close();
    // Well past the 3 second countdown, so a reward that closing had merely delayed would have
    // arrived by now.
    Run(5.0);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "displayed", "hidden"}));
    EXPECT_FALSE(ads.IsRewardedAdReady("unit"));
    ads.ShowRewardedAd("unit");
    Run(FRAME);
    EXPECT_EQ(heard.back(), "displayFailed");
    EXPECT_FALSE(Covering());
}

TEST_F(OnScreenAdsTest, UnregisteredCallbacksHearNothingAndTheCoverSurvivesSceneLoads) {
    runtime.Scenes().RegisterBuilder("S", [](engine::Runtime&) {});
    runtime.Scenes().LoadScene("S");
    Run(FRAME);
    ads.LoadRewardedAd("unit");
    // Unregistering between the request and its completion lets the load finish with nobody to
    // tell: the ad is ready, yet `heard` stays empty.
    ads.UnregisterRewardedCallbacks();
    Run(1.5);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(ads.IsRewardedAdReady("unit"));
    EXPECT_NE(runtime.Find("AdStandIn"), nullptr);
}

}  // namespace
