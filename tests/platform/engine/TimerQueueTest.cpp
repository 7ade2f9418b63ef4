/*
 * Checks on which frame delayed and repeating calls fire, by stepping a runtime and noting its
 * frame count from inside the calls. Due times are in game time, so the expected frame follows
 * from the delay and the frame length. A call belongs to the component that made it: it can be
 * cancelled there, goes on while the component is disabled or its object inactive, and ends when
 * the object is destroyed.
 */
#include "platform/engine/TimerQueue.h"

#include <gtest/gtest.h>

#include <vector>

#include "EngineTestSupport.h"

namespace {

using engine::GameObject;
using engine::TimerId;
using enginetest::EngineTest;
using enginetest::FRAME;
using enginetest::Journal;
using enginetest::Probe;
using Frames = std::vector<uint64_t>;

class TimerTest : public EngineTest {
protected:
    Probe* owner = AddProbe(Create("owner"), "owner");
    Frames fired;

    std::function<void()> RecordFrame() {
        return [this] { fired.push_back(runtime.FrameCount()); };
    }
};

TEST_F(TimerTest, InvokeFiresOnceOnTheFirstFrameAtOrAfterTheDelay) {
    struct Case {
        double delay;
        int startFrame;
        uint64_t expectedFrame;
    };
    // At 60 frames a second, 0.3 s is due on frame 18 and must not slip to 19 through rounding. A
    // delay of 1.0 requested on frame 10 is due on frame 70. Zero and negative delays fire on the
    // next frame, so -1.0 requested on frame 3 fires on 4.
    const Case cases[] = {
        {0.0, 0, 1},   {1.0, 0, 60}, {0.25, 0, 15},       {0.3, 0, 18}, {2.0, 0, 120},
        {1.0, 10, 70}, {-1.0, 3, 4}, {1800.0, 0, 108000},  // long sessions: the game clock must not drift
    };
    for (const Case& c : cases) {
        // Declared before the runtime and therefore destroyed after it, so the probe can still
        // write while its object is taken down.
        Journal j;
        engine::Runtime rt;
        Probe* p = rt.CreateObject("o")->AddComponent<Probe>(j, "o");
        Frames frames;
        enginetest::StepFrames(rt, c.startFrame);
        p->Invoke([&] { frames.push_back(rt.FrameCount()); }, c.delay);
        p->WantsUpdate(false);
        // Goes five frames past the expected one, so a second firing would be recorded.
        enginetest::StepFrames(rt, static_cast<int>(c.expectedFrame) - c.startFrame + 5);
        EXPECT_EQ(frames, Frames{c.expectedFrame}) << c.delay << " s from frame " << c.startFrame;
    }
}

TEST_F(TimerTest, InvokeRepeatingKeepsToItsScheduleAndFiresAtMostOnceAFrame) {
    struct Case {
        double firstDelay, period, frameTime;
        int frames;
        Frames expected;
    };
    // Due times stay at firstDelay plus whole periods, even when a call comes late. With period
    // 0.4 and frames of 0.25 s, the call due at 0.8 fires at 1.0, on frame 4, and the next is
    // still due at 1.2, so it fires at 1.25, on frame 5.
    const Case cases[] = {
        {0.5, 1.0, FRAME, 200, {30, 90, 150}},
        {0.0, 0.5, FRAME, 91, {1, 30, 60, 90}},
        {0.1, 0.3, FRAME, 60, {6, 24, 42, 60}},
        {0.0, 0.001, FRAME, 5, {1, 2, 3, 4, 5}},  // shorter than a frame: once a frame
        {0.0, 0.0, FRAME, 5, {1, 2, 3, 4, 5}},
        {0.0, 0.4, 0.25, 7, {1, 2, 4, 5, 7}},  // long frames skip what they covered, keeping the phase
        {0.0, 1e-9, 3600.0, 3, {1, 2, 3}},     // a tiny period over a long frame must not spin
    };
    for (const Case& c : cases) {
        Journal j;
        engine::Runtime rt;
        Probe* p = rt.CreateObject("o")->AddComponent<Probe>(j, "o");
        Frames frames;
        p->InvokeRepeating([&] { frames.push_back(rt.FrameCount()); }, c.firstDelay, c.period);
        for (int i = 0; i < c.frames; ++i) {
            rt.Step(c.frameTime);
        }
        EXPECT_EQ(frames, c.expected)
            << c.firstDelay << " then every " << c.period << " at dt " << c.frameTime;
    }
}

TEST_F(TimerTest, ARepeatingCallKeepsItsPhaseOverAnHour) {
    owner->WantsUpdate(false);
    int count = 0;
    uint64_t last = 0;
    owner->InvokeRepeating(
        [&] {
            ++count;
            last = runtime.FrameCount();
        },
        0.3, 0.3);
    enginetest::StepFrames(runtime, 3600 * 60);
    // 3600 s / 0.3 s = 12,000 calls, the last due exactly on the final frame, so a schedule
    // running even slightly late would lose it.
    EXPECT_EQ(count, 12000);
    EXPECT_EQ(last, 216000u);
}

TEST_F(TimerTest, CancelledCallsNeverFire) {
    const TimerId once = owner->Invoke(RecordFrame(), 0.5);
    const TimerId repeating = owner->InvokeRepeating(RecordFrame(), 0.1, 0.1);
    EXPECT_TRUE(owner->IsInvoking(once));
    EXPECT_TRUE(owner->IsInvoking(repeating));
    owner->CancelInvoke(once);
    // Six frames are 0.1 s, enough for the first repeating call on frame 6. It is cancelled before
    // the second, due on frame 12.
    enginetest::StepFrames(runtime, 6);
    owner->CancelInvoke(repeating);
    enginetest::StepFrames(runtime, 60);
    EXPECT_EQ(fired, Frames{6});
    EXPECT_FALSE(owner->IsInvoking(once));
    EXPECT_FALSE(owner->IsInvoking(repeating));

    fired.clear();
    owner->Invoke(RecordFrame(), 0.1);
    owner->InvokeRepeating(RecordFrame(), 0.1, 0.1);
    owner->CancelAllInvokes();
    enginetest::StepFrames(runtime, 60);
    EXPECT_TRUE(fired.empty());
}

TEST_F(TimerTest, ACallCanCancelItselfOrAddAnotherThatWaitsForTheNextFrame) {
    // Captured by reference because the id is known only after InvokeRepeating returns; the call
    // reads it later, during a Step.
    TimerId self = 0;
    int selfCount = 0;
    self = owner->InvokeRepeating(
        [&] {
            if (++selfCount == 2) {
                owner->CancelInvoke(self);
            }
        },
        0.0, 0.0);
    // The outer call fires on frame 1. The one it adds is already due but has to wait for frame 2,
    // or a call that keeps adding itself would never let the frame end.
    owner->Invoke([&] { owner->Invoke(RecordFrame(), 0.0); }, 0.0);
    enginetest::StepFrames(runtime, 5);
    EXPECT_EQ(selfCount, 2);
    EXPECT_EQ(fired, Frames{2});
}

TEST_F(TimerTest, CallsSurviveDeactivationAndEndWithTheirComponent) {
    GameObject& object = owner->Owner();
    const TimerId id = owner->InvokeRepeating(RecordFrame(), 0.0, 1.0 / 60);
    owner->SetEnabled(false);
    runtime.Step(FRAME);
    object.SetActive(false);
    runtime.Step(FRAME);
    EXPECT_EQ(fired, (Frames{1, 2}));

    object.SetActive(true);
    object.Destroy();
    runtime.Step(FRAME);
    EXPECT_FALSE(runtime.Timers().IsPending(id));
    enginetest::StepFrames(runtime, 5);
    // Frame 3 is included because the destruction comes at the end of a frame, after its timers
    // have fired.
    EXPECT_EQ(fired, (Frames{1, 2, 3}));
    EXPECT_EQ(runtime.Timers().PendingCount(), 0u);
}

}  // namespace
