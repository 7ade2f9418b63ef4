/*
 * Carries out a parsed script on a host, one step at a time, and turns the result into an exit
 * code. Run refuses a script with errors, performs the leading set-up steps, starts the game and
 * then goes through the rest in order. RunStep has the parser read each step again from its line,
 * and Perform picks the method that does it. Steps that act on the game hand over input or post
 * work to the main queue and then run frames, because the game reacts only inside a frame. A
 * failing step returns false with a reason, which is printed with file and line and ends the run.
 * The host pointer is set only during Run, while the held fingers and the quit flag carry over
 * from step to step.
 */
#include "platform/script/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <ostream>

#include "platform/engine/Button.h"
#include "platform/engine/ClockText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/InputFile.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Slider.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Text.h"
#include "platform/script/ScriptHost.h"
#include "platform/store/Preferences.h"
#include "platform/store/PrefsValue.h"

namespace script {

namespace {

// Plain to_chars writes the shortest text that reads back as the same value of type T. A float
// must therefore stay a float: 0.3f gives "0.3", but widened to double first it would give
// "0.30000001192092896". The buffer has ample room for that form of a float or double.
template <class T>
std::string NumberText(T value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string BoolText(bool value) {
    return value ? "true" : "false";
}

// The type has to be the one the store reports for the key, since it picks the getter. PrefGet
// passes the result of StoredType.
std::string PrefText(const store::Preferences& prefs, std::string_view key, store::eValueType type) {
    switch (type) {
        case store::eValueType::Int:
            return std::to_string(prefs.GetInt(key));
        case store::eValueType::Float:
            return NumberText(prefs.GetFloat(key));
        case store::eValueType::Double:
            return NumberText(prefs.GetDouble(key));
        case store::eValueType::Bool:
            return BoolText(prefs.GetBool(key));
        case store::eValueType::String:
            return prefs.GetString(key);
    }
    return {};
}

// The enum value is the index, so the names must stand in the order of eExpectProperty. A property
// added there without a name at the same place would print the wrong word or read past the array.
const char* PropertyName(eExpectProperty property) {
    constexpr const char* NAMES[] = {"text", "active", "effective", "interactable",
                                     "fill", "value",  "sprite"};
    return NAMES[static_cast<int>(property)];
}

// Indexed by the enum value too, so the order must follow eExpectOp.
const char* OpName(eExpectOp op) {
    constexpr const char* NAMES[] = {"==", "!=", "contains", "<", ">"};
    return NAMES[static_cast<int>(op)];
}

// Dumping the text as a JSON string adds the quotes and escapes line breaks, so a failure message
// stays on one line. The replace handler puts a substitute character for invalid UTF-8, where the
// default would throw.
std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The whole text must be a number: "5x" fails because parsing stops at the x, and an empty text, a
// leading space or a leading "+" fails as well. The format does not depend on the locale.
bool ParseNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc{} && ptr == end;
}

// Reports no failure: text that does not parse leaves the value at zero. Use it only on text that
// was checked before, as PrefSet does.
template <class T>
T ParseAs(const std::string& text) {
    T value{};
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Numbers on screen went through single precision; a tolerance keeps "0.3" equal to 0.3f.
bool NearlyEqual(double a, double b) {
    // The tolerance is 0.00001 while b is at most 1 in size and grows with b above that: for b =
    // 200 it is 0.002. Expect passes the script's number as b, so the allowed difference depends
    // on the expected value.
    return std::abs(a - b) <= 1e-5 * std::max(1.0, std::abs(b));
}

}  // namespace

// Both streams are kept as references and must outlive the runner.
ScriptRunner::ScriptRunner(std::ostream& out, std::ostream& err) : _out(out), _err(err) {}

// The handler is tested first, so the parser never learns a name that has nothing to run. The name
// goes to the parser as a copy because it is still needed as the key in _handlers. Both tables
// thus hold the same names, which RunExtension relies on.
bool ScriptRunner::RegisterCommand(std::string name, ScriptParser::Validator validate, Handler run) {
    if (!run || !_parser.AddExtension(name, std::move(validate))) {
        return false;
    }
    _handlers.emplace(std::move(name), std::move(run));
    return true;
}

Script ScriptRunner::Parse(std::string_view text, const std::string& fileName) const {
    return _parser.Parse(text, fileName);
}

// A read failure is returned as a script with an error, so callers need no separate path for it:
// Check prints it and Run answers EXIT_INVALID_SCRIPT.
Script ScriptRunner::ParseFile(const std::filesystem::path& file) const {
    std::string error;
    const std::optional<std::string> text = engine::InputFile::Read(file, error);
    if (!text) {
        Script unreadable;
        unreadable.fileName = file.string();
        unreadable.errors.push_back({0, "cannot read the script: " + error});
        return unreadable;
    }
    return Parse(*text, file.string());
}

bool ScriptRunner::Check(const Script& script) const {
    for (const ScriptError& e : script.errors) {
        _err << script.fileName;
        if (e.line > 0) {
            _err << ":" << e.line;
        }
        _err << ": " << e.reason << "\n";
    }
    return script.Ok();
}

// For the steps net, pref set, wait, ads the first frame belongs to wait, so setUpEnd is 2. The
// first loop performs net, then the game starts, and the second loop performs pref set, wait and
// ads. The ads step stays in its place because it comes after a frame.
int ScriptRunner::Run(const Script& script, ScriptHost& host, const StartGame& startGame) {
    if (!Check(script)) {
        return EXIT_INVALID_SCRIPT;
    }
    // Perform and the step methods use _host without a check, so it must be set before the first
    // RunStep.
    _host = &host;
    const auto& steps = script.steps;
    const auto firstFrame = std::find_if(steps.begin(), steps.end(),
                                         [](const StepLine& step) { return RunsFrames(step.command); });
    // When no step runs a frame this equals the number of steps, and every set-up step in the
    // script goes ahead of the start.
    const size_t setUpEnd = static_cast<size_t>(firstFrame - steps.begin());
    bool ok = true;
    for (size_t i = 0; ok && i < setUpEnd; ++i) {
        if (SetsUpStart(steps[i].command)) {
            ok = RunStep(script, i);
        }
    }
    // A failed set-up step leaves the game unbuilt, and the second loop is skipped as well.
    if (ok && startGame) {
        startGame();
    }
    for (size_t i = 0; ok && !_quit && i < steps.size(); ++i) {
        // The set-up steps already ran before the game started.
        if (i >= setUpEnd || !SetsUpStart(steps[i].command)) {
            ok = RunStep(script, i);
        }
        // A quit the script did not ask for (a closed window, a signal) ends the run as `quit` does.
        if (host.GetRuntime().QuitRequested()) {
            // The result of the last step is kept, so a closed window gives EXIT_OK unless that
            // step itself failed.
            break;
        }
    }
    _host = nullptr;
    return ok ? EXIT_OK : EXIT_STEP_FAILED;
}

// Perform is reached only when the step could be read again. Both calls write their reason to the
// same string, so one message serves either failure.
bool ScriptRunner::RunStep(const Script& script, size_t index) {
    ScriptStep step;
    std::string error;
    if (_parser.Step(script, index, step, error) && Perform(step, error)) {
        return true;
    }
    _err << script.fileName << ":" << step.line << ": " << error << "\n";
    return false;
}

// Must agree with Perform: a command that calls RunFrames there belongs in the true group. If one
// were listed as false, Run could move later set-up steps ahead of it and change the order the
// script asked for. App commands count because RunExtension runs a frame for them.
bool ScriptRunner::RunsFrames(eScriptCommand command) {
    switch (command) {
        case eScriptCommand::Wait:
        case eScriptCommand::Frames:
        case eScriptCommand::Tap:
        case eScriptCommand::Touch:
        case eScriptCommand::Press:
        case eScriptCommand::Down:
        case eScriptCommand::Up:
        case eScriptCommand::KeyBack:
        case eScriptCommand::Pause:
        case eScriptCommand::Resume:
        case eScriptCommand::Quit:
        case eScriptCommand::Extension:
            return true;
        case eScriptCommand::ClockSet:
        case eScriptCommand::ClockAdvance:
        case eScriptCommand::Net:
        case eScriptCommand::PrefGet:
        case eScriptCommand::PrefSet:
        case eScriptCommand::Dump:
        case eScriptCommand::Expect:
        case eScriptCommand::Screenshot:
        case eScriptCommand::WebClockSet:
        case eScriptCommand::WebClockAdvance:
        case eScriptCommand::WebTime:
        case eScriptCommand::Ads:
            return false;
    }
    return false;
}

// Other commands written before the first frame, such as clock, pref or expect steps, wait until
// the game has started.
bool ScriptRunner::SetsUpStart(eScriptCommand command) {
    return command == eScriptCommand::Net || command == eScriptCommand::WebClockSet ||
           command == eScriptCommand::WebClockAdvance || command == eScriptCommand::WebTime ||
           command == eScriptCommand::Ads;
}

// On a screen 1080 high, script pixel (100, 80) becomes (100, 1000). The height is read at each
// step, so the same pixel gives another point after the screen changes size.
engine::Vec2 ScriptRunner::ToScreenPoint(engine::Vec2 scriptPixel, int screenHeight) {
    return {scriptPixel.x, static_cast<float>(screenHeight) - scriptPixel.y};
}

bool ScriptRunner::Perform(const ScriptStep& step, std::string& error) {
    engine::Runtime& runtime = _host->GetRuntime();
    switch (step.command) {
        case eScriptCommand::Wait:
            // The frame count is 64 bits wide but RunFrames takes an int, so long waits are split.
            // 3000000000 frames run as 2147483647 and then 852516353, after which the remainder is
            // negative and the loop ends. A count of zero runs nothing.
            for (int64_t left = FramesFor(step.seconds, _host->FrameTime()); left > 0; left -= INT32_MAX) {
                _host->RunFrames(static_cast<int>(std::min<int64_t>(left, INT32_MAX)));
            }
            return true;
        case eScriptCommand::Frames:
            _host->RunFrames(step.count);
            return true;
        case eScriptCommand::Tap:
            return Tap(step, error);
        case eScriptCommand::Touch:
            return Touch(step, error);
        case eScriptCommand::Press:
        case eScriptCommand::Down:
        case eScriptCommand::Up:
            return PressButton(step, error);
        case eScriptCommand::KeyBack:
            runtime.GetInput().PressBack();
            // The frame lets the game handle the key before the next step looks at the result.
            _host->RunFrames(1);
            return true;
        case eScriptCommand::Pause:
        case eScriptCommand::Resume:
            // The notification reaches the game at the start of a frame.
            runtime.SetPaused(step.command == eScriptCommand::Pause);
            _host->RunFrames(1);
            return true;
        case eScriptCommand::Quit:
            runtime.Quit();
            // The game gets one frame with the quit request before the run ends. After that _quit
            // stops the loop in Run and tells the host through QuitRequested.
            _host->RunFrames(1);
            _quit = true;
            return true;
        case eScriptCommand::ClockSet:
            return _host->SetDeviceClock(step.text, error);
        case eScriptCommand::ClockAdvance:
            return _host->AdvanceDeviceClock(step.seconds, error);
        case eScriptCommand::Net:
            // Set directly without a frame, so it is in place before startGame when the step comes
            // first.
            runtime.GetPlatform().internetReachable = step.on;
            return true;
        case eScriptCommand::PrefGet:
            return PrefGet(step, error);
        case eScriptCommand::PrefSet:
            return PrefSet(step, error);
        case eScriptCommand::Dump:
            return WriteDump(step, error);
        case eScriptCommand::Expect:
            return Expect(step, error);
        case eScriptCommand::Screenshot:
            return _host->Screenshot(step.file, error);
        case eScriptCommand::WebClockSet:
            return _host->SetWebClock(step.text, error);
        case eScriptCommand::WebClockAdvance:
            return _host->AdvanceWebClock(step.seconds, error);
        case eScriptCommand::WebTime:
            return _host->SetWebTimeAnswer(step.webTime, error);
        case eScriptCommand::Ads:
            return _host->Ads(step.ads, error);
        case eScriptCommand::Extension:
            return RunExtension(step, error);
    }
    error = "unknown step";
    return false;
}

// Finger down and finger up get a frame each, so the game sees the finger held before it sees it
// lifted. The finger is up again on return and is therefore not entered in _fingersDown.
bool ScriptRunner::Tap(const ScriptStep& step, std::string& error) {
    if (_fingersDown.contains(0)) {
        error = "tap uses finger 0, which a touch holds down";
        return false;
    }
    engine::Runtime& runtime = _host->GetRuntime();
    const engine::Vec2 point = ToScreenPoint(step.point, runtime.GetScreen().height);
    runtime.GetInput().TouchDown(0, point);
    _host->RunFrames(1);
    runtime.GetInput().TouchUp(0, point);
    _host->RunFrames(1);
    return true;
}

// _fingersDown records which fingers are down and enforces the order: began first, then any number
// of moved or stationary, then the end. A step that breaks it returns before the frame, so neither
// the input nor the game moves on.
bool ScriptRunner::Touch(const ScriptStep& step, std::string& error) {
    engine::Runtime& runtime = _host->GetRuntime();
    engine::Input& input = runtime.GetInput();
    const engine::Vec2 point = ToScreenPoint(step.point, runtime.GetScreen().height);
    const auto held = _fingersDown.find(step.fingerId);
    const std::string finger = "finger " + std::to_string(step.fingerId);
    if (step.phase == engine::eTouchPhase::Began) {
        if (held != _fingersDown.end()) {
            error = finger + " is already down";
            return false;
        }
        input.TouchDown(step.fingerId, point);
        _fingersDown[step.fingerId] = point;
    } else if (held == _fingersDown.end()) {
        error = finger + " is not down (touch it with began first)";
        return false;
    } else if (step.phase == engine::eTouchPhase::Moved) {
        input.TouchMove(step.fingerId, point);
        held->second = point;
    } else if (step.phase == engine::eTouchPhase::Stationary) {
        // Exact comparison works because both points come from ToScreenPoint: the same pixel at
        // the same screen height gives the same floats. No input call is needed for a finger that
        // rests.
        if (!(held->second == point)) {
            error = finger + " is elsewhere; a stationary finger stays where it is (use moved)";
            return false;
        }
    } else {
        // Any remaining phase lifts the finger, at the point this step names rather than the last
        // one recorded. The number can then begin a new touch.
        input.TouchUp(step.fingerId, point);
        _fingersDown.erase(held);
    }
    // Each accepted touch step lasts one frame, so stationary steps between began and the end
    // lengthen a hold frame by frame.
    _host->RunFrames(1);
    return true;
}

bool ScriptRunner::PressButton(const ScriptStep& step, std::string& error) {
    engine::Runtime& runtime = _host->GetRuntime();
    if (runtime.IsPaused()) {
        error = "the game is paused; nothing can be pressed until resume";
        return false;
    }
    // The press happens inside the next frame, where a player's click happens: a click that destroys its
    // own button or loads a scene must see the frame's deferred destruction and loading.
    std::string failure;
    // Tells a press that worked from one that never got its frame. The failure text is empty in
    // both cases, so without this flag a host that runs no frame would look like success.
    bool ran = false;
    runtime.MainQueue().Post([&] {
        ran = true;
        // The path is looked up inside the frame, so it finds the objects as they are then. The
        // checks run from the object to its button to its state, and the first obstacle becomes
        // the reason.
        engine::GameObject* object = runtime.Find(step.path);
        engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
        if (object == nullptr) {
            failure = "no object at " + step.path;
        } else if (button == nullptr) {
            failure = step.path + " has no button";
        } else if (!button->IsEffective()) {
            failure = step.path + " is not shown";
        } else if (!button->interactable) {
            failure = step.path + " is not interactable";
        } else if (step.command == eScriptCommand::Up) {
            // A button must be held for `up` and must not be held for `down` or `press`, so a
            // script cannot release twice or press a button it already holds.
            if (!button->IsPressed()) {
                failure = step.path + " is not held down";
            } else {
                button->PointerUp(0, true);
            }
        } else if (button->IsPressed()) {
            failure = step.path + " is already held down";
        } else {
            button->PointerDown(0);
            // `press` lets go within the same frame, while `down` leaves the button held until an
            // `up` step names it.
            if (step.command == eScriptCommand::Press) {
                button->PointerUp(0, true);
            }
        }
    });
    _host->RunFrames(1);
    if (!ran) {
        error = "the game ran no frame to press " + step.path + " in";
        return false;
    }
    error = failure;
    return failure.empty();
}

// The handler is looked up without a check. That holds because RunStep has just had this runner's
// own parser accept the step, and RegisterCommand gives every name known there a handler.
bool ScriptRunner::RunExtension(const ScriptStep& step, std::string& error) {
    // App commands run inside a frame too, so that what they change is seen as a player's action would be.
    const Handler& handler = _handlers.find(step.name)->second;
    bool ran = false;
    bool ok = false;
    _host->GetRuntime().MainQueue().Post([&] {
        ran = true;
        ok = handler(step.args, error);
    });
    _host->RunFrames(1);
    if (!ran) {
        error = "the game ran no frame";
    }
    // The handler writes its reason straight into error, and the command name is put in front:
    // "unknown item" from a command named debug becomes "debug: unknown item".
    if (!ran || !ok) {
        error = step.name + ": " + error;
        return false;
    }
    return true;
}

// A key that is not set is a valid answer and not a failure, so the run goes on. Only a missing
// store fails the step.
bool ScriptRunner::PrefGet(const ScriptStep& step, std::string& error) {
    if (_prefs == nullptr) {
        error = "no preferences store";
        return false;
    }
    const std::optional<store::eValueType> type = _prefs->StoredType(step.key);
    if (!type) {
        _out << step.key << " is not set\n";
        return true;
    }
    _out << step.key << " = " << PrefText(*_prefs, step.key, *type) << " (" << store::TypeName(*type)
         << ")\n";
    return true;
}

bool ScriptRunner::PrefSet(const ScriptStep& step, std::string& error) {
    if (_prefs == nullptr) {
        error = "no preferences store";
        return false;
    }
    // The parser has checked that the value reads as its type.
    const std::string& v = step.text;
    switch (step.valueType) {
        case store::eValueType::Int:
            _prefs->SetInt(step.key, ParseAs<int>(v));
            break;
        case store::eValueType::Float:
            _prefs->SetFloat(step.key, ParseAs<float>(v));
            break;
        case store::eValueType::Double:
            _prefs->SetDouble(step.key, ParseAs<double>(v));
            break;
        case store::eValueType::Bool:
            // Every text other than "true" is stored as false, so the parser has to refuse other
            // spellings beforehand.
            _prefs->SetBool(step.key, v == "true");
            break;
        case store::eValueType::String:
            _prefs->SetString(step.key, v);
            break;
    }
    // Flushed at once, so the value is there for a restart even if the game later stops without saving.
    if (!_prefs->Flush()) {
        error = "the preferences store could not write " + step.key;
        return false;
    }
    return true;
}

// Takes the host as a parameter instead of using _host, so it also works when no script is
// running. The ordered JSON type keeps the fields in the order they are added here, and without a
// state callback "game" is an empty object.
nlohmann::ordered_json ScriptRunner::Dump(ScriptHost& host) const {
    const engine::Runtime& runtime = host.GetRuntime();
    const engine::DeviceClock& clock = runtime.Clock();
    nlohmann::ordered_json dump;
    dump["frame"] = runtime.FrameCount();
    dump["time"] = runtime.Time();
    // Rounds down to whole seconds and adds the UTC offset to show local time: 10:15:30.7 with an
    // offset of two hours reads as 12:15:30.
    dump["deviceClock"] =
        engine::FormatClockText(std::chrono::floor<std::chrono::seconds>(clock.Now()) + clock.UtcOffset());
    dump["game"] = _gameState ? _gameState() : nlohmann::ordered_json::object();
    return dump;
}

// Invalid UTF-8 in the game's state is replaced instead of throwing, so it cannot break off the
// run. Without a file name the text goes to the output stream and is flushed, so a waiting reader
// gets it at once.
bool ScriptRunner::WriteDump(const ScriptStep& step, std::string& error) {
    const std::string text =
        Dump(*_host).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (step.file.empty()) {
        _out << text << std::flush;
        return true;
    }
    std::ofstream file(step.file, std::ios::binary | std::ios::trunc);
    file << text;
    // Closing writes out what is still buffered, so the stream is tested only afterwards. That one
    // test covers a failed open, write or close.
    file.close();
    if (!file) {
        error = "cannot write the dump to " + step.file;
        return false;
    }
    return true;
}

// Turns the property into text so that Expect can compare and report all of them alike. A missing
// component is an error and not an empty value, so a `!=` check cannot pass on an object that
// lacks it.
bool ScriptRunner::ReadProperty(const engine::GameObject& object, const ScriptStep& step, std::string& actual,
                                std::string& error) const {
    auto missing = [&](const char* component) {
        error = step.path + " has no " + component;
        return false;
    };
    switch (step.property) {
        case eExpectProperty::Text: {
            const auto* text = object.GetComponent<engine::Text>();
            if (text == nullptr) {
                return missing("text");
            }
            actual = text->GetText();
            return true;
        }
        case eExpectProperty::Active:
            actual = BoolText(object.ActiveSelf());
            return true;
        case eExpectProperty::Effective:
            actual = BoolText(object.ActiveInHierarchy());
            return true;
        case eExpectProperty::Interactable: {
            const auto* button = object.GetComponent<engine::Button>();
            if (button == nullptr) {
                return missing("button");
            }
            // This is the button's own flag. A button that is not shown can still read "true"
            // here, though PressButton would refuse it.
            actual = BoolText(button->interactable);
            return true;
        }
        case eExpectProperty::Fill: {
            const auto* image = object.GetComponent<engine::Image>();
            if (image == nullptr) {
                return missing("image");
            }
            actual = NumberText(image->fillAmount);
            return true;
        }
        case eExpectProperty::Value: {
            const auto* slider = object.GetComponent<engine::Slider>();
            if (slider == nullptr) {
                return missing("slider");
            }
            actual = NumberText(slider->Value());
            return true;
        }
        case eExpectProperty::Sprite:
            // An object with both an image and a sprite renderer reports the image's sprite.
            if (const auto* image = object.GetComponent<engine::Image>()) {
                actual = image->sprite;
                return true;
            }
            if (const auto* sprite = object.GetComponent<engine::SpriteRenderer>()) {
                actual = sprite->sprite;
                return true;
            }
            return missing("image or sprite");
    }
    return false;
}

// Runs no frame, so it judges the state the previous step left behind.
bool ScriptRunner::Expect(const ScriptStep& step, std::string& error) {
    const engine::GameObject* object = _host->GetRuntime().Find(step.path);
    if (object == nullptr) {
        error = "expect: no object at " + step.path;
        return false;
    }
    std::string actual;
    if (!ReadProperty(*object, step, actual, error)) {
        error = "expect: " + error;
        return false;
    }
    // Less and greater compare as numbers for every property: a text of "100" is greater than
    // "20", although it sorts before it as a string. Equality on a text stays literal, so "5" and
    // "5.0" differ there but match for fill or value.
    const bool numeric = step.property == eExpectProperty::Fill || step.property == eExpectProperty::Value ||
                         step.op == eExpectOp::Less || step.op == eExpectOp::Greater;
    double a = 0.0;
    double b = 0.0;
    bool held = false;
    if (numeric) {
        // If either side is not a number the expectation fails, even for `!=`. A text of "Score 7"
        // is thus not greater than 5.
        if (!ParseNumber(actual, a) || !ParseNumber(step.text, b)) {
            held = false;
        } else if (step.op == eExpectOp::Equal || step.op == eExpectOp::NotEqual) {
            // One comparison serves both operators: `==` holds within the tolerance and `!=` only
            // outside it. With 0.3 expected, 0.300001 counts as equal, so `!=` fails.
            held = NearlyEqual(a, b) == (step.op == eExpectOp::Equal);
        } else {
            // These are strict and use no tolerance, so equal numbers satisfy neither.
            held = step.op == eExpectOp::Less ? a < b : a > b;
        }
    } else if (step.op == eExpectOp::Contains) {
        held = actual.find(step.text) != std::string::npos;
    } else {
        held = (actual == step.text) == (step.op == eExpectOp::Equal);
    }
    if (!held) {
        // Shows both sides, as in: expect failed: Menu/Score text == "10", actual "9". The quotes
        // make stray spaces visible.
        error = "expect failed: " + step.path + " " + PropertyName(step.property) + " " + OpName(step.op) +
                " " + Quoted(step.text) + ", actual " + Quoted(actual);
    }
    return held;
}

}  // namespace script
