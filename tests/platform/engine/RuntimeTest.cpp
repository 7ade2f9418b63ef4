/*
 * Steps a runtime by hand with chosen frame times and checks what a frame does: the order of its
 * stages, the game clock, pausing, quitting and hit tests on the UI. Probe components write their
 * callbacks to a journal, whose lines are then compared in order. SetPaused and Quit only leave a
 * request that the next Step delivers, so the state is checked both before and after stepping. The
 * last fixture builds overlapping canvases and asks which object lies under a point or finger.
 */
#include "platform/engine/Runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Text.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using enginetest::EngineTest;
using enginetest::FRAME;
using enginetest::Journal;
using enginetest::Probe;
using Lines = std::vector<std::string>;

// The line is taken by value because a coroutine outlives the call that starts it and keeps its
// own copy of its parameters. The journal is only referred to and must outlive the process.
// Waiting comes before writing, so starting the process adds no line by itself.
engine::Process JournalEveryFrame(Journal& journal, std::string line) {
    while (true) {
        co_await engine::NextFrame{};
        journal.Add(line);
    }
}

class RuntimeTest : public EngineTest {};

TEST_F(RuntimeTest, AFrameRunsItsStagesInTheDocumentedOrder) {
    GameObject* keeper = Create("keeper");
    // Lets the updater outlive the load at the end of the measured frame, so its own OnDisable and
    // OnDestroy stay out of the expected lines.
    keeper->DontDestroyOnLoad();
    Probe* updater = AddProbe(keeper, "upd");
    Probe* doomed = AddProbe(Create("doomed"), "k");
    doomed->WantsUpdate(false);
    runtime.Scenes().RegisterBuilder("next", [&](engine::Runtime&) { journal.Add("load"); });
    runtime.Step(FRAME);
    updater->StartProcess(JournalEveryFrame(journal, "process"));
    // One paused frame goes first so that the measured frame has a pause change to deliver;
    // without it that stage would leave no line.
    runtime.SetPaused(true);
    runtime.Step(FRAME);

    runtime.SetPaused(false);
    runtime.MainQueue().Post([&] { journal.Add("queue"); });
    updater->Invoke([&] { journal.Add("timer"); }, 0.0);
    // Only marks the object: k.OnDisable and k.OnDestroy must come after the update and the
    // process of the coming frame.
    doomed->Owner().Destroy();
    // Requested in the middle of the update stage, so the load has to wait until the process has
    // run and the destructions are done.
    updater->onUpdate = [&](Probe&) { runtime.Scenes().LoadScene("next"); };
    journal.Clear();
    runtime.Step(FRAME);

    EXPECT_EQ(journal.lines, (Lines{"upd.Pause(false)", "k.Pause(false)", "queue", "timer", "upd.Update",
                                    "process", "k.OnDisable", "k.OnDestroy", "load"}));
}

TEST_F(RuntimeTest, GameTimeIsTheSumOfFrameTimes) {
    enginetest::StepFrames(runtime, 60);
    EXPECT_NEAR(runtime.Time(), 1.0, 1e-12);
    EXPECT_EQ(runtime.FrameCount(), 60u);
    EXPECT_DOUBLE_EQ(runtime.DeltaTime(), FRAME);

    runtime.Step(0.5);
    EXPECT_NEAR(runtime.Time(), 1.5, 1e-12);

    // An hour of frames later the clock still agrees with the frame count.
    enginetest::StepFrames(runtime, 3600 * 60);
    // 216,000 frames of 1/60 s add 3600 s to the 1.5 s already on the clock. The narrow tolerance
    // leaves little room for rounding errors that pile up frame by frame.
    EXPECT_NEAR(runtime.Time(), 3601.5, 1e-10);
}

TEST_F(RuntimeTest, AnInvalidFrameTimeIsLoggedAndAdvancesNothing) {
    for (const double dt : {-FRAME, std::numeric_limits<double>::quiet_NaN()}) {
        const double before = runtime.Time();
        runtime.Step(dt);
        // Exact equality would also expose a clock that had turned into NaN, because NaN compares
        // unequal even to itself.
        EXPECT_EQ(runtime.Time(), before) << dt;
    }
    EXPECT_EQ(log.ErrorCount(), 2u);
}

