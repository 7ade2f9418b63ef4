/*
 * Runs short scripts against a headless host with a small scene and checks what reached the game,
 * what was printed and which exit code came back. The fixture builds the scene once per test, and
 * each Run call parses a text and plays it on that same host, so frames, held buttons, fingers and
 * printed text carry over from one call to the next. Tables cover failing steps and property
 * comparisons; single tests cover time, preferences, dumps, touches and added commands. The last
 * tests pass a start callback and check which leading steps take effect before it is called, and
 * which wait until after it.
 */
#include "platform/script/ScriptRunner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Button.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/ClockText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Slider.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Text.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/services/TempDir.h"
#include "platform/store/MemoryPreferences.h"

namespace {

using headless::HeadlessHost;
using script::ScriptRunner;

// Counts what reaches the game each frame: the back key, and the frames it updated in.
class InputWatcher : public engine::Component {
public:
    // Counted per updated frame, so a key that stayed down for two frames would count twice. The
    // back key test relies on this by expecting exactly 1.
    int backKeys = 0;
    // Stands still while the runtime is paused, which lets the pause test tell game frames from
    // device time.
    int updates = 0;

protected:
    void Update() override {
        ++updates;
        backKeys += GetRuntime().GetInput().BackKeyDown() ? 1 : 0;
    }
};

// A 1280x720 screen over a 1920x1080 canvas (scale 2/3). The button's canvas rectangle is x 810..1110,
// y 855..1005 from the bottom, so on screen it covers x 540..740 and, counted from the top like a
// screenshot, y 50..150.
class ScriptRunnerTest : public ::testing::Test {
protected:
    // Builds the objects which the script lines address by path, such as UI/btn or World/santa.
    // Renaming one breaks the tables further down, which hold the paths as text.
    ScriptRunnerTest() {
        engine::Runtime& rt = host.GetRuntime();
        engine::GameObject* ui = rt.CreateObject("UI");
        ui->AddComponent<engine::RectTransform>();
        ui->AddComponent<engine::Canvas>();

        // The anchor is the top middle of the canvas, (960, 1080), so -150 puts the centre at y
        // 930. With a size of 300 by 150 that gives the rectangle described above.
        button = AddButton(ui, "btn", {0.0f, -150.0f});
        button->onClick.AddListener([this] { ++clicks; });
        button->onPress.AddListener([this] { ++presses; });
        button->onRelease.AddListener([this] { ++releases; });
        // At +150 the button lies above the canvas, from y 1155 to 1305, out of reach of a tap.
        // Scripts address it by path, and it cannot cover the first button.
        AddButton(ui, "locked", {0.0f, 150.0f})->interactable = false;
        engine::GameObject* hidden = rt.CreateObject("hidden", ui);
        hidden->AddComponent<engine::RectTransform>()->StretchToParent();
        // This button's own active flag stays true and just its parent is switched off. The expect
        // table uses it to separate active from effective.
        AddButton(hidden, "btn", {0.0f, 0.0f});
        hidden->SetActive(false);

        engine::GameObject* text = rt.CreateObject("txt", ui);
        text->AddComponent<engine::RectTransform>();
        text->AddComponent<engine::Text>()->SetText("Gold 1,500");
        // A text that is a plain number, for the ordering comparisons; "Gold 1,500" above is not
        // one.
        engine::GameObject* number = rt.CreateObject("txt_number", ui);
        number->AddComponent<engine::Text>()->SetText("250");
        engine::GameObject* gauge = rt.CreateObject("gauge", ui);
        auto* image = gauge->AddComponent<engine::Image>();
        image->sprite = "gauge_fill";
        image->fillAmount = 0.3f;
        engine::GameObject* slider = rt.CreateObject("slider", ui);
        auto* sliderComponent = slider->AddComponent<engine::Slider>();
        sliderComponent->SetMaxValue(10.0f);
        sliderComponent->SetValue(4.0f);

        engine::GameObject* world = rt.CreateObject("World");
        rt.CreateObject("santa", world)->AddComponent<engine::SpriteRenderer>()->sprite = "santa_idle";
        watcher = world->AddComponent<InputWatcher>();
        // The runner gets a pointer to the store, so one test can later take the store away by
        // passing nullptr.
        runner.SetPreferences(&prefs);
    }

