// A checked automation script: its text and where each step's line sits in it. A step becomes a
// `ScriptStep` again only when it runs, so a day-long script costs its text and a few bytes a step.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/Math.h"
#include "platform/services/WebTime.h"
#include "platform/store/Preferences.h"

namespace script {

enum class eScriptCommand {
    Wait,
    Frames,
    Tap,
    Touch,
    Press,
    Down,
    Up,
    KeyBack,
    Pause,
    Resume,
    Quit,
    ClockSet,
    ClockAdvance,
    Net,
    PrefGet,
    PrefSet,
    Dump,
    Expect,
    Screenshot,
    WebClockSet,
    WebClockAdvance,
    WebTime,
    Ads,
    Extension,
};

// What `ads` tells the headless advertisement network: how it behaves from now on, or what the player
// does with the advertisement on the screen.
enum class eAdsAction { Ready, NotReady, LoadFail, DisplayFail, Watch, Close };

enum class eExpectProperty { Text, Active, Effective, Interactable, Fill, Value, Sprite };
enum class eExpectOp { Equal, NotEqual, Contains, Less, Greater };

// Only the fields of the step's command are set.
struct ScriptStep {
    eScriptCommand command = eScriptCommand::Wait;
    int line = 0;
    double seconds = 0.0;  // wait, clock +/-, webclock +/-
    int count = 0;         // frames
    int fingerId = 0;      // touch (tap is finger 0)
    // tap, touch: script pixels, origin at the top left like a screenshot
    engine::Vec2 point;
    engine::eTouchPhase phase = engine::eTouchPhase::Began;
    std::string path;  // press, down, up, expect: an object path
    std::string key;   // pref
    store::eValueType valueType = store::eValueType::Int;
    std::string text;  // clock, webclock: the local time; pref set and expect: the value
    eExpectProperty property = eExpectProperty::Text;
    eExpectOp op = eExpectOp::Equal;
    bool on = false;                                                  // net
    services::eWebTimeResult webTime = services::eWebTimeResult::Ok;  // webtime
    eAdsAction ads = eAdsAction::Ready;                               // ads
    std::string file;               // dump (empty: standard output), screenshot
    std::string name;               // extension: the command word
    std::vector<std::string> args;  // extension: the words after it
    std::string source;             // the line as written, for messages
};

struct ScriptError {
    int line = 0;
    std::string reason;
};

// Where a checked step's line is in the script's text, and which command it is.
struct StepLine {
    uint32_t offset = 0;
    uint32_t length = 0;
    int line = 0;
    eScriptCommand command = eScriptCommand::Wait;
};

struct Script {
    std::string fileName;
    std::string text;  // without a leading byte-order mark
    std::vector<StepLine> steps;
    std::vector<ScriptError> errors;  // a script with errors is never run

    bool Ok() const { return errors.empty(); }
    // The step's line as written, for messages.
    std::string_view Line(const StepLine& step) const {
        return std::string_view(text).substr(step.offset, step.length);
    }
};

}  // namespace script
