// Speech balloons: eleven in a ring, a speech dropped while its balloon is still up, the balloon's
// direction by speaker, its fading, and its place over the speaker.
#include "world/SpeechBalloonContainer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "WorldFixture.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Text.h"
#include "world/SpeechBalloon.h"

namespace {

// Feeds the container made-up speeches and reads the result back from the balloons' child objects.
// On a fresh start the ring begins at index 0 and each accepted speech takes the next balloon, so
// a test knows which index to read. Balloons expire with game time, so the tests run frames where
// one has to go.
class SpeechBalloonContainerTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        StartWorld();
        container = WorldUIManager::Instance()->SpeechBalloons();
        // Distinct pictures, so that the direction chosen can be told apart.
        for (SpeechBalloon* balloon : container->Balloons()) {
            balloon->SetSprites("left", "right");
        }
    }

    int ShownCount() {
        int n = 0;
        for (SpeechBalloon* balloon : container->Balloons()) {
            n += balloon->Owner().ActiveSelf() ? 1 : 0;
        }
        return n;
    }

    SpeechBalloon* Balloon(size_t i) { return container->Balloons()[i]; }
    // Looked up by name, so a balloon must keep its children img_speechBalloon and txt_speech for
    // these helpers to work.
    engine::Image* Picture(size_t i) {
        return Balloon(i)->Owner().FindChild("img_speechBalloon")->GetComponent<engine::Image>();
    }
    engine::Text* Writing(size_t i) {
        return Balloon(i)->Owner().FindChild("txt_speech")->GetComponent<engine::Text>();
    }
    std::string Words(size_t i) {
        return Balloon(i)->Owner().FindChild("txt_speech")->GetComponent<engine::Text>()->GetText();
    }

    SpeechBalloonContainer* container = nullptr;
};

TEST_F(SpeechBalloonContainerTest, ElevenBalloonsWaitHidden) {
    EXPECT_EQ(container->Balloons().size(), 11u);
    EXPECT_EQ(ShownCount(), 0);
}

TEST_F(SpeechBalloonContainerTest, ASpeechWhoseBalloonIsStillUpIsDropped) {
    for (int i = 0; i < 12; ++i) {
        container->ShowSpeechBalloon("line " + std::to_string(i), {0.0f, 0.0f, 0.0f}, 1);
        RunSeconds(0.1);
    }
    EXPECT_EQ(ShownCount(), 11);
    EXPECT_EQ(Words(0), "line 0") << "the twelfth speech found the first balloon up";

    // Once the first balloon is gone the ring goes on with it.
    RunSeconds(1.0);
    container->ShowSpeechBalloon("line 12", {0.0f, 0.0f, 0.0f}, 1);
    EXPECT_TRUE(Balloon(0)->Owner().ActiveSelf());
    EXPECT_EQ(Words(0), "line 12");
}

TEST_F(SpeechBalloonContainerTest, WorkersSpeakFromALeftOrARightPointingBalloon) {
    const bool pointsLeft[] = {true, false, true, false, true, true, true, false, false, false, true};
    for (int speaker = 0; speaker < 11; ++speaker) {
        // No frames run between the calls, so speaker n gets balloon n and the speaker number also
        // serves as the balloon index.
        container->ShowSpeechBalloon("hello", {0.0f, 0.0f, 0.0f}, speaker);
        EXPECT_EQ(Picture(static_cast<size_t>(speaker))->sprite, pointsLeft[speaker] ? "left" : "right")
            << "speaker " << speaker;
    }
}

TEST_F(SpeechBalloonContainerTest, ABalloonStaysOpaqueThenFadesWithItsWordsAndHidesAfterTwoSeconds) {
    container->ShowSpeechBalloon("hello", {0.0f, 0.0f, 0.0f}, 0);
    struct Step {
        double seconds;
        float alpha;
        bool shown;
    };
    // The times are the ends of whole frames: 1.5 s opaque, then alpha 2.5 - t.
    const Step steps[] = {{1.0, 1.0f, true}, {1.5, 1.0f, true}, {1.8, 0.7f, true}, {1.95, 0.55f, true}};
    double elapsed = 0.0;
    for (const Step& step : steps) {
        // The table holds times since the speech, so the passes run the differences: 1.0, 0.5, 0.3
        // and 0.15 s.
        RunSeconds(step.seconds - elapsed);
        elapsed = step.seconds;
        EXPECT_NEAR(Picture(0)->color.a, step.alpha, 0.02f) << step.seconds;
        EXPECT_NEAR(Writing(0)->color.a, step.alpha, 0.02f) << "the words fade with it, " << step.seconds;
        EXPECT_EQ(Balloon(0)->Owner().ActiveSelf(), step.shown) << step.seconds;
    }
    // This reaches 2.05 s. The alpha is still about 0.5 at two seconds, so the balloon vanishes
    // from half strength instead of fading to nothing.
    RunSeconds(0.1);
    EXPECT_FALSE(Balloon(0)->Owner().ActiveSelf());

    container->ShowSpeechBalloon("again", {0.0f, 0.0f, 0.0f}, 0);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Picture(1)->color.a, 1.0f) << "the next balloon of the ring starts opaque";
}

TEST_F(SpeechBalloonContainerTest, ABalloonStandsOnItsSpeakersAnchorOnScreen) {
    const engine::Vec3 anchor{4.0f, -1.5f, 0.0f};
    container->ShowSpeechBalloon("hello", anchor, 3);
    RunSeconds(0.1);
    const engine::Vec3 expected = runtime->MainCamera()->WorldToScreenPoint(anchor);
    // Balloon 0, although the speaker is 3: the ring picks the balloon, and the speaker number
    // does not.
    const engine::Rect rect = Balloon(0)->Owner().GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_NEAR(rect.Center().x, expected.x, 0.5f);
    EXPECT_NEAR(rect.y, expected.y, 0.5f) << "the balloon's foot is on the anchor";
}

}  // namespace
