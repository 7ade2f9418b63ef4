// Workers and Santa speak every 30 to 120 seconds while shown, and a hired worker's gift gauge stands
// over it while the worker is shown.
#include "world/WorldAlba.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>

#include "WorldFixture.h"
#include "platform/engine/Text.h"
#include "ui/ObjectSpawner.h"
#include "ui/PoolingObject.h"
#include "world/SpeechBalloon.h"
#include "world/SpeechBalloonContainer.h"

namespace {

class WorldAlbaTest : public WorldFixture {
protected:
    // The texts of the balloons shown now.
    std::vector<std::string> Speeches() {
        std::vector<std::string> texts;
        for (SpeechBalloon* balloon : WorldUIManager::Instance()->SpeechBalloons()->Balloons()) {
            if (balloon->Owner().ActiveSelf()) {
                texts.push_back(
                    balloon->Owner().FindChild("txt_speech")->GetComponent<engine::Text>()->GetText());
            }
        }
        return texts;
    }

    // Seconds until a balloon shows a text matching `pattern`, frame by frame, or nothing within `limit`.
    std::optional<double> SecondsUntilSpeech(const std::regex& pattern, double limit) {
        // Time is checked before the step, so the search can run up to a frame past `limit`. A
        // matching balloon that is already up counts too, and is reported after a single frame;
        // callers timing a new speech must let the old balloon go first.
        const double start = runtime->Time();
        while (runtime->Time() - start < limit) {
            runtime->Step(FRAME);
            for (const std::string& text : Speeches()) {
                // The whole text has to match, so another worker's line or Santa's does not end
                // the wait.
                if (std::regex_match(text, pattern)) {
                    return runtime->Time() - start;
                }
            }
        }
        return std::nullopt;
    }
};

TEST_F(WorldAlbaTest, AShownWorkerSpeaksOneOfItsOwnLinesEvery30To120Seconds) {
    SetStoredLevel(3, 1);
    StartWorld();
    const std::regex ownLine("Alba_Speech_3_[1-4]");
    double last = runtime->Time();
    for (int speech = 0; speech < 4; ++speech) {
        // The limit is above the longest interval of 120 s, so a late speech is caught by the gap
        // check below and not mistaken for silence.
        ASSERT_TRUE(SecondsUntilSpeech(ownLine, 130.0).has_value()) << "speech " << speech;
        // Measured from the previous speech and not from the start of this search, so the 2.1 s
        // spent waiting for the balloon to go are part of the gap.
        const double gap = runtime->Time() - last;
        EXPECT_GE(gap, 30.0 - FRAME) << "speech " << speech;
        EXPECT_LE(gap, 120.0 + 2.0 * FRAME) << "speech " << speech;
        last = runtime->Time();
        // The balloon goes before the next one is timed.
        RunSeconds(2.1);
    }
}

TEST_F(WorldAlbaTest, SantaSpeaksHisOwnLines) {
    StartWorld();
    EXPECT_TRUE(SecondsUntilSpeech(std::regex("Santa_Speech_[1-4]"), 125.0).has_value());
}

TEST_F(WorldAlbaTest, AHiddenWorkerStopsSpeakingAndAShownAgainOneStartsItsTimerAfresh) {
    SetStoredLevel(5, 1);
    StartWorld();
    // Shorter than the 30 s minimum, so the worker is hidden with its timer running and its first
    // line still unsaid.
    RunSeconds(25.0);
    World().HideObj(eAssetType::Alba, 5);
    const std::regex ownLine("Alba_Speech_5_[1-4]");
    // 300 s is more than twice the longest interval, so a timer still running would have spoken.
    EXPECT_FALSE(SecondsUntilSpeech(ownLine, 300.0).has_value());

    World().ShowObj(eAssetType::Alba, 5);
    const std::optional<double> after = SecondsUntilSpeech(ownLine, 130.0);
    ASSERT_TRUE(after.has_value());
    // A timer that went on from its 25 s could fire sooner: with an interval of 40 s, only 15 s
    // would be left.
    EXPECT_GE(*after, 30.0 - FRAME);
}

TEST_F(WorldAlbaTest, SpeechTermsNameSantaOrTheWorkerAndTheLine) {
    StartWorld();
    EXPECT_EQ(World().Santa()->SpeechTerm(4), "Santa_Speech_4");
    // Workers count from 0, lines from 1.
    EXPECT_EQ(Alba(0)->SpeechTerm(1), "Alba_Speech_0_1");
    EXPECT_EQ(Alba(10)->SpeechTerm(3), "Alba_Speech_10_3");
}

struct GaugeFigure : PoolingObject {};

class WorldAlbaGaugeTest : public WorldAlbaTest {
protected:
    static constexpr const char* GAUGE_TEMPLATE = "Test/Gauge";

