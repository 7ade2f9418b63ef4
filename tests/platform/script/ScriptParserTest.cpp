/*
 * Checks the script parser in two stages: Parse turns text into a Script of checked steps and
 * line-numbered errors, and Step reads one of those steps again to fill the ScriptStep used when
 * it runs. Two tables of one-line cases cover accepted lines with their field values, and refused
 * lines with a piece of the expected reason. The plain tests after them cover what a single line
 * cannot show: line counting over comments and blank lines, the byte order mark, and commands an
 * application adds with AddExtension. An added command belongs to the parser it was given to, so a
 * script using it must be stepped by a parser that knows it.
 */
#include "platform/script/ScriptParser.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using script::eExpectOp;
using script::eExpectProperty;
using script::eScriptCommand;
using script::Script;
using script::ScriptParser;
using script::ScriptStep;

// One accepted line. The shared test compares command, line number and source text, so check looks
// just at the fields this command fills; commands without arguments, such as pause, pass an empty
// check.
struct GoodLine {
    const char* line;
    eScriptCommand command;
    // Receives the step filled by Step, not the entry in Script::steps, so the values it sees are
    // those a running script would use.
    std::function<void(const ScriptStep&)> check;
};

class ScriptParserGoodLines : public ::testing::TestWithParam<GoodLine> {};

// The step a checked script's line becomes when it runs.
ScriptStep StepOf(const ScriptParser& parser, const Script& script, size_t index) {
    // A fresh step for each call, so no field can carry over from a step read earlier.
    ScriptStep step;
    std::string error;
    // EXPECT rather than ASSERT, because a fatal gtest assertion returns without a value and does
    // not compile in a function that returns a ScriptStep. After a failure the caller gets the
    // step as Step left it, with the error already reported.
    EXPECT_TRUE(parser.Step(script, index, step, error)) << error;
    return step;
}

// Runs a line through both stages and checks them against each other: the command and line number
// found by Parse must come out of Step unchanged. The same parser serves both calls, as Step needs
// the commands the script was parsed with.
TEST_P(ScriptParserGoodLines, BecomeTheirStep) {
    const GoodLine& good = GetParam();
    const ScriptParser parser;
    const Script script = parser.Parse(good.line, "t.jws");
    // The streamed text is evaluated just when the assertion fails, so errors.front() is not
    // called on the empty list of a good script.
    ASSERT_TRUE(script.Ok()) << good.line << ": " << script.errors.front().reason;
    // Fatal, because the next lines index steps[0]. One line must give exactly one step.
    ASSERT_EQ(script.steps.size(), 1u);
    EXPECT_EQ(script.steps[0].command, good.command);
    EXPECT_EQ(script.steps[0].line, 1);
    const ScriptStep step = StepOf(parser, script, 0);
    EXPECT_EQ(step.command, good.command);
    EXPECT_EQ(step.line, 1);
    // The source is the line as written, not a tidied form: the case "  wait 1   # trailing
    // comment" expects its leading spaces and its comment back.
    EXPECT_EQ(step.source, good.line);
    good.check(step);
}

