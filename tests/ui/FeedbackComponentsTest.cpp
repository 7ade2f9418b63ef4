// The small animation and feedback components, each stepped by frames.
#include <vector>

#include "UiFixture.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectTransform.h"
#include "ui/ButtonClick.h"
#include "ui/ButtonClickSound.h"
#include "ui/PlayButtonSound.h"
#include "ui/Rotate.h"
#include "ui/ScaleFlicker.h"
#include "ui/SpriteAnimation.h"
#include "ui/TweenMove.h"
#include "ui/UIPosUpDown.h"
#include "ui/WorldPosUpDown.h"

namespace {

// Each test starts from a running game with an empty sound record, so the sounds counted are only
// its own.
class FeedbackComponentsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        StartGame();
        Frame();
        audio.Clear();
    }

    engine::GameObject* Object(const char* name = "object") { return runtime->CreateObject(name); }
};

TEST_F(FeedbackComponentsTest, ButtonClickScalesWhilePressedOnlyWhenInteractable) {
    engine::GameObject* object = Object();
    // A scale other than 1 shows two things: the pressed size is a fixed 1.05, not 1.05 times the
    // old one, and the release brings back the old size.
    object->GetTransform().localScale = {2.0f, 2.0f, 1.0f};
    auto* button = object->AddComponent<engine::Button>();
    object->AddComponent<ButtonClick>();
    // The frame lets the component start before the first press.
    Frame();

    button->PointerDown(0);
    EXPECT_EQ(object->GetTransform().localScale, (engine::Vec3{1.05f, 1.05f, 1.0f}));
    button->PointerUp(0, true);
    EXPECT_EQ(object->GetTransform().localScale, (engine::Vec3{2.0f, 2.0f, 1.0f}));

    // The button is released by now, so the scale must simply stay at 2 through the next press.
    button->interactable = false;
    button->PointerDown(0);
    EXPECT_EQ(object->GetTransform().localScale, (engine::Vec3{2.0f, 2.0f, 1.0f}));
}

TEST_F(FeedbackComponentsTest, ButtonSoundsPlayTheClickWithoutOverlap) {
    engine::GameObject* object = Object();
    auto* button = object->AddComponent<engine::Button>();
    object->AddComponent<ButtonClickSound>();
    button->Click();
    // The second sound comes from a direct call on another object, without a button. Both ways
    // must give the same clip and the same kind of playback.
    Object("other")->AddComponent<PlayButtonSound>()->PlaySound();
    ASSERT_EQ(audio.Sounds().size(), 2u);
    for (const auto& s : audio.Sounds()) {
        EXPECT_EQ(s.clip, "effect_buttonclick");
        EXPECT_EQ(s.kind, headless::eSoundKind::Play);
    }
}

TEST_F(FeedbackComponentsTest, ScaleFlickerSwingsBetweenItsBoundsAndRestoresWhenShown) {
    engine::GameObject* object = Object();
    auto* flicker = object->AddComponent<ScaleFlicker>();
    // The bounds are offsets from the scale of 1, so it swings between 0.8 and 1.2. At 1 unit per
    // second a full swing takes 0.8 s, and the 120 frames below cover more than two.
    flicker->_speed = 1.0f;
    flicker->_upScale = 0.2f;
    flicker->_downScale = -0.2f;
    float lowest = 1.0f;
    float highest = 1.0f;
    for (int i = 0; i < 120; ++i) {
        Frame();
        lowest = std::min(lowest, object->GetTransform().localScale.x);
        highest = std::max(highest, object->GetTransform().localScale.x);
    }
    // It turns one frame after crossing a bound.
    EXPECT_NEAR(highest, 1.2f, 1.0f / 60.0f + 1e-4f);
    // The tolerance is one frame's movement, 1/60, plus a little for rounding.
    EXPECT_NEAR(lowest, 0.8f, 1.0f / 60.0f + 1e-4f);
    EXPECT_EQ(object->GetTransform().localScale.x, object->GetTransform().localScale.z);

    // The swing is left at some scale in between, so only a reset on showing can give exactly 1.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(object->GetTransform().localScale, (engine::Vec3{1.0f, 1.0f, 1.0f}));
}

