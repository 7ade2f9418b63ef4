#include "core/ConvertUnit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <string>
#include <vector>

#include "data/Config.h"
#include "platform/services/MemoryLocalization.h"

namespace {

// Unit names that cannot be confused with digits or with each other: "unit2" reads "[u2]".
std::string U(int n) {
    return "[u" + std::to_string(n) + "]";
}
// A unit name as the 10^3 grouping prints it.
std::string G(int n) {
    return "<color=#45912F>" + U(n) + "</color>";
}
const std::string W = "[W]";

services::MemoryLocalization MakeLocalization(const std::string& language) {
    services::MemoryLocalization localization(language);
    for (const std::string& code : {language, std::string("en")}) {
        for (int n = 1; n <= 15; ++n) {
            localization.SetTerm(code, "unit" + std::to_string(n), U(n));
        }
        localization.SetTerm(code, "Won", W);
    }
    return localization;
}

enum class eGrouping { TenThousand, Thousand };

struct ConvertCase {
    eGrouping grouping;
    double cash;
    int maxUnitCnt;
    bool bIncludeUnit;
    std::string expected;
};

class ConvertUnitTest : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(ConvertUnitTest, FormatsTheWorkedAmounts) {
    const ConvertCase& c = GetParam();
    ConvertUnit::Init(MakeLocalization(c.grouping == eGrouping::TenThousand ? "ko" : "en"));
    EXPECT_EQ(ConvertUnit::ConvertCash(c.cash, c.maxUnitCnt, c.bIncludeUnit), c.expected)
        << std::setprecision(17) << c.cash << ", " << c.maxUnitCnt << ", " << c.bIncludeUnit;
}

constexpr auto KO = eGrouping::TenThousand;
constexpr auto EN = eGrouping::Thousand;
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double INF = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ConvertUnitTest,
    ::testing::Values(
        ConvertCase{KO, 123456789, 3, true, "1" + U(2) + "2345" + U(1) + "6789" + W},
        ConvertCase{KO, 123456789, 2, false, "1" + U(2) + "2345" + U(1)},
        ConvertCase{EN, 123456789, 3, true, "123" + G(2) + "456" + G(1) + "789" + W},
        // Skipped units do not count; the last position counts although its remainder 0 prints nothing.
        ConvertCase{KO, 1e12, 3, true, "1" + U(3) + W}, ConvertCase{EN, 1e12, 3, true, "1" + G(4) + W},
        ConvertCase{EN, 1234567, 3, true, "1" + G(2) + "234" + G(1) + "567" + W},
        ConvertCase{KO, 1234567, 3, true, "123" + U(1) + "4567" + W},
        // One unit: the remainder below it is dropped, not rounded up.
        ConvertCase{KO, 99999999, 1, false, "9999" + U(1)},
        ConvertCase{EN, 999999, 1, true, "999" + G(1) + W},
        // The float-rounded price of reindeer 3 shows its offset instead of "500" U2.
        ConvertCase{KO, Config::DEER_PRICE[3], 3, false, "499" + U(2) + "9999" + U(1) + "8976"},
        ConvertCase{EN, Config::DEER_PRICE[3], 3, false, "49" + G(3) + "999" + G(2) + "998" + G(1)},
        // Below 1, negative and minus infinity all read as zero; the 10^3 grouping always adds the sign.
        ConvertCase{KO, 0.5, 3, true, "0 " + W}, ConvertCase{EN, 0.5, 3, true, "0 " + W},
        ConvertCase{KO, 0.999, 3, false, "0 "}, ConvertCase{EN, 0.999, 3, false, "0 " + W},
        ConvertCase{KO, -1234567, 3, true, "0 " + W}, ConvertCase{EN, -INF, 2, false, "0 " + W},
        ConvertCase{KO, 1, 3, true, "1" + W},
        // The caps are strict: exactly 1e52 (10^4) and 1e48 (10^3) are still formatted.
        ConvertCase{KO, 1e52, 3, true, "10000" + U(12) + W},
        ConvertCase{KO, 1e52 * 1.0000001, 3, true, "Max Moeny"}, ConvertCase{KO, INF, 3, true, "Max Moeny"},
        // 1000 x 1e45 is not the double 1e48: the remainder of the floored group carries the difference.
        ConvertCase{EN, 1e48, 3, true, "1000" + G(15) + "162" + G(10) + "259" + G(9) + W},
        ConvertCase{EN, 2e48, 3, true, "Max Moeny"},
        // NaN reaches no unit: nothing but the sign when asked.
        ConvertCase{KO, NaN, 3, true, W}, ConvertCase{KO, NaN, 3, false, ""},
        ConvertCase{EN, NaN, 3, false, ""}));

struct GroupingCase {
    std::string language;
    bool bKoJaCn;
    std::string expected;  // ConvertCash(12345, 3, true)
};

class ConvertUnitGroupingTest : public ::testing::TestWithParam<GroupingCase> {};

TEST_P(ConvertUnitGroupingTest, LanguagePicksTheGrouping) {
    const GroupingCase& c = GetParam();
    ConvertUnit::Init(MakeLocalization(c.language));
    EXPECT_EQ(ConvertUnit::IsKoJaCn(), c.bKoJaCn);
    EXPECT_EQ(ConvertUnit::GetCurrencySign(), W);
    EXPECT_EQ(ConvertUnit::ConvertCash(12345, 3, true), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Languages, ConvertUnitGroupingTest,
                         ::testing::Values(GroupingCase{"ko", true, "1" + U(1) + "2345" + W},
                                           GroupingCase{"ja", true, "1" + U(1) + "2345" + W},
                                           GroupingCase{"zh-CN", true, "1" + U(1) + "2345" + W},
                                           GroupingCase{"zh-TW", true, "1" + U(1) + "2345" + W},
                                           GroupingCase{"en", false, "12" + G(1) + "345" + W},
                                           GroupingCase{"fr", false, "12" + G(1) + "345" + W},
                                           GroupingCase{"zh", false, "12" + G(1) + "345" + W}));

TEST(ConvertUnitInitTest, UnitNamesFollowTheTablePositions) {
    ConvertUnit::Init(MakeLocalization("en"));
    EXPECT_EQ(ConvertUnit::GetUnitCash(0), G(15));
    EXPECT_EQ(ConvertUnit::GetUnitCash(14), G(1));
    EXPECT_EQ(ConvertUnit::GetUnitCash(15), "");
    EXPECT_EQ(ConvertUnit::GetUnitCashLightColor(0), "<color=#00FF00>" + U(15) + "</color>");

    ConvertUnit::Init(MakeLocalization("ko"));
    EXPECT_EQ(ConvertUnit::GetUnitCash(0), U(12));
    EXPECT_EQ(ConvertUnit::GetUnitCash(11), U(1));
    EXPECT_EQ(ConvertUnit::GetUnitCash(12), "");
    // Names of the previous language must not linger past the shorter table or in the light colour.
    EXPECT_EQ(ConvertUnit::GetUnitCash(13), "");
    EXPECT_EQ(ConvertUnit::GetUnitCashLightColor(0), "");
}

TEST(ConvertUnitInitTest, LaterLanguageChangeKeepsTheOldNamesUntilInit) {
    services::MemoryLocalization localization = MakeLocalization("ko");
    ConvertUnit::Init(localization);
    localization.SetLanguage("en");
    EXPECT_EQ(ConvertUnit::ConvertCash(12345, 3, false), "1" + U(1) + "2345");
    ConvertUnit::Init(localization);
    EXPECT_EQ(ConvertUnit::ConvertCash(12345, 3, false), "12" + G(1) + "345");
}

}  // namespace