    // Anchors the object at a single point, so position is the offset of its centre from the top
    // middle of the parent, and a negative y moves it down.
    engine::Button* AddButton(engine::GameObject* parent, const char* name, engine::Vec2 position) {
        engine::GameObject* object = host.GetRuntime().CreateObject(name, parent);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
        rect->anchoredPosition = position;
        rect->sizeDelta = {300.0f, 150.0f};
        object->AddComponent<engine::Image>();
        return object->AddComponent<engine::Button>();
    }

    // Parses and plays a text on the shared host under the name t.jws, which is why expected
    // messages begin with t.jws and a line number. Line numbers start again at 1 in each call,
    // while the frame count goes on.
    int Run(const std::string& text) { return runner.Run(runner.Parse(text, "t.jws"), host); }
    engine::Runtime& runtime() { return host.GetRuntime(); }

    HeadlessHost host;
    store::MemoryPreferences prefs;
    // Declared before runner, which is built with both streams. Members are constructed in order
    // of declaration, so moving runner above them would hand it streams that do not exist yet.
    std::ostringstream out;
    std::ostringstream err;
    ScriptRunner runner{out, err};
    engine::Button* button = nullptr;
    InputWatcher* watcher = nullptr;
    // Running totals over the whole test, not per Run call. A second press is therefore seen as 2.
    int clicks = 0;
    int presses = 0;
    int releases = 0;
};

// Script points count y from the top, like a screenshot, while the engine counts from the bottom.
// The point 640 100 lies inside the button's 50..150 band.
TEST_F(ScriptRunnerTest, TapCountsPixelsFromTheTopLeftAndTakesTwoFrames) {
    EXPECT_EQ(Run("tap 640 100\n"), ScriptRunner::EXIT_OK) << err.str();
    EXPECT_EQ(clicks, 1);
    // The press and the release need a frame each.
    EXPECT_EQ(runtime().FrameCount(), 2u);
    // The same numbers read from the bottom would be the mirrored point, where nothing is.
    EXPECT_EQ(Run("tap 640 620\n"), ScriptRunner::EXIT_OK);
    EXPECT_EQ(clicks, 1);
    // The flip on its own: 720 - 100 = 620, with x unchanged.
    EXPECT_EQ(ScriptRunner::ToScreenPoint({640.0f, 100.0f}, 720), (engine::Vec2{640.0f, 620.0f}));
}

// Splits a click into its parts. press does all of it in one step; down adds a press and no click,
// and the click comes with up.
TEST_F(ScriptRunnerTest, PressClicksAndDownHoldsUntilUp) {
    ASSERT_EQ(Run("press UI/btn\n"), ScriptRunner::EXIT_OK) << err.str();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);

    // Thirty frames pass without a release, so the hold must outlast the step that began it, and
    // also the end of this Run call.
    ASSERT_EQ(Run("down UI/btn\nframes 30\n"), ScriptRunner::EXIT_OK) << err.str();
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(Run("up UI/btn\n"), ScriptRunner::EXIT_OK) << err.str();
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(releases, 2);
    EXPECT_EQ(clicks, 2);
}

// Game code called by a click may depend on being inside a frame, so the flag is read within the
// listener itself; after Run the frame is over.
TEST_F(ScriptRunnerTest, PressRunsInsideAFrame) {
    bool inFrame = false;
    button->onClick.AddListener([&] { inFrame = runtime().InFrame(); });
    ASSERT_EQ(Run("press UI/btn\n"), ScriptRunner::EXIT_OK);
    EXPECT_TRUE(inFrame);
}

// A line that parses but cannot be carried out, with a fragment of the reason printed for it.
struct FailedStep {
    const char* line;
    const char* reason;
};