TEST_F(FeedbackComponentsTest, UiBobbingStopsExactlyAtItsBoundsAndSpeedsUpOnlyUpwards) {
    engine::GameObject* object = Object();
    auto* rect = object->AddComponent<engine::RectTransform>();
    // The bounds count from this starting height, so the object moves between 90 and 110.
    rect->anchoredPosition = {0.0f, 100.0f};
    auto* bob = object->AddComponent<UIPosUpDown>();
    // At 60 units per second each frame moves one unit, which makes the heights below easy to
    // count.
    bob->_speed = 60.0f;
    bob->_upPoint = 10.0f;
    bob->_downPoint = -10.0f;
    Frame();  // starts, then moves one frame up
    bob->_speedCoef = 2.0f;
    RunSeconds(5.0 / 60.0);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 110.0f);  // clamped at the top after 1 + 5×2 units
    Frame();
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 109.0f);  // down at the plain speed
    // One frame down is already done; 19 more go from 109 to 90, exactly the lower bound. The
    // doubled coefficient plays no part on the way down.
    RunSeconds(19.0 / 60.0);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 90.0f);
}

TEST_F(FeedbackComponentsTest, WorldBobbingMovesTheLocalHeight) {
    engine::GameObject* object = Object();
    object->GetTransform().localPosition = {0.0f, 2.0f, 0.0f};
    auto* bob = object->AddComponent<WorldPosUpDown>();
    bob->_speed = 1.4f;
    bob->_upPoint = 0.5f;
    bob->_downPoint = -0.5f;
    // 22 frames up pass the top, which holds it at 2.5; then 8 frames down.
    RunSeconds(0.5);
    // Eight frames at 1.4/60 make about 0.187, so the height ends near 2.313.
    EXPECT_NEAR(object->GetTransform().localPosition.y, 2.5f - 8 * 1.4f / 60.0f, 1e-4f);
}

TEST_F(FeedbackComponentsTest, RotateTurnsAboutZAndStopsUntilShownAgain) {
    engine::GameObject* object = Object();
    auto* rotate = object->AddComponent<Rotate>();
    rotate->_rotateSpeed = 90.0f;
    // Hiding and showing is what sets the rotation going, here for the first time and below after
    // StopRotate.
    object->SetActive(false);
    object->SetActive(true);
    RunSeconds(1.0);
    EXPECT_NEAR(object->GetTransform().localEulerAngles.z, 90.0f, 1e-3f);
    rotate->StopRotate();
    RunSeconds(1.0);
    EXPECT_NEAR(object->GetTransform().localEulerAngles.z, 90.0f, 1e-3f);
    object->SetActive(false);
    object->SetActive(true);
    RunSeconds(0.5);
    // The angle is kept through the hiding: half a second adds 45 degrees to the 90 already
    // reached.
    EXPECT_NEAR(object->GetTransform().localEulerAngles.z, 135.0f, 1e-3f);
}

TEST_F(FeedbackComponentsTest, FrameAnimationEndsByItsLoopSettings) {
    struct Case {
        const char* what;
        bool loop;
        bool autoHide;
        std::string frameAfterEnd;
        bool shownAfterEnd;
    };
    for (const Case& c :
         {Case{"loops", true, true, "f0", true}, Case{"hides itself", false, true, "f2", false},
          Case{"stays on its last frame", false, false, "f2", true}}) {
        SCOPED_TRACE(c.what);
        engine::GameObject* object = Object();
        // The object is hidden while it is set up, so the animation begins at the SetActive(true)
        // below with its pictures and settings in place.
        object->SetActive(false);
        auto* image = object->AddComponent<engine::Image>();
        auto* animation = object->AddComponent<SpriteAnimation>();
        animation->spr_animations = {"f0", "f1", "f2"};
        animation->_animationDelayBetweenNext = 0.25f;
        animation->IsLoop = c.loop;
        animation->IsAutoActiveOffWhenDontLoop = c.autoHide;
        object->SetActive(true);
        EXPECT_EQ(image->sprite, "f0");
        // Each picture lasts 0.25 s. The readings fall at 0.3 s in f1, at 0.6 s in f2 and at 0.85
        // s, past the end at 0.75 s, where a loop is back on f0.
        RunSeconds(0.3);
        EXPECT_EQ(image->sprite, "f1");
        RunSeconds(0.3);
        EXPECT_EQ(image->sprite, "f2");
        RunSeconds(0.25);
        EXPECT_EQ(object->ActiveSelf(), c.shownAfterEnd);
        // Past the end of the last frame the picture is what the settings leave.
        EXPECT_EQ(image->sprite, c.frameAfterEnd);
        // Shown again, it starts over.
        object->SetActive(false);
        // The restart must work from each of the three endings, including the one where the object
        // had hidden itself.
        object->SetActive(true);
        EXPECT_EQ(image->sprite, "f0");
        EXPECT_FALSE(animation->Ended());
    }
}