TEST_F(RuntimeTest, WhilePausedGameTimeStandsStillAndNothingUpdates) {
    Probe* probe = AddProbe(Create("A"), "a");
    int timerFired = 0;
    int processSteps = 0;
    // Due after 1 s of game time. 30 frames run before the pause and 30 after it, so it fires on
    // the 60th running frame however many paused frames lie between.
    probe->Invoke([&] { ++timerFired; }, 1.0);
    // The counter is a parameter and not a capture: captures live in the lambda object, which is
    // gone after this statement, while the coroutine keeps its parameters, here a reference to
    // processSteps.
    probe->StartProcess([](int& steps) -> engine::Process {
        while (true) {
            co_await engine::NextFrame{};
            ++steps;
        }
    }(processSteps));
    enginetest::StepFrames(runtime, 30);
    ASSERT_EQ(probe->updates, 30);

    runtime.SetPaused(true);
    EXPECT_FALSE(runtime.IsPaused());  // delivered with the next frame
    int drained = 0;
    runtime.MainQueue().Post([&] { ++drained; });
    enginetest::StepFrames(runtime, 100);
    EXPECT_TRUE(runtime.IsPaused());
    EXPECT_NEAR(runtime.Time(), 0.5, 1e-12);
    EXPECT_EQ(runtime.DeltaTime(), 0.0);
    EXPECT_EQ(probe->updates, 30);
    EXPECT_EQ(processSteps, 30);
    EXPECT_EQ(timerFired, 0);
    EXPECT_EQ(drained, 1);  // adapter results still arrive in the background

    runtime.SetPaused(false);
    // Stops one frame short of the timer's due time, to show that the pause did not bring it
    // forward.
    enginetest::StepFrames(runtime, 29);
    EXPECT_EQ(timerFired, 0);
    runtime.Step(FRAME);
    EXPECT_EQ(timerFired, 1);
    EXPECT_EQ(probe->updates, 60);
    EXPECT_EQ(processSteps, 60);
}

