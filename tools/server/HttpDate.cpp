/*
 * Splits a count of UTC seconds into a calendar day and a time of day, then prints both in one
 * line.
 */
#include "tools/server/HttpDate.h"

#include <array>
#include <cstdio>

namespace server {

namespace {
constexpr std::array<const char*, 7> DAYS{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> MONTHS{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
}  // namespace

std::string FormatHttpDate(std::chrono::sys_seconds utc) {
    using namespace std::chrono;
    // floor rounds towards the past, so a moment before 1970 still gets a valid time of day: -1
    // becomes 23:59:59 on 31 December 1969.
    const sys_days day = floor<days>(utc);
    const year_month_day date(day);
    const hh_mm_ss<seconds> time(utc - day);
    // c_encoding counts from Sunday as 0, which is the order of DAYS; months count from 1, hence
    // the - 1 below.
    const unsigned weekdayIndex = weekday(day).c_encoding();
    std::array<char, 40> text{};
    std::snprintf(text.data(), text.size(), "%s, %02u %s %04d %02d:%02d:%02d GMT", DAYS[weekdayIndex],
                  static_cast<unsigned>(date.day()), MONTHS[static_cast<unsigned>(date.month()) - 1],
                  static_cast<int>(date.year()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
    return text.data();
}

}  // namespace server
