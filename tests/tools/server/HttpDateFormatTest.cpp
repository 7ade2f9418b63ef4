#include <gtest/gtest.h>

#include <clocale>

#include "platform/net/HttpDate.h"
#include "tools/server/HttpDate.h"

namespace {

using std::chrono::sys_seconds;

struct FormatCase {
    long long utcSeconds;
    const char* text;
};

class HttpDateFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(HttpDateFormat, IsRfc1123InGmt) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(server::FormatHttpDate(sys_seconds{std::chrono::seconds{c.utcSeconds}}), c.text);
}

INSTANTIATE_TEST_SUITE_P(Instants, HttpDateFormat,
                         ::testing::Values(FormatCase{0, "Thu, 01 Jan 1970 00:00:00 GMT"},
                                           FormatCase{784111777, "Sun, 06 Nov 1994 08:49:37 GMT"},
                                           FormatCase{1709251199, "Thu, 29 Feb 2024 23:59:59 GMT"},
                                           FormatCase{1798156799, "Thu, 24 Dec 2026 23:59:59 GMT"},
                                           FormatCase{1798156800, "Fri, 25 Dec 2026 00:00:00 GMT"},
                                           FormatCase{253402300799, "Fri, 31 Dec 9999 23:59:59 GMT"}));

TEST(HttpDateFormat, ReadsBackAsTheSameInstantEveryFewHoursForYears) {
    // Names must stay English whatever the locale says.
    std::setlocale(LC_TIME, "");
    constexpr long long STEP = 7 * 3600 + 13 * 60 + 17;
    for (long long t = 1'700'000'000; t < 1'900'000'000; t += STEP) {
        const sys_seconds instant{std::chrono::seconds{t}};
        const std::string text = server::FormatHttpDate(instant);
        const auto read = net::ParseHttpDate(text);
        ASSERT_TRUE(read) << text;
        ASSERT_EQ(*read, instant) << text;
    }
}

}  // namespace