    // Starts the game with a gauge pool on the world canvas, which the gift gauge of the workers will fill.
    void StartWithGaugePool() {
        // Registered under the name that the pool's _template is given below, so the pool can
        // build its gauges from it.
        runtime->GetResources().Register(GAUGE_TEMPLATE, [](engine::Runtime& rt, engine::GameObject* parent) {
            engine::GameObject* gauge = rt.CreateObject("gauge", parent);
            gauge->AddComponent<GaugeFigure>();
            return gauge;
        });
        StartGame();
        RunSeconds(GAME_START_SECONDS);
        engine::GameObject* poolObject = runtime->CreateObject("GiftGages", Find("World/WorldCanvas"));
        pool = poolObject->AddComponent<ObjectSpawner>();
        pool->_template = GAUGE_TEMPLATE;
        pool->_maxCount = 11;
        // The pool has to be handed over before the two Init calls, which is why StartWorld is not
        // used here: it would run them with no pool set.
        WorldUIManager::Instance()->SetGiftGages(pool);
        WorldUIManager::Instance()->Init();
        World().Init();
    }

    engine::Vec3 Anchor(int alba) {
        return Alba(alba)->Owner().FindChild("trs_giftGagePos")->GetTransform().Position();
    }

    ObjectSpawner* pool = nullptr;
};

TEST_F(WorldAlbaGaugeTest, AHiredWorkerHasItsGaugeOverItAndAWorkerNotHiredShowsNone) {
    SetStoredLevel(1, 3);
    StartWithGaugePool();
    ASSERT_NE(Alba(1)->GiftGage(), nullptr);
    EXPECT_TRUE(Alba(1)->GiftGage()->Owner().ActiveSelf());
    EXPECT_EQ(Alba(1)->GiftGage()->GetTransform().Position(), Anchor(1));
    for (int i = 0; i < 11; ++i) {
        if (i != 1) {
            // A worker not hired holds a gauge too, but an inactive one, so a gauge that is not
            // null does not mean it is shown.
            ASSERT_NE(Alba(i)->GiftGage(), nullptr) << i;
            EXPECT_FALSE(Alba(i)->GiftGage()->Owner().ActiveSelf()) << i;
        }
    }
}

TEST_F(WorldAlbaGaugeTest, TheGaugeHidesWithItsWorkerAndComesBackWhenTheWorkerIsShown) {
    SetStoredLevel(2, 3);
    StartWithGaugePool();
    World().HideObj(eAssetType::Alba, 2);
    EXPECT_FALSE(Alba(2)->GiftGage()->Owner().ActiveSelf());
    World().ShowObj(eAssetType::Alba, 2);
    EXPECT_TRUE(Alba(2)->GiftGage()->Owner().ActiveSelf());
}

TEST_F(WorldAlbaGaugeTest, AfterTheSceneDropsThePoolAWorkerNoLongerTouchesItsOldGauge) {
    SetStoredLevel(0, 3);
    StartWithGaugePool();
    ASSERT_NE(Alba(0)->GiftGage(), nullptr);
    // Initialising the pool again drops the gauges it had handed out, and the frames run next let
    // the worker's reference become null.
    pool->Init();
    RunSeconds(0.1);
    EXPECT_EQ(Alba(0)->GiftGage(), nullptr);
    // Nothing is expected after these calls; the test passes if hiding and placing both get by
    // without a gauge.
    World().HideObj(eAssetType::Alba, 0);
    Alba(0)->SetGiftPos();
}

}  // namespace
