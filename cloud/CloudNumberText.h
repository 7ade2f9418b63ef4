// Number texts of the cloud record: invariant "general" format on the way out (15 significant digits for
// doubles, 7 for floats, exponent form for large and tiny magnitudes) and a strict invariant parse back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class CloudNumberText {
public:
    CloudNumberText() = delete;

    static constexpr int DOUBLE_DIGITS = 15;
    static constexpr int FLOAT_DIGITS = 7;

    // "1.5E+20", "123.456", "1E-05": trailing zeros dropped, the exponent signed with at least two digits.
    static std::string General(double value, int significantDigits);
    static std::string OfDouble(double value) { return General(value, DOUBLE_DIGITS); }
    static std::string OfFloat(float value) { return General(static_cast<double>(value), FLOAT_DIGITS); }

    // The whole text must be one decimal number ("+" or "-" allowed) that is finite in the target type;
    // anything else (blanks, commas, "NaN", "1e999") reads as none.
    static std::optional<double> ParseDouble(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
};