// Some cases differ by one character. A sign after clock or webclock makes it an advance in
// seconds (+3600, -86400), while a quoted time sets it. Quotes keep spaces and # inside one
// argument, and a backslash escapes a quote or another backslash: the script text "say \"hi\"
// \\o/" is read as say "hi" \o/. The C++ literals add their own layer of escaping on top, so count
// the backslashes after the compiler has removed its share.
INSTANTIATE_TEST_SUITE_P(
    Commands, ScriptParserGoodLines,
    ::testing::Values(
        GoodLine{"wait 2.5", eScriptCommand::Wait, [](auto& s) { EXPECT_DOUBLE_EQ(s.seconds, 2.5); }},
        GoodLine{"wait 0", eScriptCommand::Wait, [](auto& s) { EXPECT_EQ(s.seconds, 0.0); }},
        GoodLine{"frames 12", eScriptCommand::Frames, [](auto& s) { EXPECT_EQ(s.count, 12); }},
        GoodLine{"tap 640 612.5", eScriptCommand::Tap,
                 [](auto& s) { EXPECT_EQ(s.point, (engine::Vec2{640.0f, 612.5f})); }},
        GoodLine{"touch 2 moved 10 20", eScriptCommand::Touch,
                 [](auto& s) {
                     // The finger number, the phase and the point come from three separate parts
                     // of the line. Both coordinates are exact as floats, so comparing the points
                     // with == is sound.
                     EXPECT_EQ(s.fingerId, 2);
                     EXPECT_EQ(s.phase, engine::eTouchPhase::Moved);
                     EXPECT_EQ(s.point, (engine::Vec2{10.0f, 20.0f}));
                 }},
        GoodLine{"touch 0 stationary 1 1", eScriptCommand::Touch,
                 [](auto& s) { EXPECT_EQ(s.phase, engine::eTouchPhase::Stationary); }},
        GoodLine{"press UI/PanelMenu/btn_santa", eScriptCommand::Press,
                 [](auto& s) { EXPECT_EQ(s.path, "UI/PanelMenu/btn_santa"); }},
        GoodLine{"down //btn_hold", eScriptCommand::Down, [](auto& s) { EXPECT_EQ(s.path, "//btn_hold"); }},
        GoodLine{"up \"UI/Panel One/btn\"", eScriptCommand::Up,
                 [](auto& s) { EXPECT_EQ(s.path, "UI/Panel One/btn"); }},
        GoodLine{"key back", eScriptCommand::KeyBack, [](auto&) {}},
        GoodLine{"pause", eScriptCommand::Pause, [](auto&) {}},
        GoodLine{"resume", eScriptCommand::Resume, [](auto&) {}},
        GoodLine{"quit", eScriptCommand::Quit, [](auto&) {}},
        GoodLine{"clock \"2026/12/24 23:59:30\"", eScriptCommand::ClockSet,
                 [](auto& s) { EXPECT_EQ(s.text, "2026/12/24 23:59:30"); }},
        GoodLine{"clock +3600", eScriptCommand::ClockAdvance, [](auto& s) { EXPECT_EQ(s.seconds, 3600.0); }},
        GoodLine{"clock -86400", eScriptCommand::ClockAdvance,
                 [](auto& s) { EXPECT_EQ(s.seconds, -86400.0); }},
        GoodLine{"net off", eScriptCommand::Net, [](auto& s) { EXPECT_FALSE(s.on); }},
        GoodLine{"webclock \"2026/12/24 23:59:30\"", eScriptCommand::WebClockSet,
                 [](auto& s) { EXPECT_EQ(s.text, "2026/12/24 23:59:30"); }},
        GoodLine{"webclock +90.5", eScriptCommand::WebClockAdvance, [](auto& s) { EXPECT_EQ(s.seconds, 90.5); }},
        GoodLine{"webclock -31536000", eScriptCommand::WebClockAdvance,
                 [](auto& s) { EXPECT_EQ(s.seconds, -31536000.0); }},
        GoodLine{"webtime ok", eScriptCommand::WebTime,
                 [](auto& s) { EXPECT_EQ(s.webTime, services::eWebTimeResult::Ok); }},
        GoodLine{"webtime error", eScriptCommand::WebTime,
                 [](auto& s) { EXPECT_EQ(s.webTime, services::eWebTimeResult::ConnectionError); }},
        GoodLine{"webtime no-date", eScriptCommand::WebTime,
                 [](auto& s) { EXPECT_EQ(s.webTime, services::eWebTimeResult::NoDate); }},
        GoodLine{"webtime bad-date", eScriptCommand::WebTime,
                 [](auto& s) { EXPECT_EQ(s.webTime, services::eWebTimeResult::BadDate); }},
        GoodLine{"ads not-ready", eScriptCommand::Ads, [](auto& s) { EXPECT_EQ(s.ads, script::eAdsAction::NotReady); }},
        GoodLine{"ads load-fail", eScriptCommand::Ads, [](auto& s) { EXPECT_EQ(s.ads, script::eAdsAction::LoadFail); }},
        GoodLine{"ads display-fail", eScriptCommand::Ads,
                 [](auto& s) { EXPECT_EQ(s.ads, script::eAdsAction::DisplayFail); }},
        GoodLine{"ads watch", eScriptCommand::Ads, [](auto& s) { EXPECT_EQ(s.ads, script::eAdsAction::Watch); }},
        GoodLine{"ads close", eScriptCommand::Ads, [](auto& s) { EXPECT_EQ(s.ads, script::eAdsAction::Close); }},
        GoodLine{"net on", eScriptCommand::Net, [](auto& s) { EXPECT_TRUE(s.on); }},
        GoodLine{"pref get Teddy", eScriptCommand::PrefGet, [](auto& s) { EXPECT_EQ(s.key, "Teddy"); }},
        GoodLine{"pref set AlbaLv0 int -3", eScriptCommand::PrefSet,
                 [](auto& s) {
                     // The value stays text with its type beside it: -3 is kept as "-3" and Int.
                     // Even so the parser checks it against the type, as the refused pref set
                     // lines below show.
                     EXPECT_EQ(s.key, "AlbaLv0");
                     EXPECT_EQ(s.valueType, store::eValueType::Int);
                     EXPECT_EQ(s.text, "-3");
                 }},
        GoodLine{"pref set Name string \"two words\"", eScriptCommand::PrefSet,
                 [](auto& s) {
                     // The quotes group two words into one value and are not part of it.
                     EXPECT_EQ(s.valueType, store::eValueType::String);
                     EXPECT_EQ(s.text, "two words");
                 }},
        GoodLine{"pref set On bool true", eScriptCommand::PrefSet,
                 [](auto& s) { EXPECT_EQ(s.valueType, store::eValueType::Bool); }},
        GoodLine{"pref set F float 0.25", eScriptCommand::PrefSet,
                 [](auto& s) { EXPECT_EQ(s.valueType, store::eValueType::Float); }},
        GoodLine{"pref set D double 1e300", eScriptCommand::PrefSet,
                 [](auto& s) { EXPECT_EQ(s.valueType, store::eValueType::Double); }},
        GoodLine{"dump", eScriptCommand::Dump, [](auto& s) { EXPECT_EQ(s.file, ""); }},
        GoodLine{"dump out/state.json", eScriptCommand::Dump, [](auto& s) { EXPECT_EQ(s.file, "out/state.json"); }},
        GoodLine{"expect UI/txt_gold text == \"1,000 gold\"", eScriptCommand::Expect,
                 [](auto& s) {
                     // The comma and the space belong to the quoted value. Without the quotes,
                     // gold would be one argument too many.
                     EXPECT_EQ(s.path, "UI/txt_gold");
                     EXPECT_EQ(s.property, eExpectProperty::Text);
                     EXPECT_EQ(s.op, eExpectOp::Equal);
                     EXPECT_EQ(s.text, "1,000 gold");
                 }},
        GoodLine{"expect UI/txt text contains \"\"", eScriptCommand::Expect,
                 [](auto& s) { EXPECT_EQ(s.text, ""); }},
        GoodLine{"expect UI/txt text > 99", eScriptCommand::Expect,
                 [](auto& s) { EXPECT_EQ(s.op, eExpectOp::Greater); }},
        GoodLine{"expect UI/gauge fill < 0.5", eScriptCommand::Expect,
                 [](auto& s) {
                     // A numeric property takes an ordering operator; the true-or-false property
                     // active is refused with the same operator in the table of bad lines.
                     EXPECT_EQ(s.property, eExpectProperty::Fill);
                     EXPECT_EQ(s.op, eExpectOp::Less);
                 }},
        GoodLine{"expect UI/panel effective != true", eScriptCommand::Expect,
                 [](auto& s) {
                     // A flag may be compared with == or !=, here against true.
                     EXPECT_EQ(s.property, eExpectProperty::Effective);
                     EXPECT_EQ(s.op, eExpectOp::NotEqual);
                 }},
        GoodLine{"expect World/santa sprite contains santa", eScriptCommand::Expect,
                 [](auto& s) { EXPECT_EQ(s.property, eExpectProperty::Sprite); }},
        GoodLine{"screenshot shots/menu.png", eScriptCommand::Screenshot,
                 [](auto& s) { EXPECT_EQ(s.file, "shots/menu.png"); }},
        GoodLine{"  wait 1   # trailing comment", eScriptCommand::Wait,
                 [](auto& s) { EXPECT_EQ(s.seconds, 1.0); }},
        GoodLine{"expect UI/t text == \"say \\\"hi\\\" \\\\o/\"", eScriptCommand::Expect,
                 [](auto& s) { EXPECT_EQ(s.text, "say \"hi\" \\o/"); }},
        GoodLine{"expect UI/t text == \"# not a comment\"", eScriptCommand::Expect,
                 [](auto& s) { EXPECT_EQ(s.text, "# not a comment"); }}));