TEST_F(RuntimeTest, PauseNotificationsReachEffectiveComponentsOncePerChange) {
    AddProbe(Create("A"), "a");
    GameObject* hidden = Create("hidden");
    AddProbe(hidden, "hidden");
    // An inactive object is not effective, so no line from its probe may appear in any row.
    hidden->SetActive(false);
    struct Case {
        std::vector<bool> requests;
        Lines expected;
        bool pausedAfter;
    };
    // The rows share one runtime and build on each other: each starts in the pause state the row
    // before it left. That is why a second {true} expects no line. Several requests before one
    // frame are delivered in order, with repeats dropped, so true, true, false, true gives three
    // notifications.
    const Case cases[] = {
        {{true}, {"a.Pause(true)"}, true},
        {{true}, {}, true},
        {{false}, {"a.Pause(false)"}, false},
        {{false, false}, {}, false},
        {{true, false}, {"a.Pause(true)", "a.Pause(false)"}, false},
        {{true, true, false, true}, {"a.Pause(true)", "a.Pause(false)", "a.Pause(true)"}, true},
        {{false}, {"a.Pause(false)"}, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        journal.Clear();
        for (const bool paused : cases[i].requests) {
            runtime.SetPaused(paused);
        }
        runtime.Step(FRAME);
        // Whether the frame starts or updates the probe depends on the pause state the row ends
        // in, so these lines are dropped before comparing.
        std::erase(journal.lines, "a.Update");
        std::erase(journal.lines, "a.Start");
        EXPECT_EQ(journal.lines, cases[i].expected) << "row " << i;
        EXPECT_EQ(runtime.IsPaused(), cases[i].pausedAfter) << "row " << i;
    }
}

TEST_F(RuntimeTest, QuitIsDeliveredOnceAndEndsUpdates) {
    Probe* probe = AddProbe(Create("A"), "a");
    runtime.Step(FRAME);
    runtime.Quit();
    EXPECT_FALSE(runtime.QuitRequested());
    journal.Clear();
    enginetest::StepFrames(runtime, 3);
    // Comes after the first request has been delivered and must not cause a second a.Quit.
    runtime.Quit();
    runtime.Step(FRAME);
    EXPECT_TRUE(runtime.QuitRequested());
    EXPECT_EQ(journal.lines, (Lines{"a.Quit"}));
    // The single update is from the frame before Quit; the four frames after it add none.
    EXPECT_EQ(probe->updates, 1);
}

// A screen canvas with nested, hidden, disabled and see-through elements (those on the right, beyond
// the world canvas), a second canvas drawn on top, and a world canvas beneath both around the centre.
class PointerOverUITest : public EngineTest {
protected:
    void SetUp() override {
        runtime.GetScreen() = {1920, 1080};
        GameObject* canvas = Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        GameObject* panel = Element("Panel", canvas, {100, 100}, {400, 400});
        // Positions count from the parent's corner, so Inner covers 150 to 250 on both screen
        // axes. Cover, further down, covers 300 to 500 and so overlaps the upper right part of
        // Panel, which covers 100 to 500.
        Element("Inner", panel, {50, 50}, {100, 100});
        Element("Hidden", canvas, {1500, 300}, {200, 100})->SetActive(false);
        Element("Disabled", canvas, {1500, 500}, {200, 100})
            ->GetComponent<engine::Image>()
            ->SetEnabled(false);
        Element("SeeThrough", canvas, {1500, 700}, {200, 100})->GetComponent<engine::Image>()->raycastTarget =
            false;
        GameObject* label = Element("Label", canvas, {1500, 100}, {200, 100}, false);
        label->AddComponent<engine::Text>()->SetText("not a target");

        GameObject* top = Create("Top");
        top->AddComponent<engine::Canvas>()->sortingOrder = 5;
        Element("Cover", top, {300, 300}, {200, 200});

        GameObject* camera = Create("Camera");
        camera->GetTransform().localPosition = {0, 0, -10};
        camera->AddComponent<engine::Camera>();
        GameObject* world = Create("WorldCanvas");
        // The world canvas has to end left of the elements that start at x 1500. If it reached
        // them, WorldPanel would be hit at points where the tests expect nothing.
        world->AddComponent<engine::RectTransform>()->sizeDelta = {1000, 1000};
        world->AddComponent<engine::Canvas>()->renderMode = engine::eRenderMode::WorldSpace;
        GameObject* worldPanel = Create("WorldPanel", world);
        worldPanel->AddComponent<engine::RectTransform>()->StretchToParent();
        worldPanel->AddComponent<engine::Image>();
    }

    // Anchored at the parent's bottom-left corner, with its pivot there too.
    GameObject* Element(std::string name, GameObject* parent, Vec2 position, Vec2 size, bool image = true) {
        GameObject* object = Create(std::move(name), parent);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
        rect->anchoredPosition = position;
        rect->sizeDelta = size;
        if (image) {
            object->AddComponent<engine::Image>();
        }
        return object;
    }
};

TEST_F(PointerOverUITest, TheTopmostEffectiveTargetIsHit) {
    const std::pair<Vec2, const char*> cases[] = {
        {{200, 200}, "Inner"},        // a child draws over its parent
        {{120, 120}, "Panel"},        //
        {{350, 350}, "Cover"},        // a canvas of higher order lies on top
        {{495, 400}, "Cover"},        // screen canvases lie over the world canvas
        {{960, 540}, "WorldPanel"},   //
        {{1300, 900}, "WorldPanel"},  //
        {{1550, 150}, nullptr},       // text is not a target
        {{1550, 350}, nullptr},       // inactive
        {{1550, 550}, nullptr},       // disabled image
        {{1550, 750}, nullptr},       // raycastTarget off
        {{10, 1000}, nullptr},
    };
    for (const auto& [point, expected] : cases) {
        GameObject* hit = runtime.RaycastUI(point);
        // A miss is a null pointer, so both sides are turned into strings, with "nothing" standing
        // for null, before they are compared.
        EXPECT_EQ(hit ? hit->Name() : std::string("nothing"), expected ? expected : "nothing")
            << point.x << "," << point.y;
    }
}

TEST_F(PointerOverUITest, IsPointerOverUIAsksAboutTheFingersOfThisFrame) {
    engine::Input& input = runtime.GetInput();
    // Finger 3 lies over Inner and finger 5 over the label, which is no target. Finger 4 is never
    // put down, and asking about it must give false.
    input.TouchDown(3, {200, 200});
    input.TouchDown(5, {1550, 150});
    runtime.Step(FRAME);
    EXPECT_TRUE(runtime.IsPointerOverUI(3));
    EXPECT_FALSE(runtime.IsPointerOverUI(5));
    EXPECT_FALSE(runtime.IsPointerOverUI(4));

    runtime.Find("Canvas/Panel")->SetActive(false);
    // The hit test looks at the tree as it is now, so hiding the panel changes the answer without
    // another step.
    EXPECT_FALSE(runtime.IsPointerOverUI(3));
}

}  // namespace
