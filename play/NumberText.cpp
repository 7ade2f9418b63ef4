/*
 * Formats doubles as text, rounding before printing so that halves move away from zero.
 */
#include "play/NumberText.h"

#include <cmath>
#include <cstdio>

std::string NumberText::Grouped(double value) {
    if (!std::isfinite(value)) {
        return value > 0 ? "Infinity" : (value < 0 ? "-Infinity" : "NaN");
    }
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.0f", std::fabs(std::round(value)));
    const std::string plain(digits);
    std::string grouped;
    grouped.reserve(plain.size() + plain.size() / 3 + 1);
    // The sign is taken from the rounded value, so -0.4 gives 0 without a minus.
    if (std::round(value) < 0) {
        grouped.push_back('-');
    }
    for (size_t i = 0; i < plain.size(); ++i) {
        // A comma goes in wherever a multiple of three digits remains: 1234567 gets them before
        // the 2 and the 5.
        if (i > 0 && (plain.size() - i) % 3 == 0) {
            grouped.push_back(',');
        }
        grouped.push_back(plain[i]);
    }
    return grouped;
}

std::string NumberText::OneDecimal(double value) {
    // printf rounds ties to even; the read-outs round them away from zero.
    const double tenths = std::round(value * 10.0) / 10.0;
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", tenths);
    return text;
}
