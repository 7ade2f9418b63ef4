/*
 * Checks how Animator moves through its states by time, trigger and name. The fixture gives each
 * test a fresh object with a looping Idle, a Jump that leads back to Idle and a Sit with nothing
 * after it. The tests step the runtime by whole frames and compare the animator's own state and
 * time with the pose that the clips left in the object's position.
 */
#include "platform/engine/Animator.h"

#include <gtest/gtest.h>

#include "EngineTestSupport.h"

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::GameObject;
using enginetest::FRAME;

// Each clip writes its normalized time into the object's x position and its number into y, so the pose
// shows which state played how far.
AnimationClip Clip(float duration, bool loop, float id, std::string next = {}) {
    AnimationClip clip;
    clip.duration = duration;
    clip.loop = loop;
    clip.next = std::move(next);
    clip.apply = [id](GameObject& object, float t) { object.GetTransform().localPosition = {t, id, 0}; };
    return clip;
}

class AnimatorTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        object = Create("santa");
        animator = object->AddComponent<Animator>();
        // Idle has to be added first: the test of unknown names expects it to be current although
        // no valid state was ever asked for.
        animator->AddState("Idle", Clip(1.0f, true, 1));
        animator->AddState("Jump", Clip(0.5f, false, 2, "Idle"));
        animator->AddState("Sit", Clip(0.5f, false, 3));
        animator->AddTrigger("jump", "Jump");
        animator->AddTrigger("sit", "Sit");
    }

    float PoseTime() const { return object->GetTransform().localPosition.x; }
    float PoseId() const { return object->GetTransform().localPosition.y; }

    GameObject* object = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheFirstStateAndAdvancesBySpeed) {
    struct Case {
        float speed;
        int frames;
        float expected;
    };
    // Sixty frames make one second, the length of Idle. The last two cases run past the end and
    // wrap: 75 frames at speed 1 and 25 at speed 3 are both 1.25 seconds, which leaves 0.25.
    const Case cases[] = {
        {1, 30, 0.5f}, {2, 15, 0.5f}, {0.5f, 60, 0.5f}, {0, 60, 0}, {1, 75, 0.25f}, {3, 25, 0.25f},
    };
    for (const Case& c : cases) {
        // Starts Idle again from zero although it is already current; otherwise the time of the
        // case before would be added to this one.
        animator->Play("Idle");
        animator->speed = c.speed;
        enginetest::StepFrames(runtime, c.frames);
        EXPECT_EQ(animator->CurrentState(), "Idle");
        EXPECT_NEAR(animator->NormalizedTime(), c.expected, 1e-4) << c.speed << " x " << c.frames;
        EXPECT_NEAR(PoseTime(), c.expected, 1e-4);
    }
}

TEST_F(AnimatorTest, TriggersSwitchStatesAndOneShotClipsMoveOnOrHold) {
    runtime.Step(FRAME);
    animator->SetTrigger("jump");
    // No frame runs between the trigger and these checks, so the switch and the first pose of the
    // new clip must happen inside SetTrigger.
    EXPECT_EQ(animator->CurrentState(), "Jump");
    EXPECT_EQ(PoseId(), 2);
    EXPECT_EQ(PoseTime(), 0);
    // Jump lasts half a second, or 30 frames: after 29 it still plays, and two more carry it past
    // its end into Idle.
    enginetest::StepFrames(runtime, 29);
    EXPECT_EQ(animator->CurrentState(), "Jump");
    enginetest::StepFrames(runtime, 2);
    EXPECT_EQ(animator->CurrentState(), "Idle");

    animator->SetTrigger("sit");
    // Three times the length of Sit. It neither loops nor names a next state, so it stays on its
    // last pose, at exactly 1.
    enginetest::StepFrames(runtime, 90);
    EXPECT_EQ(animator->CurrentState(), "Sit");
    EXPECT_EQ(PoseTime(), 1);
}

TEST_F(AnimatorTest, UnknownTriggersAndStatesAreLoggedAndChangeNothing) {
    animator->SetTrigger("fly");
    animator->Play("Swim");
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(log.ErrorCount(), 2u);
    EXPECT_TRUE(log.Contains("'fly'"));
    EXPECT_TRUE(log.Contains("'Swim'"));
}

TEST_F(AnimatorTest, AHiddenFigureDoesNotAnimate) {
    enginetest::StepFrames(runtime, 6);
    object->SetActive(false);
    enginetest::StepFrames(runtime, 30);
    // Six frames of sixty give 0.1; the thirty hidden ones would have brought it to 0.6.
    EXPECT_NEAR(animator->NormalizedTime(), 0.1f, 1e-4);
}

}  // namespace
