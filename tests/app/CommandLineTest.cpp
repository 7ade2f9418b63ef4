/*
 * Checks how command line arguments become options or a refusal. The parser's result carries the
 * options together with an error text, and an empty error means that the options can be used.
 * Accepted argument lists come with a small function that looks at the options they set, and
 * refused ones with a piece of the message they must give. Both tables feed parameterised tests,
 * so a new case is one more row and a failing row does not hide the others.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Taking the vector by value lets a test write its arguments as a braced list. The list starts
// with the first real argument, without the program's name.
CommandLineResult Parse(std::vector<std::string_view> args) {
    return CommandLine::Parse(args);
}

TEST(CommandLine, WithoutArgumentsOpensTheWindowWithEveryDefault) {
    const CommandLineResult r = Parse({});
    ASSERT_EQ(r.error, "");
    EXPECT_FALSE(r.options.headless);
    EXPECT_EQ(r.options.script, "");
    EXPECT_EQ(r.options.dataDir, "");
    EXPECT_EQ(r.options.config, "");
    EXPECT_EQ(r.options.runSeconds, 0.0);
    EXPECT_EQ(r.options.host.screenWidth, 1280);
    EXPECT_EQ(r.options.host.screenHeight, 720);
    EXPECT_EQ(r.options.host.seed, headless::HeadlessOptions::DEFAULT_SEED);
}

struct GoodCase {
    // These are views, not copies, so the text behind them must outlive the test run. String
    // literals do.
    std::vector<std::string_view> args;
    std::function<void(const AppOptions&)> check;
};

class CommandLineGood : public ::testing::TestWithParam<GoodCase> {};

TEST_P(CommandLineGood, SetsItsOption) {
    const CommandLineResult r = Parse(GetParam().args);
    // A refused command line ends the test here, before the row's function looks at options that
    // may be only half filled in.
    ASSERT_EQ(r.error, "");
    GetParam().check(r.options);
}

// Values are given both as a separate argument and after an equals sign, and both forms must work.
// The seed is the largest unsigned 64-bit number, which a signed or floating-point conversion
// would spoil. The sign of a UTC offset covers hours and minutes together: -05:30 is -(5 * 60 +
// 30) = -330 minutes.
INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineGood,
    ::testing::Values(
        GoodCase{{"--headless", "--script", "a b.jws"},
                 [](const AppOptions& o) {
                     // The space in the script's name must survive, as the value arrives as one
                     // argument and is not to be split again.
                     EXPECT_TRUE(o.headless);
                     EXPECT_EQ(o.script, "a b.jws");
                 }},
        GoodCase{{"--data-dir=/tmp/jw", "--config", "game.json"},
                 [](const AppOptions& o) {
                     EXPECT_EQ(o.dataDir, "/tmp/jw");
                     EXPECT_EQ(o.config, "game.json");
                 }},
        GoodCase{{"--screen", "1920x1080"},
                 [](const AppOptions& o) {
                     EXPECT_EQ(o.host.screenWidth, 1920);
                     EXPECT_EQ(o.host.screenHeight, 1080);
                 }},
        GoodCase{{"--seed", "18446744073709551615"},
                 [](const AppOptions& o) { EXPECT_EQ(o.host.seed, 18446744073709551615ull); }},
        GoodCase{{"--frame-time", "0.02"}, [](const AppOptions& o) { EXPECT_EQ(o.host.frameTime, 0.02); }},
        GoodCase{{"--run-seconds", "90"}, [](const AppOptions& o) { EXPECT_EQ(o.runSeconds, 90.0); }},
        GoodCase{{"--clock", "2026/12/24 18:00:00"},
                 [](const AppOptions& o) { EXPECT_EQ(o.host.startLocalTime, "2026/12/24 18:00:00"); }},
        // The ends of the ranges are valid values.
        GoodCase{{"--clock", "1970/01/01 00:00:00"},
                 [](const AppOptions& o) { EXPECT_EQ(o.host.startLocalTime, "1970/01/01 00:00:00"); }},
        GoodCase{{"--clock", "2199/12/31 23:59:59"},
                 [](const AppOptions& o) { EXPECT_EQ(o.host.startLocalTime, "2199/12/31 23:59:59"); }},
        GoodCase{{"--frame-time", "0.0001"},
                 [](const AppOptions& o) { EXPECT_EQ(o.host.frameTime, 0.0001); }},
        GoodCase{{"--frame-time", "1"}, [](const AppOptions& o) { EXPECT_EQ(o.host.frameTime, 1.0); }},
        GoodCase{{"--utc-offset", "+09:00"},
                 [](const AppOptions& o) { EXPECT_EQ(o.host.utcOffset, std::chrono::hours{9}); }},
        GoodCase{{"--utc-offset=-05:30"},
                 [](const AppOptions& o) { EXPECT_EQ(o.host.utcOffset, -std::chrono::minutes{330}); }},
        GoodCase{{"--help"}, [](const AppOptions& o) { EXPECT_TRUE(o.help); }},
        // The headless host answers the time itself unless told to ask the real web host.
        GoodCase{{"--headless"}, [](const AppOptions& o) { EXPECT_FALSE(o.RealWebTime()); }},
        GoodCase{{"--headless", "--web-time", "real"},
                 [](const AppOptions& o) { EXPECT_TRUE(o.RealWebTime()); }},
        GoodCase{{"--web-time=scripted", "--headless"},
                 [](const AppOptions& o) { EXPECT_FALSE(o.RealWebTime()); }},
        GoodCase{{}, [](const AppOptions& o) { EXPECT_TRUE(o.RealWebTime()); }},
        GoodCase{{"--web-time", "real"}, [](const AppOptions& o) { EXPECT_TRUE(o.RealWebTime()); }}));

struct BadCase {
    std::vector<std::string_view> args;
    const char* reason;
};

class CommandLineBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(CommandLineBad, IsRefusedWithAReason) {
    const CommandLineResult r = Parse(GetParam().args);
    // Only a part of the message is compared, so the wording around it can change freely. The
    // whole error is printed when the part is not found.
    EXPECT_NE(r.error.find(GetParam().reason), std::string::npos) << r.error;
}

// Several rows guard against lenient number parsing: -1 must not wrap round to a huge seed, and
// 12ab must not be read as 12. A nan compares false with both ends of a range, so a check for too
// small or too large alone would let it through. Scripted web time is refused without --headless
// but accepted when --headless follows it, so the pair can be judged only after the last argument.
INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineBad,
    ::testing::Values(
        BadCase{{"--windowed"}, "unknown option --windowed"}, BadCase{{"-x"}, "unknown option"},
        BadCase{{"--script"}, "--script needs a value"}, BadCase{{"--script="}, "must not be empty"},
        BadCase{{"--screen", "1280"}, "WIDTHxHEIGHT"}, BadCase{{"--screen", "0x720"}, "WIDTHxHEIGHT"},
        BadCase{{"--screen", "1280x"}, "WIDTHxHEIGHT"}, BadCase{{"--screen", "99999x720"}, "WIDTHxHEIGHT"},
        BadCase{{"--seed", "-1"}, "--seed"}, BadCase{{"--seed", "12ab"}, "--seed"},
        BadCase{{"--frame-time", "0"}, "--frame-time"}, BadCase{{"--frame-time", "2"}, "--frame-time"},
        BadCase{{"--run-seconds", "-5"}, "--run-seconds"}, BadCase{{"--clock", "2026/12/24"}, "--clock"},
        BadCase{{"--utc-offset", "9"}, "--utc-offset"}, BadCase{{"--utc-offset", "+15:00"}, "--utc-offset"},
        // Past 2262 the device clock's nanoseconds overflow; the message gives the range.
        BadCase{{"--clock", "2263/01/01 00:00:00"}, "from 1970/01/01 00:00:00 to 2199/12/31 23:59:59"},
        BadCase{{"--clock", "2200/01/01 00:00:00"}, "from 1970/01/01 00:00:00 to 2199/12/31 23:59:59"},
        BadCase{{"--clock", "1969/12/31 23:59:59"}, "from 1970/01/01 00:00:00 to 2199/12/31 23:59:59"},
        // A tiny frame time overflows the frame count of any wait.
        BadCase{{"--frame-time", "1e-300"}, "from 0.0001 to 1"},
        BadCase{{"--frame-time", "0.00009"}, "from 0.0001 to 1"},
        BadCase{{"--frame-time", "inf"}, "from 0.0001 to 1"},
        BadCase{{"--frame-time", "nan"}, "from 0.0001 to 1"},
        BadCase{{"--headless", "--web-time", "fake"}, "--web-time takes real or scripted"},
        BadCase{{"--web-time", "scripted"}, "--web-time scripted needs --headless"}));

}  // namespace
