/*
 * Checks coroutine processes that belong to a component and are resumed by the runtime frame by
 * frame. StartProcess runs a process up to its first wait. Later Step calls resume it when its
 * wait is over, until it finishes, throws, is stopped or loses its owner. The coroutines below
 * write marks with frame numbers into a journal, and the tests compare those lines, so both the
 * timing and the order of steps are checked.
 */
#include "platform/engine/ProcessScheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "EngineTestSupport.h"

namespace {

using engine::GameObject;
using engine::Process;
using engine::ProcessHandle;
using enginetest::EngineTest;
using enginetest::FRAME;
using enginetest::Journal;
using enginetest::Probe;
using Lines = std::vector<std::string>;

// Each step writes "name@frame" so that a test can read when it ran.
void Mark(Journal& journal, const std::string& name) {
    // The frame number comes from the current runtime, so tests that build a second Runtime need
    // Current() to give that one, not the fixture's.
    engine::Runtime* runtime = engine::Runtime::Current();
    journal.Add(name + "@" + std::to_string(runtime->FrameCount()));
}

// Writes steps + 1 marks, the first before any wait: two steps started in frame 0 mark frames 0, 1
// and 2. The name is taken by value so that the coroutine keeps its own copy across waits; the
// journal is a reference and must outlive the process.
Process EveryFrame(Journal& journal, std::string name, int steps) {
    Mark(journal, name);
    for (int i = 0; i < steps; ++i) {
        co_await engine::NextFrame{};
        Mark(journal, name);
    }
}

Process AfterSeconds(Journal& journal, std::string name, double seconds) {
    co_await engine::WaitSeconds(seconds);
    Mark(journal, name);
}

Process Repeating(Journal& journal, std::string name, double seconds) {
    while (true) {
        // Each wait starts from the frame in which the previous one ended, so a rounding error
        // would add up over the loop.
        co_await engine::WaitSeconds(seconds);
        Mark(journal, name);
    }
}

// With framesBefore at 0 it throws before its first wait, that is, inside StartProcess.
Process Throwing(Journal& journal, int framesBefore) {
    for (int i = 0; i < framesBefore; ++i) {
        co_await engine::NextFrame{};
    }
    Mark(journal, "throw");
    throw std::runtime_error("gift box jammed");
}

// The child arrives unstarted and first runs at the co_await, which is why "parent-begin" comes
// before the child's first mark.
Process AwaitingChild(Journal& journal, Process child) {
    Mark(journal, "parent-begin");
    co_await std::move(child);
    Mark(journal, "parent-end");
}

class ProcessTest : public EngineTest {
protected:
    Probe* owner = AddProbe(Create("owner"), "owner");
};

TEST_F(ProcessTest, RunsAtOnceUntilItsFirstWaitThenOncePerFrame) {
    // Moves to frame 1 first, so the expected marks show that the process begins in the current
    // frame rather than in frame 0.
    runtime.Step(FRAME);
    const ProcessHandle handle = owner->StartProcess(EveryFrame(journal, "p", 3));
    EXPECT_TRUE(runtime.Processes().IsRunning(handle));
    enginetest::StepFrames(runtime, 4);
    // Drops the lines that the owner's probe writes about itself, leaving the process's own.
    std::erase_if(journal.lines, [](const std::string& l) { return !l.starts_with("p@"); });
    EXPECT_EQ(journal.lines, (Lines{"p@1", "p@2", "p@3", "p@4"}));
    EXPECT_FALSE(runtime.Processes().IsRunning(handle));
    EXPECT_EQ(runtime.Processes().RunningCount(), 0u);
}

TEST_F(ProcessTest, WaitSecondsResumesOnTheFirstFrameAtOrAfterTheTime) {
    struct Case {
        double seconds;
        int startFrame;
        int expectedFrame;
    };
    // Sixty frames of 1/60 s add up to a hair under one second in binary; they must still count as one.
    const Case cases[] = {
        {1.0, 0, 60}, {0.5, 0, 30},  {0.3, 0, 18},  {1.0 / 60, 0, 1}, {0.0, 0, 1},     {0.01, 0, 1},
        {0.02, 0, 2}, {2.5, 0, 150}, {1.0, 10, 70}, {20.0, 0, 1200},  {60.0, 7, 3607},
    };
    for (const Case& c : cases) {
        // Declared before the runtime so that it is destroyed after it, since processes and probes
        // there hold references to it.
        Journal j;
        engine::Runtime rt;
        Probe* p = rt.CreateObject("o")->AddComponent<Probe>(j, "o");
        enginetest::StepFrames(rt, c.startFrame);
        p->StartProcess(AfterSeconds(j, "resumed", c.seconds));
        // The five extra frames let a late resume show up with its wrong frame number instead of
        // as a missing line.
        enginetest::StepFrames(rt, c.expectedFrame - c.startFrame + 5);
        std::erase_if(j.lines, [](const std::string& l) { return !l.starts_with("resumed"); });
        EXPECT_EQ(j.lines, (Lines{"resumed@" + std::to_string(c.expectedFrame)}))
            << c.seconds << " s from frame " << c.startFrame;
    }
}

TEST_F(ProcessTest, RepeatedWaitsDoNotDriftOverAnHour) {
    owner->WantsUpdate(false);
    owner->StartProcess(Repeating(journal, "tick", 1.0));
    // One hour is 216,000 frames. If a single wait ran a frame late and the delay carried on, the
    // last tick would fall outside the run and the count would be 3599.
    enginetest::StepFrames(runtime, 3600 * 60);
    std::erase_if(journal.lines, [](const std::string& l) { return !l.starts_with("tick"); });
    ASSERT_EQ(journal.lines.size(), 3600u);
    EXPECT_EQ(journal.lines.front(), "tick@60");
    EXPECT_EQ(journal.lines.back(), "tick@216000");
}

TEST_F(ProcessTest, WaitUntilResumesOnTheFirstLaterFrameTheConditionHolds) {
    bool open = true;
    int checks = 0;
    // State is passed as parameters, not captured. Captures live in the lambda object, a temporary
    // that is gone after this statement, while parameters are kept in the coroutine frame. The
    // inner lambda may capture by reference because it refers to those parameters.
    owner->StartProcess([](Journal& j, bool& flag, int& count) -> Process {
        co_await engine::WaitUntil([&] {
            ++count;
            return flag;
        });
        Mark(j, "through");
    }(journal, open, checks));
    EXPECT_EQ(journal.Count("through@0"), 0);  // never in the frame that started the wait

    open = false;
    enginetest::StepFrames(runtime, 5);
    EXPECT_EQ(journal.Count("through@5"), 0);
    open = true;
    enginetest::StepFrames(runtime, 3);
    EXPECT_EQ(journal.Count("through@6"), 1);
    // One check per frame: five that fail in frames 1 to 5 and one that holds in frame 6. There is
    // none in frame 0, and none after the wait is over.
    EXPECT_EQ(checks, 6);
}

TEST_F(ProcessTest, AConditionMayStopItsOwnProcess) {
    ProcessHandle handle;
    // The handle is passed by reference because it is assigned when StartProcess returns, after
    // the first step has already run. The condition reads it later, in frame 1.
    handle = owner->StartProcess([](Journal& j, Probe& o, ProcessHandle& me) -> Process {
        co_await engine::WaitUntil([&] {
            o.StopProcess(me);
            // Returns true although the process has just been stopped: the stop must win, so the
            // line after the wait is not reached.
            return true;
        });
        Mark(j, "never");
    }(journal, *owner, handle));
    enginetest::StepFrames(runtime, 2);
    EXPECT_EQ(journal.Count("never@1"), 0);
    EXPECT_FALSE(runtime.Processes().IsRunning(handle));
}

TEST_F(ProcessTest, AnAwaitedProcessRunsToItsEndBeforeTheAwaiterContinues) {
    owner->StartProcess(AwaitingChild(journal, EveryFrame(journal, "child", 2)));
    enginetest::StepFrames(runtime, 4);
    std::erase_if(journal.lines, [](const std::string& l) { return l.starts_with("owner."); });
    // The parent continues in frame 2, the same frame in which the child ends, without losing one
    // in between.
    EXPECT_EQ(journal.lines, (Lines{"parent-begin@0", "child@0", "child@1", "child@2", "parent-end@2"}));
}

TEST_F(ProcessTest, AnAwaitedProcessThatIsAlreadyOverDoesNotSuspend) {
    owner->StartProcess(AwaitingChild(journal, EveryFrame(journal, "child", 0)));
    // No frame is stepped here: child and parent both finish inside StartProcess.
    EXPECT_EQ(journal.Count("parent-end@0"), 1);
}

TEST_F(ProcessTest, StoppingByHandleEndsOnlyThatProcess) {
    const ProcessHandle a = owner->StartProcess(EveryFrame(journal, "a", 100));
    const ProcessHandle b = owner->StartProcess(EveryFrame(journal, "b", 100));
    enginetest::StepFrames(runtime, 2);
    owner->StopProcess(a);
    owner->StopProcess(a);  // a stale handle is harmless
    owner->StopProcess(ProcessHandle{});
    journal.Clear();
    enginetest::StepFrames(runtime, 2);
    // Also fixes the order within a frame: component updates come before processes.
    EXPECT_EQ(journal.lines, (Lines{"owner.Update", "b@3", "owner.Update", "b@4"}));
    EXPECT_FALSE(runtime.Processes().IsRunning(a));
    EXPECT_TRUE(runtime.Processes().IsRunning(b));
}

TEST_F(ProcessTest, DeactivatingOrDestroyingTheOwnerStopsItsProcesses) {
    struct Case {
        const char* name;
        std::function<void(GameObject& owner, GameObject& parent)> act;
    };
    const Case cases[] = {
        {"owner deactivated", [](GameObject& o, GameObject&) { o.SetActive(false); }},
        {"parent deactivated", [](GameObject&, GameObject& p) { p.SetActive(false); }},
        {"owner destroyed", [](GameObject& o, GameObject&) { o.Destroy(); }},
        {"parent destroyed", [](GameObject&, GameObject& p) { p.Destroy(); }},
    };
    for (const Case& c : cases) {
        Journal j;
        engine::Runtime rt;
        GameObject* parent = rt.CreateObject("parent");
        GameObject* object = rt.CreateObject("owner", parent);
        Probe* p = object->AddComponent<Probe>(j, "o");
        const ProcessHandle handle = p->StartProcess(EveryFrame(j, "p", 1000));
        enginetest::StepFrames(rt, 2);
        c.act(*object, *parent);
        // Gives a deferred destruction a frame to take effect before the state is checked.
        rt.Step(FRAME);
        EXPECT_FALSE(rt.Processes().IsRunning(handle)) << c.name;
        // In the destroyed cases the lookup gives null, and the object pointer must not be used
        // any more. Where the objects still exist, switching them back on shows that a stopped
        // process stays stopped.
        if (rt.Find("parent/owner") != nullptr) {
            parent->SetActive(true);
            object->SetActive(true);
        }
        j.Clear();
        enginetest::StepFrames(rt, 3);
        EXPECT_TRUE(std::none_of(j.lines.begin(), j.lines.end(), [](const std::string& l) {
            return l.starts_with("p@");
        })) << c.name;
        EXPECT_EQ(rt.Processes().RunningCount(), 0u) << c.name;
    }
}

TEST_F(ProcessTest, AProcessMayDestroyItsOwnObject) {
    const ProcessHandle handle = owner->StartProcess([](Journal& j, Probe& o) -> Process {
        co_await engine::NextFrame{};
        // Destroy leaves the running step intact: it goes on to its next wait, so the mark below
        // is still written. After this line the coroutine uses the journal and not the owner.
        o.Owner().Destroy();
        Mark(j, "destroyed own object");
        co_await engine::NextFrame{};
        Mark(j, "never");
    }(journal, *owner));
    enginetest::StepFrames(runtime, 3);
    EXPECT_EQ(journal.Count("destroyed own object@1"), 1);
    EXPECT_EQ(journal.Count("owner.OnDestroy"), 1);
    EXPECT_EQ(journal.Count("never@2"), 0);
    EXPECT_FALSE(runtime.Processes().IsRunning(handle));
    EXPECT_TRUE(runtime.Roots().empty());
}

TEST_F(ProcessTest, ADisabledOwnerKeepsItsProcessesButAnInactiveOneCannotStartAny) {
    const ProcessHandle running = owner->StartProcess(EveryFrame(journal, "p", 100));
    // Disabling the component differs from deactivating its object: processes go on in the first
    // case and are stopped in the second.
    owner->SetEnabled(false);
    runtime.Step(FRAME);
    EXPECT_TRUE(runtime.Processes().IsRunning(running));

    owner->Owner().SetActive(false);
    const ProcessHandle refused = owner->StartProcess(EveryFrame(journal, "q", 100));
    // A refused start gives an empty handle and does not run even the first step, hence no "q@1".
    EXPECT_FALSE(refused);
    EXPECT_EQ(journal.Count("q@1"), 0);
    EXPECT_TRUE(log.Contains("'owner' is not active"));
}

TEST_F(ProcessTest, AProcessCanStopItselfAndAnotherFromItsStep) {
    ProcessHandle self;
    ProcessHandle victim = owner->StartProcess(EveryFrame(journal, "victim", 100));
    // Both handles are references, since self gets its value after this coroutine has run its
    // first step.
    self = owner->StartProcess([](Journal& j, Probe& o, ProcessHandle& me, ProcessHandle& other) -> Process {
        co_await engine::NextFrame{};
        o.StopProcess(other);
        o.StopProcess(me);
        Mark(j, "after-stop");
        co_await engine::NextFrame{};
        Mark(j, "never");
    }(journal, *owner, self, victim));
    enginetest::StepFrames(runtime, 4);

    EXPECT_EQ(journal.Count("after-stop@1"), 1);  // a stopped process runs on to its next wait
    EXPECT_EQ(journal.Count("never@2"), 0);
    EXPECT_EQ(journal.Count("victim@2"), 0);
    EXPECT_EQ(runtime.Processes().RunningCount(), 0u);
}

TEST_F(ProcessTest, AProcessStartedFromAProcessRunsItsFirstStepAtOnceAndWaitsForTheNextFrame) {
    owner->StartProcess([](Journal& j, Probe& o) -> Process {
        co_await engine::NextFrame{};
        o.StartProcess(EveryFrame(j, "spawned", 2));
    }(journal, *owner));
    enginetest::StepFrames(runtime, 4);
    std::erase_if(journal.lines, [](const std::string& l) { return !l.starts_with("spawned"); });
    // One "spawned@1" shows that a process started in the middle of a frame is not resumed again
    // in that frame. It also outlives the process that started it, which ends in frame 1.
    EXPECT_EQ(journal.lines, (Lines{"spawned@1", "spawned@2", "spawned@3"}));
}

TEST_F(ProcessTest, AnExceptionIsLoggedAndEndsThatProcessOnly) {
    const ProcessHandle thrower = owner->StartProcess(Throwing(journal, 2));
    const ProcessHandle other = owner->StartProcess(EveryFrame(journal, "other", 100));
    const ProcessHandle nested = owner->StartProcess(AwaitingChild(journal, Throwing(journal, 1)));
    // The exception is handled inside StartProcess and does not reach the caller; the handle that
    // comes back is simply not running.
    const ProcessHandle atStart = owner->StartProcess(Throwing(journal, 0));
    EXPECT_FALSE(runtime.Processes().IsRunning(atStart));
    enginetest::StepFrames(runtime, 5);

    EXPECT_FALSE(runtime.Processes().IsRunning(thrower));
    EXPECT_FALSE(runtime.Processes().IsRunning(nested));
    EXPECT_TRUE(runtime.Processes().IsRunning(other));
    EXPECT_EQ(journal.Count("other@5"), 1);
    EXPECT_EQ(journal.Count("parent-end@1"), 0);  // the child's exception ends its awaiter too
    // One error each for atStart in frame 0, nested in frame 1 and thrower in frame 2. The nested
    // failure is logged once, though it ends both child and parent.
    EXPECT_EQ(log.ErrorCount(), 3u);
    EXPECT_TRUE(log.Contains("gift box jammed"));
    EXPECT_EQ(owner->updates, 5);
}

TEST_F(ProcessTest, ASceneLoadRequestedByAProcessWaitsForTheEndOfTheFrame) {
    runtime.Scenes().RegisterBuilder("next", [&](engine::Runtime& rt) {
        journal.Add("built with owner " + std::string(rt.Find("owner") ? "alive" : "gone"));
    });
    // Its process starts after the owner's, so "later@1" shows that the rest of the frame still
    // runs once the load has been requested.
    Probe* later = AddProbe(Create("later"), "later");
    owner->StartProcess([](Journal& j, engine::Runtime& rt) -> Process {
        co_await engine::NextFrame{};
        rt.Scenes().LoadScene("next");
        Mark(j, "requested");
        co_await engine::NextFrame{};
        Mark(j, "never");
    }(journal, runtime));
    later->StartProcess(EveryFrame(journal, "later", 10));
    journal.Clear();
    enginetest::StepFrames(runtime, 3);

    // The old scene is taken down completely before the builder runs, so Find no longer sees the
    // owner. Frames 2 and 3 add no lines.
    EXPECT_EQ(journal.lines, (Lines{"owner.Start", "later.Start", "owner.Update", "later.Update",
                                    "requested@1", "later@1", "owner.OnDisable", "owner.OnDestroy",
                                    "later.OnDisable", "later.OnDestroy", "built with owner gone"}));
    EXPECT_EQ(runtime.Processes().RunningCount(), 0u);
}

}  // namespace

namespace {

TEST_F(ProcessTest, DeactivatingAnOwnerOfSeveralProcessesStopsEveryOne) {
    Journal j;
    engine::Runtime rt;
    GameObject* object = rt.CreateObject("owner");
    Probe* p = object->AddComponent<Probe>(j, "o");
    // The first to finish is released while the stop walks the rest.
    const ProcessHandle shortOne = p->StartProcess(EveryFrame(j, "a", 1));
    const ProcessHandle first = p->StartProcess(EveryFrame(j, "b", 1000));
    const ProcessHandle second = p->StartProcess(EveryFrame(j, "c", 1000));
    enginetest::StepFrames(rt, 3);
    EXPECT_FALSE(rt.Processes().IsRunning(shortOne));
    object->SetActive(false);
    // Checked without another Step: the stop takes effect within SetActive.
    EXPECT_FALSE(rt.Processes().IsRunning(first));
    EXPECT_FALSE(rt.Processes().IsRunning(second));
    EXPECT_EQ(rt.Processes().RunningCount(), 0u);
}

}  // namespace
