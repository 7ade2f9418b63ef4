/*
 * Converts between a fixed 19-character clock text and a count of seconds since 1970. Reading
 * checks the shape character by character, then turns the digits into numbers, then checks their
 * ranges; writing splits the count into a day and a time of day. Years 0 to 9999 survive a round
 * trip.
 */
#include "platform/engine/ClockText.h"

#include <cstdio>

namespace engine {

std::optional<std::chrono::sys_seconds> ParseClockText(std::string_view text) {
    // Exactly "dddd/dd/dd dd:dd:dd": sscanf alone would accept signs, spaces and short fields.
    constexpr std::string_view PATTERN = "dddd/dd/dd dd:dd:dd";
    // The length test comes first so that the loop and number() can index the text without bounds
    // checks.
    if (text.size() != PATTERN.size()) {
        return std::nullopt;
    }
    for (size_t i = 0; i < PATTERN.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (PATTERN[i] == 'd' ? !digit : text[i] != PATTERN[i]) {
            return std::nullopt;
        }
    }
    auto number = [&](size_t at, size_t length) {
        int value = 0;
        for (size_t i = at; i < at + length; ++i) {
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const std::chrono::year_month_day date{std::chrono::year{number(0, 4)},
                                           std::chrono::month{static_cast<unsigned>(number(5, 2))},
                                           std::chrono::day{static_cast<unsigned>(number(8, 2))}};
    const int hour = number(11, 2);
    const int minute = number(14, 2);
    const int second = number(17, 2);
    // ok() knows month lengths and leap years: 2023/02/29 fails, 2024/02/29 passes. Hour 24 and
    // second 60 are refused too.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return std::chrono::sys_days{date} + std::chrono::hours{hour} + std::chrono::minutes{minute} +
           std::chrono::seconds{second};
}

std::string FormatClockText(std::chrono::sys_seconds time) {
    // floor keeps times before 1970 right: -1 s gives day -1 with 86399 s left, so 1969/12/31
    // 23:59:59.
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{time - day};
    char text[48];
    std::snprintf(text, sizeof text, "%04d/%02u/%02u %02ld:%02ld:%02ld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(clock.hours().count()), static_cast<long>(clock.minutes().count()),
                  static_cast<long>(clock.seconds().count()));
    return text;
}

}  // namespace engine
