/*
 * Turns floating-point values into short decimal text and reads such text back. Going out, General
 * answers NaN, the infinities and zero itself, has RoundTo split the printed value into sign,
 * digits and exponent, and joins them again through Exponential or Fixed, the sign put in front
 * last. Coming back, one template serves double and float, so overflow is judged by the target
 * type.
 */
#include "cloud/CloudNumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The sign and digits of a rounded mantissa and its decimal exponent, from printf's exponent form.
struct Rounded {
    bool negative = false;
    std::string digits;  // significant digits, trailing zeros removed, at least one
    int exponent = 0;    // of the first digit
};

// The value must be finite: "inf" and "nan" hold no 'e', so the scan for it would run past the
// text. For 123.456 at 15 digits printf gives 1.23456000000000e+02, which becomes digits "123456"
// and exponent 2.
Rounded RoundTo(double value, int significantDigits) {
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.*e", significantDigits - 1, value);
    Rounded rounded;
    const char* p = buffer.data();
    if (*p == '-') {
        rounded.negative = true;
        ++p;
    }
    for (; *p != 'e'; ++p) {
        if (*p != '.') {
            rounded.digits += *p;
        }
    }
    rounded.exponent = std::atoi(p + 1);
    while (rounded.digits.size() > 1 && rounded.digits.back() == '0') {
        rounded.digits.pop_back();
    }
    return rounded;
}

std::string Exponential(const Rounded& r) {
    std::string text = r.digits.substr(0, 1);
    if (r.digits.size() > 1) {
        text += '.';
        text += r.digits.substr(1);
    }
    const int magnitude = std::abs(r.exponent);
    text += r.exponent < 0 ? "E-" : "E+";
    if (magnitude < 10) {
        text += '0';
    }
    text += std::to_string(magnitude);
    return text;
}

// Digits "5" with exponent -3 give "0.005", "15" with 3 gives "1500", and "123456" with 2 gives
// "123.456".
std::string Fixed(const Rounded& r) {
    const int digitCount = static_cast<int>(r.digits.size());
    if (r.exponent < 0) {
        return "0." + std::string(static_cast<size_t>(-r.exponent - 1), '0') + r.digits;
    }
    if (digitCount <= r.exponent + 1) {
        return r.digits + std::string(static_cast<size_t>(r.exponent + 1 - digitCount), '0');
    }
    const auto point = static_cast<size_t>(r.exponent + 1);
    return r.digits.substr(0, point) + "." + r.digits.substr(point);
}

template <typename T>
std::optional<T> Parse(std::string_view text) {
    // from_chars takes no plus sign, so one is dropped here; a second sign is refused because
    // "+-5" would otherwise read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
            return std::nullopt;
        }
    }
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // from_chars stops at the first character it cannot use, so ptr must have reached the end; it
    // also accepts "inf" and "nan", which isfinite turns away.
    if (text.empty() || error != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string CloudNumberText::General(double value, int significantDigits) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    if (value == 0.0) {
        return "0";
    }
    // The exponent is read after rounding: 9999999.6 at 7 digits becomes 1.000000e+07, so exponent
    // 7 picks "1E+07" over the fixed form.
    const Rounded rounded = RoundTo(value, significantDigits);
    // The general format switches to the exponent form when the fixed form would need more digits than
    // the precision holds, or four or more zeros after the point.
    const bool exponential = rounded.exponent >= significantDigits || rounded.exponent <= -5;
    const std::string body = exponential ? Exponential(rounded) : Fixed(rounded);
    return rounded.negative ? "-" + body : body;
}

std::optional<double> CloudNumberText::ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::optional<float> CloudNumberText::ParseFloat(std::string_view text) {
    return Parse<float>(text);
}