// The fixture already derives from Test, so the parameter comes in through WithParamInterface.
// TestWithParam would bring in a second Test base.
class ScriptRunnerFailedSteps : public ScriptRunnerTest, public ::testing::WithParamInterface<FailedStep> {};

TEST_P(ScriptRunnerFailedSteps, StopTheRunWithTheirLineNumber) {
    const FailedStep& step = GetParam();
    EXPECT_EQ(Run(std::string("frames 1\n") + step.line + "\npress UI/btn\n"),
              ScriptRunner::EXIT_STEP_FAILED);
    const std::string message = err.str();
    // rfind with position 0 can match just at the start, so this checks the prefix without
    // searching the rest of the message.
    EXPECT_EQ(message.rfind("t.jws:2: ", 0), 0u) << message;
    EXPECT_NE(message.find(step.reason), std::string::npos) << message;
    EXPECT_EQ(clicks, 0) << "the step after the failed one ran";
}

// These lines are valid to the parser; what fails is the state of the scene. The object may be
// missing, hidden, locked or without the needed component, or the finger or button may not be
// down.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ScriptRunnerFailedSteps,
    ::testing::Values(FailedStep{"press UI/nothing", "no object at UI/nothing"},
                      FailedStep{"press UI/txt", "UI/txt has no button"},
                      FailedStep{"press UI/hidden/btn", "is not shown"},
                      FailedStep{"down UI/locked", "is not interactable"},
                      FailedStep{"up UI/btn", "is not held down"},
                      FailedStep{"touch 3 ended 1 1", "finger 3 is not down"},
                      FailedStep{"screenshot shot.png", "windowed host"},
                      FailedStep{"expect UI/nothing active == true", "no object at UI/nothing"},
                      FailedStep{"expect UI/txt fill == 1", "UI/txt has no image"},
                      FailedStep{"expect UI/gauge text == a", "UI/gauge has no text"},
                      FailedStep{"expect UI/txt interactable == true", "has no button"},
                      FailedStep{"expect UI/txt value == 1", "has no slider"},
                      FailedStep{"expect UI/txt sprite == a", "has no image or sprite"}));

// A comparison and whether it is true of the scene built by the fixture. Both outcomes are listed,
// so a comparison that gave the same answer each time would be caught.
struct ExpectCase {
    const char* line;
    bool holds;
};

class ScriptRunnerExpect : public ScriptRunnerTest, public ::testing::WithParamInterface<ExpectCase> {};

// A false comparison ends the run with the code of a failed step, not of an invalid script, so a
// mistyped line cannot pass for an expected false.
TEST_P(ScriptRunnerExpect, ComparesTheProperty) {
    const ExpectCase& c = GetParam();
    const int code = Run(std::string(c.line) + "\n");
    EXPECT_EQ(code, c.holds ? ScriptRunner::EXIT_OK : ScriptRunner::EXIT_STEP_FAILED) << c.line << "\n"
                                                                                      << err.str();
}