// One refused line and a fragment of the reason the script's author must be shown.
struct BadLine {
    const char* line;
    // Searched for as a substring, so the rest of the message may be reworded. An edit that
    // removes the fragment breaks the case.
    const char* reasonContains;
};

class ScriptParserBadLines : public ::testing::TestWithParam<BadLine> {};

// Requires a bad line to give one error, not a chain of them, and to name its own line rather than
// the first one.
TEST_P(ScriptParserBadLines, AreRefusedWithAReason) {
    const BadLine& bad = GetParam();
    // The bad line sits after a good one, so the reported line number is checked too.
    const Script script = ScriptParser().Parse(std::string("frames 1\n") + bad.line + "\n", "t.jws");
    // Fatal, as errors[0] is read next. A count of two would mean that the good first line was
    // refused too, or that one mistake was reported twice.
    ASSERT_EQ(script.errors.size(), 1u) << bad.line;
    EXPECT_EQ(script.errors[0].line, 2) << bad.line;
    EXPECT_NE(script.errors[0].reason.find(bad.reasonContains), std::string::npos)
        << bad.line << " -> " << script.errors[0].reason;
}

// Several values sit just outside a limit: 2026/02/29 is no date because 2026 is not a leap year,
// 24:00:00 is past the last hour, 3000000000 exceeds the 32-bit maximum of 2147483647, and 1e60 is
// beyond the largest float, about 3.4e38. The words nan and inf are refused as seconds although
// common number readers accept them. Commands are case-sensitive, so Wait is unknown. Operators
// are checked against the property: contains does not fit a number, and > does not fit a sprite
// name.
INSTANTIATE_TEST_SUITE_P(
    Commands, ScriptParserBadLines,
    ::testing::Values(
        BadLine{"jump 3", "unknown command 'jump'"}, BadLine{"Wait 1", "unknown command"},
        BadLine{"wait", "usage: wait"}, BadLine{"wait -1", "SECONDS"}, BadLine{"wait 1s", "SECONDS"},
        BadLine{"wait nan", "SECONDS"}, BadLine{"wait inf", "SECONDS"}, BadLine{"frames 1.5", "whole number"},
        BadLine{"frames -2", "whole number"}, BadLine{"frames 99999999999", "whole number"},
        BadLine{"tap 10", "usage: tap"}, BadLine{"tap x 10", "numbers"},
        BadLine{"touch 0 pressed 1 1", "phase"}, BadLine{"touch -1 began 1 1", "finger"},
        BadLine{"touch 0 began 1", "usage: touch"}, BadLine{"press", "usage"}, BadLine{"press a b", "usage"},
        BadLine{"press \"\"", "usage"}, BadLine{"key enter", "key back"},
        BadLine{"pause now", "no arguments"}, BadLine{"quit 1", "no arguments"},
        BadLine{"clock 2026/12/24 10:00:00", "quote the time"},
        BadLine{"clock \"2026/02/29 10:00:00\"", "not a valid time"},
        BadLine{"clock \"2026/12/24 24:00:00\"", "not a valid time"},
        BadLine{"clock \"2026-12-24 10:00:00\"", "not a valid time"}, BadLine{"clock +abc", "+SECONDS"},
        BadLine{"net maybe", "net on|off"}, BadLine{"webclock 2026/12/24 10:00:00", "quote the time"},
        BadLine{"webclock \"2026/13/01 10:00:00\"", "not a valid time"},
        BadLine{"webclock +1e9", "webclock moves by +SECONDS"}, BadLine{"webclock", "usage: webclock"},
        BadLine{"webtime", "webtime ok|error|no-date|bad-date"},
        BadLine{"webtime offline", "webtime ok|error|no-date|bad-date"},
        BadLine{"ads", "usage: ads ready|not-ready"}, BadLine{"ads skip", "usage: ads ready|not-ready"},
        BadLine{"ads watch close", "usage: ads ready|not-ready"},
        BadLine{"webtime ok error", "webtime ok|error|no-date|bad-date"}, BadLine{"pref get", "usage: pref"},
        BadLine{"pref put K int 1", "usage: pref"}, BadLine{"pref set K long 1", "type must be"},
        BadLine{"pref set K int 1.5", "whole number"}, BadLine{"pref set K int 3000000000", "32 bits"},
        BadLine{"pref set K float 1e60", "fits a float"}, BadLine{"pref set K bool yes", "true or false"},
        BadLine{"dump a b", "usage: dump"}, BadLine{"expect UI/x text ==", "usage: expect"},
        BadLine{"expect UI/x colour == red", "unknown property"},
        BadLine{"expect UI/x text = a", "unknown comparison"},
        BadLine{"expect UI/x active == yes", "true or false"},
        BadLine{"expect UI/x active < true", "== or !="},
        BadLine{"expect UI/x fill contains 1", "is a number"},
        BadLine{"expect UI/x fill == half", "not a number"},
        BadLine{"expect UI/x text > many", "not a number"},
        BadLine{"expect UI/x sprite > 1", "sprite is a name"}, BadLine{"screenshot shot.jpg", "FILE.png"},
        BadLine{"screenshot", "FILE.png"}, BadLine{"expect UI/x text == \"open", "unclosed quote"},
        BadLine{"press \"UI/x\"y", "followed by a space"}));

