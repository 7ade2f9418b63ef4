#include "platform/net/HttpDate.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct DateCase {
    const char* header;
    std::optional<long long> utcSeconds;  // nullopt: not a date
};

class HttpDateParse : public ::testing::TestWithParam<DateCase> {};

TEST_P(HttpDateParse, ReadsHttpDatesAsUtcAndRefusesTheRest) {
    const DateCase& c = GetParam();
    const auto parsed = net::ParseHttpDate(c.header);
    if (!c.utcSeconds) {
        EXPECT_FALSE(parsed) << c.header << " -> " << parsed->time_since_epoch().count();
        return;
    }
    ASSERT_TRUE(parsed) << c.header;
    EXPECT_EQ(parsed->time_since_epoch().count(), *c.utcSeconds) << c.header;
}

INSTANTIATE_TEST_SUITE_P(Headers, HttpDateParse,
                         ::testing::Values(
                             // The form servers send, and the two older ones HTTP readers must still take.
                             DateCase{"Sun, 06 Nov 1994 08:49:37 GMT", 784111777},
                             DateCase{"Sunday, 06-Nov-94 08:49:37 GMT", 784111777},
                             DateCase{"Sun Nov  6 08:49:37 1994", 784111777},
                             DateCase{"Thu, 24 Dec 2026 23:59:59 GMT", 1798156799},
                             DateCase{"Thu, 29 Feb 2024 12:00:00 GMT", 1709208000},
                             // A numeric zone is honoured: the instant is the same.
                             DateCase{"Sun, 06 Nov 1994 17:49:37 +0900", 784111777},
                             DateCase{"Tue, 19 Jan 2038 03:14:08 GMT", 2147483648LL},
                             // The reader clamps what lies before 1970 to the epoch instead of refusing it.
                             DateCase{"Wed, 31 Dec 1969 23:59:59 GMT", 0}, DateCase{"", std::nullopt},
                             DateCase{"garbage", std::nullopt}, DateCase{"12345", std::nullopt},
                             DateCase{"Sun, 32 Nov 1994 08:49:37 GMT", std::nullopt},
                             DateCase{"Sun, 06 Nov 1994 25:49:37 GMT", std::nullopt},
                             DateCase{"Sun, 06 Nov 1994 08:61:37 GMT", std::nullopt}));

}  // namespace