// The gauge holds 0.3f, which as a double is about 0.300000012. Still, == 0.3 must hold and ==
// 0.31 must not, so equality cannot be that of exact doubles. Text is compared as a whole: "Gold
// 1,50" is not equal to "Gold 1,500", while contains accepts a part such as "1,5". Ordering needs
// a number on both sides. The path //santa finds the object without naming its parent.
INSTANTIATE_TEST_SUITE_P(Properties, ScriptRunnerExpect,
                         ::testing::Values(ExpectCase{"expect UI/txt text == \"Gold 1,500\"", true},
                                           ExpectCase{"expect UI/txt text == \"Gold 1,50\"", false},
                                           ExpectCase{"expect UI/txt text != Gold", true},
                                           ExpectCase{"expect UI/txt text contains \"1,5\"", true},
                                           ExpectCase{"expect UI/txt text contains Silver", false},
                                           ExpectCase{"expect UI/txt text > 5",
                                                      false},  // not a number: never holds
                                           ExpectCase{"expect UI/txt_number text > 249.5", true},
                                           ExpectCase{"expect UI/txt_number text < 250", false},
                                           ExpectCase{"expect UI/hidden active == false", true},
                                           ExpectCase{"expect UI/hidden/btn active == true", true},
                                           ExpectCase{"expect UI/hidden/btn effective == false", true},
                                           ExpectCase{"expect UI/btn effective == true", true},
                                           ExpectCase{"expect UI/locked interactable == false", true},
                                           ExpectCase{"expect UI/btn interactable != true", false},
                                           ExpectCase{"expect UI/gauge fill == 0.3", true},
                                           ExpectCase{"expect UI/gauge fill == 0.31", false},
                                           ExpectCase{"expect UI/gauge fill < 0.5", true},
                                           ExpectCase{"expect UI/gauge fill > 0.5", false},
                                           ExpectCase{"expect UI/slider value == 4", true},
                                           ExpectCase{"expect UI/slider value != 4", false},
                                           ExpectCase{"expect UI/slider value > 3.9", true},
                                           ExpectCase{"expect UI/gauge sprite == gauge_fill", true},
                                           ExpectCase{"expect World/santa sprite contains idle", true},
                                           ExpectCase{"expect World/santa sprite != santa_idle", false},
                                           ExpectCase{"expect //santa sprite == santa_idle", true}));

TEST_F(ScriptRunnerTest, AFailedExpectSaysWhatWasExpectedAndWhatWasThere) {
    EXPECT_EQ(Run("frames 1\n\nexpect UI/txt text == \"Gold 2\"\nframes 5\n"),
              ScriptRunner::EXIT_STEP_FAILED);
    EXPECT_EQ(err.str(), "t.jws:3: expect failed: UI/txt text == \"Gold 2\", actual \"Gold 1,500\"\n");
    EXPECT_EQ(runtime().FrameCount(), 1u);
}

// The fault stands on the last line, yet the press before it must not happen: errors from parsing
// stop the run before its first step.
TEST_F(ScriptRunnerTest, AScriptWithAnErrorRunsNothing) {
    EXPECT_EQ(Run("press UI/btn\nframes 5\nfly away\n"), ScriptRunner::EXIT_INVALID_SCRIPT);
    EXPECT_EQ(err.str(), "t.jws:3: unknown command 'fly'\n");
    EXPECT_EQ(runtime().FrameCount(), 0u);
    EXPECT_EQ(clicks, 0);
}

// A file that cannot be read gives the same exit code as a script with errors. The message names
// the path without a line number.
TEST_F(ScriptRunnerTest, AnUnreadableFileIsAnInvalidScript) {
    EXPECT_EQ(runner.RunFile("/nonexistent/script.jws", host), ScriptRunner::EXIT_INVALID_SCRIPT);
    EXPECT_NE(err.str().find("/nonexistent/script.jws: cannot read the script"), std::string::npos)
        << err.str();
}

// One second at 60 frames a second is 60 frames. A wait shorter than a frame still runs one, and
// wait 0 runs none: 60 + 1 + 3 + 0 = 64.
TEST_F(ScriptRunnerTest, WaitRunsFramesOfTheFrameTime) {
    ASSERT_EQ(Run("wait 1\n"), ScriptRunner::EXIT_OK);
    EXPECT_EQ(runtime().FrameCount(), 60u);
    ASSERT_EQ(Run("wait 0.001\nframes 3\nwait 0\n"), ScriptRunner::EXIT_OK);
    EXPECT_EQ(runtime().FrameCount(), 64u);
}