// Skipped lines still count. The comment, the empty line and the line of blanks are 1 to 3, so
// wait is 4, bogus 5, frames 6 and tap 7. Parsing goes on after an error, which is why both bad
// lines are reported and both good ones kept.
TEST(ScriptParser, ReportsEveryBadLineWithItsNumberAndSkipsCommentsAndBlankLines) {
    const Script script = ScriptParser().Parse(
        "# a comment\n"
        "\n"
        "   \t\n"
        "wait 1\r\n"
        "bogus\n"
        "frames 2\n"
        "tap 1\n",
        "t.jws");
    ASSERT_EQ(script.errors.size(), 2u);
    EXPECT_EQ(script.errors[0].line, 5);
    EXPECT_EQ(script.errors[1].line, 7);
    // The good lines around an error still become steps, but Ok() is false, so a caller must ask
    // it before running them.
    ASSERT_EQ(script.steps.size(), 2u);
    EXPECT_EQ(script.steps[0].line, 4);
    EXPECT_EQ(StepOf(ScriptParser(), script, 0).seconds, 1.0);
    EXPECT_EQ(StepOf(ScriptParser(), script, 0).source, "wait 1") << "without the line's \\r";
    EXPECT_EQ(script.steps[1].line, 6);
    EXPECT_FALSE(script.Ok());
}