TEST_F(FeedbackComponentsTest, FrameAnimationFollowsItsSpeed) {
    engine::GameObject* object = Object();
    auto* image = object->AddComponent<engine::Image>();
    auto* animation = object->AddComponent<SpriteAnimation>();
    animation->spr_animations = {"f0", "f1", "f2", "f3"};
    animation->_animationDelayBetweenNext = 0.5f;
    Frame();  // the speed is 1 from the start on
    // Set after the first frame, because the start puts the speed back to 1 and would undo an
    // earlier value.
    animation->_speed = 2.0f;
    // At double speed a picture lasts 0.25 s, so 0.55 s falls in f2. At the plain speed it would
    // still be f1.
    RunSeconds(0.55);
    EXPECT_EQ(image->sprite, "f2");
}

TEST_F(FeedbackComponentsTest, TweenMoveFollowsItsCurveAndEndsOnTarget) {
    struct Case {
        const char* what;
        eMoveType type;
    };
    for (const Case& c :
         {Case{"world position", eMoveType::Transform}, Case{"scale", eMoveType::Scale},
          Case{"character", eMoveType::CharController}, Case{"agent", eMoveType::NavMeshAgent}}) {
        SCOPED_TRACE(c.what);
        engine::GameObject* parent = Object("parent");
        // The shifted parent tells world from local movement: the mover has to end at x = 4 in the
        // world, not at 14.
        parent->GetTransform().localPosition = {10.0f, 0.0f, 0.0f};
        engine::GameObject* object = runtime->CreateObject("mover", parent);
        auto* tween = object->AddComponent<TweenMove>();
        tween->mType = c.type;
        tween->mFrom = {0.0f, 0.0f, 0.0f};
        tween->mTo = {4.0f, 2.0f, 0.0f};
        tween->mDuration = 2.0f;
        tween->StartMove();
        // Scale is read locally and the other types by world position, so the same expected
        // numbers serve all four.
        auto value = [&] {
            return c.type == eMoveType::Scale ? object->GetTransform().localScale
                                              : object->GetTransform().Position();
        };
        // Half of the 2 s duration has passed, so the default curve must be halfway, at (2, 1).
        RunSeconds(1.0);
        EXPECT_NEAR(value().x, 2.0f, 1e-3f);
        EXPECT_NEAR(value().y, 1.0f, 1e-3f);
        // This runs to 2.5 s, beyond the duration, so the value must stop at the target and not go
        // past it.
        RunSeconds(1.5);
        EXPECT_NEAR(value().x, 4.0f, 1e-5f);
        EXPECT_NEAR(value().y, 2.0f, 1e-5f);
    }
}

TEST_F(FeedbackComponentsTest, TweenMoveOnARectMovesItsPlaceAndRestartsFromTheStart) {
    engine::GameObject* object = Object();
    auto* rect = object->AddComponent<engine::RectTransform>();
    auto* tween = object->AddComponent<TweenMove>();
    tween->mType = eMoveType::RecTransform;
    tween->mFrom = {0.0f, 0.0f, 0.0f};
    tween->mTo = {100.0f, 0.0f, 0.0f};
    // Ease in: half the time covers a quarter of the way.
    tween->mAnimCurve = [](float t) { return t * t; };
    tween->StartMove();
    // No duration is set, so the default of one second applies: 0.5 squared is 0.25, which gives
    // 25 of the 100 units.
    RunSeconds(0.5);
    EXPECT_NEAR(rect->anchoredPosition.x, 25.0f, 0.1f);
    // Started again in mid-move, the time must go back to 0. After 0.25 s the place is 6.25; had
    // the time run on to 0.75 s, it would be 56.25.
    tween->StartMove();
    RunSeconds(0.25);
    EXPECT_NEAR(rect->anchoredPosition.x, 6.25f, 0.1f);
    // The curve itself keeps growing beyond 1, so the time has to be held at the end for the place
    // to be exactly 100.
    RunSeconds(2.0);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 100.0f);
}

}  // namespace