// The device clock moves 1 second before the pause and 10 during it, from 09:00:00 to 09:00:11,
// while game time stays at 1.0.
TEST_F(ScriptRunnerTest, PauseStopsGameTimeWhileTheDeviceClockGoesOn) {
    ASSERT_EQ(Run("frames 60\npause\nwait 10\n"), ScriptRunner::EXIT_OK) << err.str();
    EXPECT_TRUE(runtime().IsPaused());
    const double pausedAt = runtime().Time();
    EXPECT_NEAR(pausedAt, 1.0, 1e-9);
    // Taken while paused, so the difference read at the end counts the updates since the resume.
    const int updates = watcher->updates;
    EXPECT_EQ(host.Clock().LocalTimeText(), "2026/12/01 09:00:11");

    // A paused game cannot take the click, so the step fails with that reason instead of waiting.
    EXPECT_EQ(Run("press UI/btn\n"), ScriptRunner::EXIT_STEP_FAILED);
    EXPECT_NE(err.str().find("paused"), std::string::npos);

    ASSERT_EQ(Run("resume\nwait 1\n"), ScriptRunner::EXIT_OK);
    EXPECT_FALSE(runtime().IsPaused());
    // resume and wait 1 give 61 frames together, one more than wait 1 alone, so game time grows by
    // 61/60 of a second.
    EXPECT_NEAR(runtime().Time(), pausedAt + 61.0 / 60.0, 1e-9);
    EXPECT_EQ(watcher->updates, updates + 61);
}

// 23:59:30 plus 45 seconds crosses midnight to 00:00:15 on the 25th; taking away 86400 seconds,
// one day, leads back to the 24th at the same time.
TEST_F(ScriptRunnerTest, ClockIsSetAndMovedAndShowsInTheDump) {
    ASSERT_EQ(Run("clock \"2026/12/24 23:59:30\"\nclock +45\n"), ScriptRunner::EXIT_OK) << err.str();
    EXPECT_EQ(host.Clock().LocalTimeText(), "2026/12/25 00:00:15");
    ASSERT_EQ(Run("clock -86400\ndump\n"), ScriptRunner::EXIT_OK);
    // A dump without a file name goes to the output stream. It has to be the sole text there, or
    // the JSON would not parse.
    EXPECT_EQ(nlohmann::json::parse(out.str())["deviceClock"], "2026/12/24 00:00:15");
}

// Each set names its type, and get prints the value with the type it was stored under. A missing
// key is reported but is no failure, so the run still ends with EXIT_OK.
TEST_F(ScriptRunnerTest, PrefSetStoresTheTypedValueFlushesAndPrefGetPrintsIt) {
    ASSERT_EQ(
        Run("pref set Teddy double 1500.25\n"
            "pref set Mana int -3\n"
            "pref set Buff float 0.1\n"
            "pref set Sound bool false\n"
            "pref set Name string \"Rudy R\"\n"
            "pref get Teddy\npref get Mana\npref get Buff\npref get Sound\npref get Name\npref get Gone\n"),
        ScriptRunner::EXIT_OK)
        << err.str();
    EXPECT_EQ(prefs.GetDouble("Teddy"), 1500.25);
    EXPECT_EQ(prefs.GetInt("Mana"), -3);
    EXPECT_EQ(prefs.GetFloat("Buff"), 0.1f);
    // The fallback is true, so a key that was never stored would fail here instead of looking like
    // the stored false.
    EXPECT_FALSE(prefs.GetBool("Sound", true));
    EXPECT_EQ(prefs.GetString("Name"), "Rudy R");
    // One flush for each of the five sets and none for the gets, so a value is written out as soon
    // as its step has run.
    EXPECT_EQ(prefs.FlushCount(), 5);
    // The float is printed as 0.1, not with the extra digits it would show when widened to a
    // double.
    EXPECT_EQ(out.str(),
              "Teddy = 1500.25 (double)\n"
              "Mana = -3 (int)\n"
              "Buff = 0.1 (float)\n"
              "Sound = false (bool)\n"
              "Name = Rudy R (string)\n"
              "Gone is not set\n");
}

// A failed write has to fail the step, since a script that went on would rely on a value that was
// not saved. The second part takes the store away, after which even reading fails.
TEST_F(ScriptRunnerTest, PrefStepsFailWithoutAStoreOrWhenItCannotWrite) {
    prefs.SetFailFlushes(true);
    EXPECT_EQ(Run("pref set K int 1\n"), ScriptRunner::EXIT_STEP_FAILED);
    EXPECT_NE(err.str().find("could not write K"), std::string::npos) << err.str();
    runner.SetPreferences(nullptr);
    EXPECT_EQ(Run("pref get K\n"), ScriptRunner::EXIT_STEP_FAILED);
    EXPECT_NE(err.str().find("no preferences store"), std::string::npos) << err.str();
}

