/*
 * Turns the text of an automation script into a list of checked steps, and later turns one
 * recorded line back into a full step. Parse walks the text line by line, and Step repeats the
 * work for a single line just before it runs; both go through Tokenize and ParseLine, so checking
 * and running follow the same grammar. ParseLine picks a parser by the first word, from the
 * built-in table first and then from the registered extensions. Every command parser returns an
 * empty string for success or a message for the script's writer, and may leave the step half
 * filled when it fails.
 */
#include "platform/script/ScriptParser.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <span>

#include "platform/engine/ClockText.h"

namespace script {

namespace {

using Words = std::span<const std::string>;
using Parse = std::string (*)(Words args, ScriptStep& step);

// Longer waits than this are a typo, and their frame count would not fit a counter.
constexpr double MAX_SECONDS = 1e8;

// Accepts the word only if the whole of it is a number: "1.5x" stops at the x, so ptr is not the
// end and it is refused. from_chars also reads "inf" and "nan", which isfinite turns away, so
// callers can range-check the value with plain comparisons.
bool ToDouble(const std::string& word, double& value) {
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    return ec == std::errc{} && ptr == end && std::isfinite(value);
}

// A sign other than '-', a fraction or a value outside int fails: "+5", "3.0" and "2147483648" are
// all refused, the last with an out-of-range error instead of wrapping.
bool ToInt(const std::string& word, int& value) {
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    return ec == std::errc{} && ptr == end;
}

bool ToFloat(const std::string& word) {
    float value = 0.0f;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    return ec == std::errc{} && ptr == end && std::isfinite(value);
}

std::string Count(Words args, size_t expected, const char* usage) {
    return args.size() == expected ? "" : std::string("usage: ") + usage;
}

// Only the form of the numbers is checked, not whether the point lies on the screen, as the parser
// knows no screen size.
std::string ParsePoint(const std::string& x, const std::string& y, ScriptStep& step) {
    double px = 0.0;
    double py = 0.0;
    if (!ToDouble(x, px) || !ToDouble(y, py)) {
        return "X and Y must be numbers (screen pixels from the top left)";
    }
    step.point = {static_cast<float>(px), static_cast<float>(py)};
    return "";
}

std::string ParseWait(Words args, ScriptStep& step) {
    if (auto e = Count(args, 1, "wait SECONDS"); !e.empty()) {
        return e;
    }
    // Both limits are allowed. The value goes straight into the step even when it is then refused,
    // which does no harm because an error makes the callers drop the step.
    if (!ToDouble(args[0], step.seconds) || step.seconds < 0.0 || step.seconds > MAX_SECONDS) {
        return "SECONDS must be a number from 0 to 100000000";
    }
    return "";
}

std::string ParseFrames(Words args, ScriptStep& step) {
    if (auto e = Count(args, 1, "frames N"); !e.empty()) {
        return e;
    }
    if (!ToInt(args[0], step.count) || step.count < 0) {
        return "N must be a whole number of frames, 0 or more";
    }
    return "";
}

// The finger is left at the step's default, 0.
std::string ParseTap(Words args, ScriptStep& step) {
    if (auto e = Count(args, 2, "tap X Y"); !e.empty()) {
        return e;
    }
    return ParsePoint(args[0], args[1], step);
}

std::string ParseTouch(Words args, ScriptStep& step) {
    if (auto e = Count(args, 4, "touch ID began|moved|stationary|ended X Y"); !e.empty()) {
        return e;
    }
    if (!ToInt(args[0], step.fingerId) || step.fingerId < 0) {
        return "ID must be a finger number, 0 or more";
    }
    static const std::map<std::string, engine::eTouchPhase, std::less<>> PHASES{
        {"began", engine::eTouchPhase::Began},
        {"moved", engine::eTouchPhase::Moved},
        {"stationary", engine::eTouchPhase::Stationary},
        {"ended", engine::eTouchPhase::Ended}};
    const auto phase = PHASES.find(args[1]);
    if (phase == PHASES.end()) {
        return "the phase must be began, moved, stationary or ended, not '" + args[1] + "'";
    }
    step.phase = phase->second;
    return ParsePoint(args[2], args[3], step);
}

// Shared by press, down and up: ParseLine has already set which of them it is. Whether the object
// exists is not checked here.
std::string ParsePath(Words args, ScriptStep& step) {
    if (args.size() != 1 || args[0].empty()) {
        return "usage: press|down|up PATH (one object path, quoted if it has spaces)";
    }
    step.path = args[0];
    return "";
}

std::string ParseKey(Words args, ScriptStep& /*step*/) {
    if (args.size() != 1 || args[0] != "back") {
        return "usage: key back (the only key there is)";
    }
    return "";
}

std::string ParseNoArgs(Words args, ScriptStep& /*step*/) {
    return args.empty() ? "" : "this command takes no arguments";
}

// `clock` and `webclock` take the same argument: a local time to set, or seconds to move by.
std::string ParseTimeOrShift(Words args, ScriptStep& step, const char* name, eScriptCommand set,
                             eScriptCommand shift) {
    // A time written without quotes arrives as two words and ends here, hence the reminder in the
    // message.
    if (args.size() != 1) {
        return std::string("usage: ") + name + " \"yyyy/MM/dd HH:mm:ss\" or " + name +
               " +SECONDS (quote the time: it has a space)";
    }
    const std::string& arg = args[0];
    // The sign alone decides: "+90" and "-90" are shifts by 90 seconds either way, while "90" is
    // taken for a time. An empty argument also goes to the time check.
    if (!arg.empty() && (arg[0] == '+' || arg[0] == '-')) {
        // from_chars reads no leading '+'.
        if (!ToDouble(arg[0] == '+' ? arg.substr(1) : arg, step.seconds) ||
            std::abs(step.seconds) > MAX_SECONDS) {
            return std::string("the ") + name + " moves by +SECONDS or -SECONDS, a number up to 100000000";
        }
        // Replaces the command from the table, which lists only the setting form of these two
        // words.
        step.command = shift;
        return "";
    }
    if (!engine::ParseClockText(arg)) {
        return "not a valid time \"yyyy/MM/dd HH:mm:ss\": " + arg;
    }
    step.command = set;
    step.text = arg;
    return "";
}

std::string ParseClock(Words args, ScriptStep& step) {
    return ParseTimeOrShift(args, step, "clock", eScriptCommand::ClockSet, eScriptCommand::ClockAdvance);
}

std::string ParseWebClock(Words args, ScriptStep& step) {
    return ParseTimeOrShift(args, step, "webclock", eScriptCommand::WebClockSet,
                            eScriptCommand::WebClockAdvance);
}

std::string ParseWebTime(Words args, ScriptStep& step) {
    static const std::map<std::string, services::eWebTimeResult, std::less<>> ANSWERS{
        {"ok", services::eWebTimeResult::Ok},
        {"error", services::eWebTimeResult::ConnectionError},
        {"no-date", services::eWebTimeResult::NoDate},
        {"bad-date", services::eWebTimeResult::BadDate}};
    // A wrong number of words is treated as an unknown answer, so one usage message covers both.
    const auto answer = args.size() == 1 ? ANSWERS.find(args[0]) : ANSWERS.end();
    if (answer == ANSWERS.end()) {
        return "usage: webtime ok|error|no-date|bad-date";
    }
    step.webTime = answer->second;
    return "";
}

std::string ParseAds(Words args, ScriptStep& step) {
    static const std::map<std::string, eAdsAction, std::less<>> ACTIONS{
        {"ready", eAdsAction::Ready},        {"not-ready", eAdsAction::NotReady},
        {"load-fail", eAdsAction::LoadFail}, {"display-fail", eAdsAction::DisplayFail},
        {"watch", eAdsAction::Watch},        {"close", eAdsAction::Close}};
    const auto action = args.size() == 1 ? ACTIONS.find(args[0]) : ACTIONS.end();
    if (action == ACTIONS.end()) {
        return "usage: ads ready|not-ready|load-fail|display-fail|watch|close";
    }
    step.ads = action->second;
    return "";
}

std::string ParseNet(Words args, ScriptStep& step) {
    if (args.size() != 1 || (args[0] != "on" && args[0] != "off")) {
        return "usage: net on|off";
    }
    step.on = args[0] == "on";
    return "";
}

// Only checks that the value can be read as its type; the step keeps the text itself. A string
// accepts anything, even the empty text.
std::string CheckPrefValue(store::eValueType type, const std::string& value) {
    int asInt = 0;
    double asDouble = 0.0;
    switch (type) {
        case store::eValueType::Int:
            return ToInt(value, asInt) ? "" : "an int value must be a whole number that fits 32 bits";
        case store::eValueType::Float:
            return ToFloat(value) ? "" : "a float value must be a number that fits a float";
        case store::eValueType::Double:
            return ToDouble(value, asDouble) ? "" : "a double value must be a number";
        case store::eValueType::Bool:
            return value == "true" || value == "false" ? "" : "a bool value must be true or false";
        case store::eValueType::String:
            return "";
    }
    return "unknown type";
}

// The table can hold one command for `pref`, so both forms set their own here. A string value with
// spaces must be quoted, or the word count is no longer 4.
std::string ParsePref(Words args, ScriptStep& step) {
    constexpr const char* USAGE = "usage: pref get KEY or pref set KEY int|float|double|bool|string VALUE";
    if (args.size() == 2 && args[0] == "get") {
        step.command = eScriptCommand::PrefGet;
        step.key = args[1];
        return args[1].empty() ? "the key must not be empty" : "";
    }
    if (args.size() != 4 || args[0] != "set") {
        return USAGE;
    }
    static const std::map<std::string, store::eValueType, std::less<>> TYPES{
        {"int", store::eValueType::Int},
        {"float", store::eValueType::Float},
        {"double", store::eValueType::Double},
        {"bool", store::eValueType::Bool},
        {"string", store::eValueType::String}};
    const auto type = TYPES.find(args[2]);
    if (type == TYPES.end()) {
        return "the type must be int, float, double, bool or string, not '" + args[2] + "'";
    }
    if (args[1].empty()) {
        return "the key must not be empty";
    }
    step.command = eScriptCommand::PrefSet;
    step.key = args[1];
    step.valueType = type->second;
    step.text = args[3];
    return CheckPrefValue(step.valueType, step.text);
}

std::string ParseDump(Words args, ScriptStep& step) {
    if (args.size() > 1) {
        return "usage: dump [FILE]";
    }
    step.file = args.empty() ? "" : args[0];
    return "";
}

// Which comparisons a property allows. With both flags false it is compared as text.
struct PropertyRule {
    eExpectProperty property;
    bool numeric;  // compared as numbers: < and > apply, contains does not
    bool boolean;  // true or false: only == and !=
};

std::string ParseExpect(Words args, ScriptStep& step) {
    if (args.size() != 4) {
        return "usage: expect PATH text|active|effective|interactable|fill|value|sprite ==|!=|contains|<|> "
               "VALUE";
    }
    static const std::map<std::string, PropertyRule, std::less<>> PROPERTIES{
        {"text", {eExpectProperty::Text, false, false}},
        {"active", {eExpectProperty::Active, false, true}},
        {"effective", {eExpectProperty::Effective, false, true}},
        {"interactable", {eExpectProperty::Interactable, false, true}},
        {"fill", {eExpectProperty::Fill, true, false}},
        {"value", {eExpectProperty::Value, true, false}},
        {"sprite", {eExpectProperty::Sprite, false, false}}};
    static const std::map<std::string, eExpectOp, std::less<>> OPS{{"==", eExpectOp::Equal},
                                                                   {"!=", eExpectOp::NotEqual},
                                                                   {"contains", eExpectOp::Contains},
                                                                   {"<", eExpectOp::Less},
                                                                   {">", eExpectOp::Greater}};
    const auto property = PROPERTIES.find(args[1]);
    if (property == PROPERTIES.end()) {
        return "unknown property '" + args[1] +
               "' (text, active, effective, interactable, fill, value, sprite)";
    }
    const auto op = OPS.find(args[2]);
    if (op == OPS.end()) {
        return "unknown comparison '" + args[2] + "' (==, !=, contains, <, >)";
    }
    // Filled before the rules below are checked; a refused combination is reported by the returned
    // message, not by an untouched step.
    step.path = args[0];
    step.property = property->second.property;
    step.op = op->second;
    step.text = args[3];
    const bool ordered = step.op == eExpectOp::Less || step.op == eExpectOp::Greater;
    const PropertyRule& rule = property->second;
    // Leaves the function either way, so the checks further down deal only with numbers and texts.
    if (rule.boolean) {
        if (step.op != eExpectOp::Equal && step.op != eExpectOp::NotEqual) {
            return args[1] + " is true or false: compare it with == or !=";
        }
        return step.text == "true" || step.text == "false" ? "" : args[1] + " is compared with true or false";
    }
    if (rule.numeric && step.op == eExpectOp::Contains) {
        return args[1] + " is a number: compare it with ==, !=, < or >";
    }
    double number = 0.0;
    // A text property needs a number only for < and >: `text == abc` passes, `text < abc` does
    // not, and `fill == abc` fails because fill is always a number.
    if ((rule.numeric || ordered) && !ToDouble(step.text, number)) {
        return "'" + step.text + "' is not a number";
    }
    // Comes after the number check, so `sprite < 5` gets this message while `sprite < abc` is told
    // that abc is not a number.
    if (ordered && step.property == eExpectProperty::Sprite) {
        return "sprite is a name: compare it with ==, != or contains";
    }
    return "";
}

std::string ParseScreenshot(Words args, ScriptStep& step) {
    // The length test refuses a bare ".png"; "a.png" is the shortest name that passes. The ending
    // is matched with its case, so "a.PNG" fails.
    if (args.size() != 1 || args[0].size() <= 4 || !args[0].ends_with(".png")) {
        return "usage: screenshot FILE.png";
    }
    step.file = args[0];
    return "";
}

// The command is what ParseLine puts in the step before it calls the parser, which may replace it.
struct BuiltIn {
    std::string_view name;
    eScriptCommand command;
    Parse parse;
};

// A word added here is reserved: AddExtension refuses it, and ParseLine looks here before the
// extensions. ClockAdvance, WebClockAdvance and PrefSet have no row because the parsers of clock,
// webclock and pref choose them.
constexpr BuiltIn BUILT_INS[] = {
    {"wait", eScriptCommand::Wait, ParseWait},
    {"frames", eScriptCommand::Frames, ParseFrames},
    {"tap", eScriptCommand::Tap, ParseTap},
    {"touch", eScriptCommand::Touch, ParseTouch},
    {"press", eScriptCommand::Press, ParsePath},
    {"down", eScriptCommand::Down, ParsePath},
    {"up", eScriptCommand::Up, ParsePath},
    {"key", eScriptCommand::KeyBack, ParseKey},
    {"pause", eScriptCommand::Pause, ParseNoArgs},
    {"resume", eScriptCommand::Resume, ParseNoArgs},
    {"quit", eScriptCommand::Quit, ParseNoArgs},
    {"clock", eScriptCommand::ClockSet, ParseClock},
    {"net", eScriptCommand::Net, ParseNet},
    {"pref", eScriptCommand::PrefGet, ParsePref},
    {"dump", eScriptCommand::Dump, ParseDump},
    {"expect", eScriptCommand::Expect, ParseExpect},
    {"screenshot", eScriptCommand::Screenshot, ParseScreenshot},
    {"webclock", eScriptCommand::WebClockSet, ParseWebClock},
    {"webtime", eScriptCommand::WebTime, ParseWebTime},
    {"ads", eScriptCommand::Ads, ParseAds},
};

// The pointer is into the constant table, so it stays valid; null means that the word is not built
// in.
const BuiltIn* FindBuiltIn(std::string_view name) {
    for (const BuiltIn& b : BUILT_INS) {
        if (b.name == name) {
            return &b;
        }
    }
    return nullptr;
}

}  // namespace

bool ScriptParser::IsBuiltIn(std::string_view name) {
    return FindBuiltIn(name) != nullptr;
}

// False leaves the earlier registration in place. An extension must be added before Parse, or its
// lines are reported as unknown commands, and Step needs it too. The validator may be empty: then
// any arguments pass.
bool ScriptParser::AddExtension(std::string name, Validator validate) {
    if (name.empty() || IsBuiltIn(name) || _extensions.contains(name)) {
        return false;
    }
    _extensions.emplace(std::move(name), std::move(validate));
    return true;
}

// Does not stop at a bad line, so one pass reports the errors of the whole script, at most one for
// each line.
Script ScriptParser::Parse(std::string_view text, std::string fileName) const {
    Script script;
    script.fileName = std::move(fileName);
    // Editors on some systems start a UTF-8 file with a byte-order mark; it is no part of the first line.
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    // Removed before the text is stored and before any offset is taken, so the offsets fit the
    // stored text.
    if (text.starts_with(BYTE_ORDER_MARK)) {
        text.remove_prefix(BYTE_ORDER_MARK.size());
    }
    if (text.size() > std::numeric_limits<uint32_t>::max()) {
        script.errors.push_back({0, "the script is larger than 4 GB"});
        return script;
    }
    script.text = std::string(text);
    int lineNumber = 0;
    size_t start = 0;
    std::vector<std::string> words;
    while (start < text.size()) {
        // The last line may lack a newline: find then gives npos, which min turns into the text's
        // size. A newline at the very end starts no further line.
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        const size_t offset = start;
        start = end + 1;
        ++lineNumber;
        // With Windows line ends the '\r' would otherwise stick to the last word, and "wait 1\r"
        // would fail as a number. Only the end moves, so the offset stays right.
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        // Tokenize only appends, so words from the line before, or from one that failed halfway,
        // must go first.
        words.clear();
        std::string error;
        if (!Tokenize(line, words, error)) {
            script.errors.push_back({lineNumber, error});
            continue;
        }
        // Blank and comment lines give no step but have been counted, so reported numbers match an
        // editor's.
        if (words.empty()) {
            continue;
        }
        ScriptStep step;
        error = ParseLine(words, step, true);
        if (error.empty()) {
            script.steps.push_back({static_cast<uint32_t>(offset), static_cast<uint32_t>(line.size()),
                                    lineNumber, step.command});
        } else {
            script.errors.push_back({lineNumber, error});
        }
    }
    return script;
}

// The script should come from Parse with the same extensions registered. An index past the last
// step makes at() throw std::out_of_range.
bool ScriptParser::Step(const Script& script, size_t index, ScriptStep& step, std::string& error) const {
    const StepLine& at = script.steps.at(index);
    const std::string_view line = script.Line(at);
    std::vector<std::string> words;
    // Clears what an earlier step left, so the caller can reuse one object.
    step = ScriptStep{};
    step.line = at.line;
    step.source = std::string(line);
    if (!Tokenize(line, words, error)) {
        return false;
    }
    // The extension's validator is skipped, as Parse has already run it. On success the assignment
    // also empties any old message in `error`.
    error = words.empty() ? "not a step" : ParseLine(words, step, false);
    return error.empty();
}

// Needs at least one word; both callers check that first.
std::string ScriptParser::ParseLine(const std::vector<std::string>& words, ScriptStep& step,
                                    bool validate) const {
    const std::string& name = words[0];
    // A view into `words`, not a copy; for a command without arguments it is empty.
    const Words args(words.data() + 1, words.size() - 1);
    if (const BuiltIn* builtIn = FindBuiltIn(name)) {
        step.command = builtIn->command;
        return builtIn->parse(args, step);
    }
    const auto extension = _extensions.find(name);
    if (extension == _extensions.end()) {
        return "unknown command '" + name + "'";
    }
    step.command = eScriptCommand::Extension;
    step.name = name;
    // Copied, because the step outlives the words that `args` looks into.
    step.args.assign(args.begin(), args.end());
    return validate && extension->second ? extension->second(step.args) : "";
}

// Appends the words of one line. `error` is written only when the result is false, and words found
// before the fault stay in the list.
bool ScriptParser::Tokenize(std::string_view line, std::vector<std::string>& words, std::string& error) {
    size_t i = 0;
    auto isSpace = [&](size_t at) { return line[at] == ' ' || line[at] == '\t'; };
    while (i < line.size()) {
        if (isSpace(i)) {
            ++i;
            continue;
        }
        // Reached only where a word would begin, so "Level#2" is one word while "frames 5 # five"
        // ends after the 5.
        if (line[i] == '#') {
            return true;
        }
        std::string word;
        // Without an opening quote nothing is special up to the next space or tab: a quote inside
        // the word is an ordinary character.
        if (line[i] != '"') {
            while (i < line.size() && !isSpace(i)) {
                word += line[i++];
            }
            words.push_back(std::move(word));
            continue;
        }
        ++i;
        bool closed = false;
        while (i < line.size() && !closed) {
            const char c = line[i++];
            if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                word += line[i++];
            } else if (c == '"') {
                closed = true;
            } else {
                word += c;
            }
        }
        if (!closed) {
            error = "unclosed quote";
            return false;
        }
        // Refuses "a"b instead of joining it or splitting it into two words; a comment right after
        // the quote needs a space too.
        if (i < line.size() && !isSpace(i)) {
            error = "a closing quote must be followed by a space";
            return false;
        }
        // Added even when empty, so "" counts as an argument, as in `pref set KEY string ""`.
        words.push_back(std::move(word));
    }
    return true;
}

}  // namespace script
