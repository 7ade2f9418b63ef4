/*
 * Checks how gold and buffs become text for the cloud record and come back as numbers. General
 * writes a value with a given count of significant digits; OfDouble and OfFloat use it for gold
 * and buffs, and the parsers turn the text back or return nothing. The tests cover the exact
 * format, the loss on a round trip and the texts that are refused.
 */
#include "cloud/CloudNumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct GeneralCase {
    double value;
    int digits;
    std::string text;
};

TEST(CloudNumberTextTest, WritesTheGeneralFormat) {
    // The digit count decides when the exponent form begins: 999999999999999 fits in fifteen
    // digits, while 1e15 needs sixteen and becomes 1E+15. On the small side 0.0001 stays plain and
    // 0.00001 does not.
    const std::vector<GeneralCase> cases{
        {1.5e20, 15, "1.5E+20"},
        {123456789012345678.0, 15, "1.23456789012346E+17"},
        {999999999999999.0, 15, "999999999999999"},
        {999999999999999.9, 15, "1E+15"},  // rounding carries into a new digit
        {1e15, 15, "1E+15"},
        {12345.678, 15, "12345.678"},
        {0.0001, 15, "0.0001"},
        {0.00001, 15, "1E-05"},
        {-2.5, 15, "-2.5"},
        {0.0, 15, "0"},
        {1e100, 15, "1E+100"},
        {static_cast<double>(0.1f), 7, "0.1"},
        {static_cast<double>(16777216.0f), 7, "1.677722E+07"},
        {1234567.0, 7, "1234567"},
        {static_cast<double>(4.99999f), 7, "4.99999"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CloudNumberText::General(c.value, c.digits), c.text) << c.value;
    }
}

TEST(CloudNumberTextTest, GoldSurvivesTheTextWithFifteenDigits) {
    EXPECT_EQ(CloudNumberText::ParseDouble(CloudNumberText::OfDouble(1.5e20)), 1.5e20);
    for (const double gold : {1.0 / 3.0, 98765432109876543210.0, 2.718281828459045e24, 123.456}) {
        const double back = *CloudNumberText::ParseDouble(CloudNumberText::OfDouble(gold));
        // Half a unit in the fifteenth digit is at most 5e-15 of the value.
        EXPECT_NEAR(back / gold, 1.0, 5e-15) << gold;
    }
    // Buffs move in whole ticks and come back as the same float; a float with more than seven digits
    // comes back within the seventh.
    for (const float buff : {0.1f, 4.99999f, 5.0f, 15.0f, 20.0f}) {
        EXPECT_EQ(CloudNumberText::ParseFloat(CloudNumberText::OfFloat(buff)), buff) << buff;
    }
    EXPECT_EQ(CloudNumberText::OfFloat(1.0f / 3.0f), "0.3333333");
    EXPECT_NEAR(*CloudNumberText::ParseFloat(CloudNumberText::OfFloat(1.0f / 3.0f)), 1.0f / 3.0f, 1e-7f);
}

TEST(CloudNumberTextTest, ParsesOnlyWholeFiniteNumbers) {
    // A leading plus and a small e are accepted as well, though the writer produces neither at the
    // front nor in the exponent.
    for (const char* text : {"+5", "-1.5E+20", "1e-5", "0", "1.677722E+07"}) {
        EXPECT_TRUE(CloudNumberText::ParseDouble(text).has_value()) << text;
    }
    for (const char* text :
         {"", " 1", "1 ", "1,5", "NaN", "Infinity", "inf", "1e999", "0x10", "--1", "+-1", "abc", "1.2.3"}) {
        EXPECT_FALSE(CloudNumberText::ParseDouble(text).has_value()) << text;
    }
    // Finite as a double but not as a float.
    EXPECT_FALSE(CloudNumberText::ParseFloat("1E+39").has_value());
}

}  // namespace