// ordered_json keeps keys in the order they were written, whereas plain nlohmann::json sorts them
// by name, so the order could not be checked with that.
TEST_F(ScriptRunnerTest, DumpWritesFrameTimeClockAndTheGameInThatOrder) {
    TempDir dir;
    // Called for the dump, and its result is placed under the key game.
    runner.SetGameState([] { return nlohmann::ordered_json{{"teddy", 12.5}}; });
    const std::string file = (dir.Path() / "state.json").string();
    ASSERT_EQ(Run("frames 30\ndump \"" + file + "\"\n"), ScriptRunner::EXIT_OK) << err.str();
    std::ifstream in(file);
    const nlohmann::ordered_json dump = nlohmann::ordered_json::parse(in);
    std::vector<std::string> keys;
    for (const auto& [key, value] : dump.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"frame", "time", "deviceClock", "game"}));
    EXPECT_EQ(dump["frame"], 30);
    EXPECT_DOUBLE_EQ(dump["time"].get<double>(), 0.5);
    // Half a second has passed in 30 frames, but the clock text shows whole seconds and still
    // reads 09:00:00.
    EXPECT_EQ(dump["deviceClock"], "2026/12/01 09:00:00");
    EXPECT_EQ(dump["game"]["teddy"], 12.5);
    // The dump goes either to the file or to the output, not to both.
    EXPECT_TRUE(out.str().empty());

    // The directories no and such do not exist, and the dump does not create them.
    EXPECT_EQ(Run("dump \"" + (dir.Path() / "no" / "such" / "dir.json").string() + "\"\n"),
              ScriptRunner::EXIT_STEP_FAILED);
    EXPECT_NE(err.str().find("cannot write the dump"), std::string::npos);
}

// quit ends the run as a success. The steps after it would show: frames 100 would raise the frame
// count, and the expect would fail. The one frame counted belongs to quit.
TEST_F(ScriptRunnerTest, QuitNotifiesTheGameAndEndsTheRun) {
    EXPECT_EQ(Run("quit\nframes 100\nexpect UI/txt text == never\n"), ScriptRunner::EXIT_OK) << err.str();
    EXPECT_TRUE(runner.QuitRequested());
    EXPECT_TRUE(runtime().QuitRequested());
    EXPECT_EQ(runtime().FrameCount(), 1u);
}

// The finger begins and ends inside the button, which spans x 540..740 and y 50..150, so the move
// from 600 100 to 700 120 still makes a click.
TEST_F(ScriptRunnerTest, TouchesFollowTheirFingerAndReachButtons) {
    ASSERT_EQ(Run("touch 1 began 600 100\n"
                  "touch 1 stationary 600 100\n"
                  "touch 1 moved 700 120\n"
                  "touch 1 ended 700 120\n"),
              ScriptRunner::EXIT_OK)
        << err.str();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(runtime().FrameCount(), 4u) << "each touch step runs the one frame that shows its phase";

    // The first touch leaves finger 0 down at 1 1, and the lines below depend on that even though
    // they are separate runs.
    EXPECT_EQ(Run("touch 0 began 1 1\ntouch 0 began 1 1\n"), ScriptRunner::EXIT_STEP_FAILED);
    EXPECT_NE(err.str().find("t.jws:2: finger 0 is already down"), std::string::npos) << err.str();
    // A stationary finger has to stay where it is, and 5 5 is not where finger 0 went down.
    EXPECT_EQ(Run("touch 0 stationary 5 5\n"), ScriptRunner::EXIT_STEP_FAILED);
    EXPECT_EQ(Run("tap 1 1\n"), ScriptRunner::EXIT_STEP_FAILED) << "finger 0 is still held by the touch";
}