// The three bytes EF BB BF are the UTF-8 byte order mark, which some editors put at the start of a
// file. If it were not dropped there, the first command would be read with three extra bytes in
// front and be unknown.
TEST(ScriptParser, AByteOrderMarkOpensTheFirstLineOnlyAtTheStart) {
    const Script marked = ScriptParser().Parse(
        "\xEF\xBB\xBF"
        "wait 1\nframes 2\n",
        "t.jws");
    // Guards the message itself: errors[0] must not be read if Ok() were false with an empty error
    // list.
    EXPECT_TRUE(marked.Ok()) << (marked.errors.empty() ? "" : marked.errors[0].reason);
    ASSERT_EQ(marked.steps.size(), 2u);
    EXPECT_EQ(marked.steps[0].line, 1);
    // Step must skip the mark as well, since it reads the line again to get the value.
    EXPECT_EQ(StepOf(ScriptParser(), marked, 0).seconds, 1.0);
    // Anywhere else it is text like any other.
    const Script inside = ScriptParser().Parse(
        "wait 1\n\xEF\xBB\xBF"
        "frames 2\n",
        "t.jws");
    ASSERT_EQ(inside.errors.size(), 1u);
    EXPECT_EQ(inside.errors[0].line, 2);
}

// An added command's check runs during Parse, so its usage errors are reported with a line number
// like those of the built-in commands.
TEST(ScriptParser, AppCommandsAreValidatedWhenParsed) {
    ScriptParser parser;
    // Records each call of the check, so that the test can count them at the end.
    std::vector<std::vector<std::string>> seen;
    // The check gets the words after the command's name and returns an empty string to accept
    // them, or the reason to refuse them. For "debug add-teddy 100" it gets {"add-teddy", "100"}
    // and accepts.
    ASSERT_TRUE(parser.AddExtension("debug", [&](const std::vector<std::string>& args) {
        seen.push_back(args);
        return args.size() == 2 && args[0] == "add-teddy" ? std::string()
                                                          : std::string("usage: debug add-teddy N");
    }));
    const Script script = parser.Parse("debug add-teddy 100\ndebug fly\n", "t.jws");
    ASSERT_EQ(script.steps.size(), 1u);
    EXPECT_EQ(script.steps[0].command, eScriptCommand::Extension);
    const ScriptStep step = StepOf(parser, script, 0);
    EXPECT_EQ(step.name, "debug");
    EXPECT_EQ(step.args, (std::vector<std::string>{"add-teddy", "100"}));
    ASSERT_EQ(script.errors.size(), 1u);
    EXPECT_EQ(script.errors[0].line, 2);
    EXPECT_EQ(script.errors[0].reason, "usage: debug add-teddy N");
    // Two lines were parsed, so two calls. StepOf has read the first line again by now and must
    // not have added a third.
    EXPECT_EQ(seen.size(), 2u) << "reading a step again to run it does not validate it again";
    // A parser that does not know the command cannot run the step as something else.
    ScriptStep other;
    std::string error;
    // A new parser has no debug command. Step has to fail with an error here instead of returning
    // a step with a wrong command.
    EXPECT_FALSE(ScriptParser().Step(script, 0, other, error));
    EXPECT_EQ(error, "unknown command 'debug'");
}

// A refused name must leave the parser as it was. Empty callbacks are enough, because the name
// alone decides here and no line using debug is parsed.
TEST(ScriptParser, AppCommandsCannotTakeABuiltInOrTakenName) {
    ScriptParser parser;
    EXPECT_FALSE(parser.AddExtension("wait", {}));
    EXPECT_FALSE(parser.AddExtension("", {}));
    EXPECT_TRUE(parser.AddExtension("debug", {}));
    EXPECT_FALSE(parser.AddExtension("debug", {}));
    // After the refused attempt, wait still has its built-in meaning.
    const Script script = parser.Parse("wait 1\n", "t.jws");
    ASSERT_TRUE(script.Ok());
    EXPECT_EQ(script.steps[0].command, eScriptCommand::Wait);
}

}  // namespace
