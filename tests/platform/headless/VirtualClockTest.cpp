/*
 * Checks the text form of clock times and a clock that is set by text and moved by Advance. A
 * table of texts goes through the parser and, where accepted, back through the formatter. The
 * other tests each set or step their own clock, which holds UTC and shows local time as UTC plus a
 * fixed offset. A text that cannot be used is refused with false and leaves the clock as it was.
 */
#include "platform/headless/VirtualClock.h"

#include <gtest/gtest.h>

#include "platform/engine/ClockText.h"

#include <optional>
#include <string>

namespace {

using headless::VirtualClock;
using std::chrono::seconds;

struct TimeTextCase {
    const char* text;
    bool valid;
};

class VirtualClockTimeText : public ::testing::TestWithParam<TimeTextCase> {};

TEST_P(VirtualClockTimeText, ParsesOnlyRealTimesAndFormatsThemBack) {
    const TimeTextCase& c = GetParam();
    const auto parsed = engine::ParseClockText(c.text);
    ASSERT_EQ(parsed.has_value(), c.valid) << c.text;
    if (parsed) {
        // Formatting must give back the very same text, so the parser cannot accept a second
        // spelling of a time.
        EXPECT_EQ(engine::FormatClockText(*parsed), c.text);
    }
}

// The valid texts include a leap day and the first second of 1970. The others break one thing
// each: a 29 February outside a leap year, a field just out of range, a missing digit, a wrong
// separator, a trailing space, or a plus sign that lenient number parsing would take.
INSTANTIATE_TEST_SUITE_P(
    Texts, VirtualClockTimeText,
    ::testing::Values(TimeTextCase{"2026/12/01 09:00:00", true}, TimeTextCase{"2028/02/29 23:59:59", true},
                      TimeTextCase{"1970/01/01 00:00:00", true}, TimeTextCase{"2026/02/29 12:00:00", false},
                      TimeTextCase{"2026/13/01 12:00:00", false}, TimeTextCase{"2026/00/10 12:00:00", false},
                      TimeTextCase{"2026/12/00 12:00:00", false}, TimeTextCase{"2026/12/01 24:00:00", false},
                      TimeTextCase{"2026/12/01 12:60:00", false}, TimeTextCase{"2026/12/01 12:00:60", false},
                      TimeTextCase{"2026/12/1 12:00:00", false}, TimeTextCase{"2026-12-01 12:00:00", false},
                      TimeTextCase{"2026/12/01T12:00:00", false}, TimeTextCase{"2026/12/01 12:00:00 ", false},
                      TimeTextCase{"+026/12/01 12:00:00", false}, TimeTextCase{"", false}));

TEST(VirtualClock, StartsAtTheDocumentedLocalTimeInUtc) {
    const VirtualClock clock;
    EXPECT_EQ(clock.LocalTimeText(), VirtualClock::DEFAULT_LOCAL_TIME);
    EXPECT_EQ(clock.UtcOffset(), seconds{0});
    EXPECT_EQ(clock.Now(), engine::ParseClockText("2026/12/01 09:00:00").value());
}

TEST(VirtualClock, LocalTimeIsUtcPlusTheOffset) {
    VirtualClock clock(std::chrono::hours{9});
    ASSERT_TRUE(clock.SetLocalTime("2026/12/25 08:30:00"));
    // 08:30 less nine hours is 23:30 on the day before, so the offset has to carry into the date.
    EXPECT_EQ(clock.Now(), engine::ParseClockText("2026/12/24 23:30:00").value());
    EXPECT_EQ(clock.LocalTimeText(), "2026/12/25 08:30:00");
    EXPECT_FALSE(clock.SetLocalTime("2026/12/25 8:30:00"));
    EXPECT_EQ(clock.LocalTimeText(), "2026/12/25 08:30:00") << "a refused time changes nothing";
}

TEST(VirtualClock, RefusesTimesItCannotHold) {
    // Nanoseconds since 1970 in 64 bits end in April 2262; past that the clock used to wrap to 1677.
    VirtualClock clock;
    // The settable range is narrower than the 64-bit one: the first second of 2200 is already
    // refused, and so is the last second before 1970.
    for (const char* time : {"2263/01/01 00:00:00", "2200/01/01 00:00:00", "9999/12/31 23:59:59",
                             "1969/12/31 23:59:59", "0001/01/01 00:00:00"}) {
        EXPECT_FALSE(clock.SetLocalTime(time)) << time;
        EXPECT_EQ(clock.LocalTimeText(), VirtualClock::DEFAULT_LOCAL_TIME)
            << "a refused time changes nothing";
    }
    ASSERT_TRUE(clock.SetLocalTime(VirtualClock::MAX_LOCAL_TIME));
    // The limit holds for setting only. Advance may pass it, and the gap between 2200 and 2262
    // leaves room for that.
    clock.Advance(1.0);
    EXPECT_EQ(clock.LocalTimeText(), "2200/01/01 00:00:00") << "time runs on past the last settable second";
    ASSERT_TRUE(clock.SetLocalTime(VirtualClock::MIN_LOCAL_TIME));
    EXPECT_EQ(clock.LocalTimeText(), VirtualClock::MIN_LOCAL_TIME);
}

TEST(VirtualClock, ManySmallStepsAddUpWithoutDrift) {
    VirtualClock clock;
    // These are 86400 steps of 1/60 s, so 1440 s or 24 minutes, not a day.
    for (int i = 0; i < 60 * 60 * 24; ++i) {
        clock.Advance(1.0 / 60.0);
    }
    const auto expected = engine::ParseClockText("2026/12/01 09:24:00").value();
    // 1/60 s is not a whole number of nanoseconds. Cutting each step to whole ones would lose
    // about 0.67 ns a time, some 58 microseconds in all, so the clock must carry the remainder.
    EXPECT_LT(std::chrono::abs(clock.Now() - expected), std::chrono::microseconds{1});
    // A negative step runs the clock backwards by the same 24 minutes.
    clock.Advance(-1440.0);
    EXPECT_EQ(clock.LocalTimeText(), "2026/12/01 09:00:00");
}

}  // namespace