// The two frames after the key would add to backKeys if the key stayed down, so a count of 1 means
// it was seen in a single frame.
TEST_F(ScriptRunnerTest, BackKeyAndNetworkReachTheGame) {
    ASSERT_EQ(Run("key back\nframes 2\nnet off\n"), ScriptRunner::EXIT_OK);
    EXPECT_EQ(watcher->backKeys, 1);
    EXPECT_FALSE(runtime().GetPlatform().internetReachable);
    ASSERT_EQ(Run("net on\n"), ScriptRunner::EXIT_OK);
    EXPECT_TRUE(runtime().GetPlatform().internetReachable);
}

// An added command has two parts: a check used while parsing, and an action used while running
// that returns false to fail its step.
TEST_F(ScriptRunnerTest, AppCommandsRunInAFrameAndTheirFailureStopsTheRun) {
    std::vector<std::string> ran;
    bool inFrame = false;
    ASSERT_TRUE(runner.RegisterCommand(
        "debug", [](const std::vector<std::string>& args) { return args.size() == 1 ? "" : "one word"; },
        [&](const std::vector<std::string>& args, std::string& error) {
            ran.push_back(args[0]);
            inFrame = runtime().InFrame();
            // Set on success too: "debug go" returns true with this text in place and the run goes
            // on, so the return value decides and not the text.
            error = "refused";
            return args[0] != "fail";
        }));
    // A name already added and the name of a built-in command are both refused, even with a usable
    // action.
    EXPECT_FALSE(runner.RegisterCommand("debug", {}, [](auto&, auto&) { return true; }));
    EXPECT_FALSE(runner.RegisterCommand("tap", {}, [](auto&, auto&) { return true; }));

    // Two words fail the check, so the script is invalid and the action is not called.
    EXPECT_EQ(Run("debug a b\n"), ScriptRunner::EXIT_INVALID_SCRIPT);
    EXPECT_NE(err.str().find("t.jws:1: one word"), std::string::npos) << err.str();
    EXPECT_TRUE(ran.empty());

    // The third line must not run after the second has failed, so ran holds two entries.
    EXPECT_EQ(Run("debug go\ndebug fail\ndebug never\n"), ScriptRunner::EXIT_STEP_FAILED);
    EXPECT_EQ(ran, (std::vector<std::string>{"go", "fail"}));
    EXPECT_TRUE(inFrame);
    EXPECT_NE(err.str().find("t.jws:2: debug: refused"), std::string::npos) << err.str();
}

// What a game built by the start callback finds when it starts.
struct StartSeen {
    int starts = 0;
    uint64_t frame = 0;
    // This and the next field begin with values the test does not expect, so a callback that
    // failed to fill them would be noticed.
    bool net = true;
    services::eWebTimeResult answer = services::eWebTimeResult::Ok;
    std::string webClock;
    bool prefSet = false;
};

TEST_F(ScriptRunnerTest, NetAndTheTimeEndpointGivenBeforeTheFirstFrameHoldWhenTheGameStarts) {
    StartSeen seen;
    const auto start = [&] {
        ++seen.starts;
        seen.frame = runtime().FrameCount();
        seen.net = runtime().GetPlatform().internetReachable;
        seen.answer = host.WebTime().Answer();
        // Rounded down to whole seconds, the unit of the expected text.
        seen.webClock =
            engine::FormatClockText(std::chrono::floor<std::chrono::seconds>(host.WebTime().Now()));
        seen.prefSet = prefs.HasKey("K");
    };
    const std::string text =
        "webtime error\n"
        "pref set K int 1\n"
        "net off\n"
        "webclock \"2027/01/02 03:04:05\"\n"
        "frames 1\n"
        "net on\n"
        "webtime bad-date\n";
    ASSERT_EQ(runner.Run(runner.Parse(text, "t.jws"), host, start), ScriptRunner::EXIT_OK) << err.str();
    EXPECT_EQ(seen.starts, 1);
    EXPECT_EQ(seen.frame, 0u);
    EXPECT_FALSE(seen.net);
    EXPECT_EQ(seen.answer, services::eWebTimeResult::ConnectionError);
    EXPECT_EQ(seen.webClock, "2027/01/02 03:04:05");
    EXPECT_FALSE(seen.prefSet) << "other leading steps keep their place after the start";
    // Steps after the first frame run in their order, once each.
    EXPECT_TRUE(runtime().GetPlatform().internetReachable);
    // The later step replaced the answer seen at the start. Had it been applied ahead of time, the
    // callback would have recorded BadDate.
    EXPECT_EQ(host.WebTime().Answer(), services::eWebTimeResult::BadDate);
    EXPECT_EQ(prefs.GetInt("K", 0), 1);
    EXPECT_EQ(runtime().FrameCount(), 1u);
}

// The same rule for advertisements: load-fail comes before the first frame and is in place at the
// start, while ready comes after it and changes the mode later.
TEST_F(ScriptRunnerTest,
       AdsStepsBeforeTheFirstFrameSetTheNetworkUpBeforeTheStartAndLaterOnesActOnTheShownOne) {
    headless::eAdsMode atStart = headless::eAdsMode::Ready;
    const auto start = [&] { atStart = host.RewardedAds().Mode(); };
    EXPECT_EQ(runner.Run(runner.Parse("ads load-fail\nframes 1\nads ready\n", "t.jws"), host, start),
              ScriptRunner::EXIT_OK)
        << err.str();
    EXPECT_EQ(atStart, headless::eAdsMode::LoadFail);
    EXPECT_EQ(host.RewardedAds().Mode(), headless::eAdsMode::Ready);

    for (const char* action : {"ads watch\n", "ads close\n"}) {
        // Clears the text of the round before, which would otherwise satisfy the search below.
        err.str("");
        EXPECT_EQ(runner.Run(runner.Parse(std::string("frames 1\n") + action, "t.jws"), host, start),
                  ScriptRunner::EXIT_STEP_FAILED);
        EXPECT_NE(err.str().find("t.jws:2: no advertisement is showing"), std::string::npos) << err.str();
    }
}

// A host that asks the real time endpoint: it keeps the script host's defaults for webclock and webtime.
class RealEndpointHost final : public script::ScriptHost {
public:
    // Each override forwards to the inner host, so frames and the device clock work as usual. What
    // is not overridden comes from ScriptHost, and the two tests below check those refusals.
    engine::Runtime& GetRuntime() override { return _inner.GetRuntime(); }
    void RunFrames(int count) override { _inner.RunFrames(count); }
    double FrameTime() const override { return _inner.FrameTime(); }
    bool SetDeviceClock(const std::string& t, std::string& e) override { return _inner.SetDeviceClock(t, e); }
    bool AdvanceDeviceClock(double s, std::string& e) override { return _inner.AdvanceDeviceClock(s, e); }
    bool Screenshot(const std::string& p, std::string& e) override { return _inner.Screenshot(p, e); }

private:
    HeadlessHost _inner;
};

TEST_F(ScriptRunnerTest, ATimeEndpointStepTheHostCannotTakeStopsTheRunBeforeTheGameStarts) {
    RealEndpointHost realHost;
    int starts = 0;
    const auto start = [&] { ++starts; };
    EXPECT_EQ(runner.Run(runner.Parse("net off\nwebtime error\nframes 1\n", "t.jws"), realHost, start),
              ScriptRunner::EXIT_STEP_FAILED);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(realHost.GetRuntime().FrameCount(), 0u);
    EXPECT_NE(err.str().find("t.jws:2: this host asks the real time endpoint"), std::string::npos)
        << err.str();
}

// ads ready stands before the first frame, so this refusal too comes from a leading step, reported
// with its own line number.
TEST_F(ScriptRunnerTest, TheWindowRefusesAdsSteps) {
    RealEndpointHost realHost;
    EXPECT_EQ(runner.Run(runner.Parse("ads ready\nframes 1\n", "t.jws"), realHost, [] {}),
              ScriptRunner::EXIT_STEP_FAILED);
    EXPECT_NE(err.str().find("t.jws:1: the window shows its advertisements on the screen"), std::string::npos)
        << err.str();
}

}  // namespace
