#include "time/TimeText.h"

#include <charconv>
#include <cstdio>

#include "platform/engine/DeviceClock.h"

using namespace std::chrono;

LocalTime TimeText::MinValue() {
    return local_days{year{1} / January / 1};
}

std::string TimeText::Format(LocalTime time) {
    const local_days day = floor<days>(time);
    const year_month_day ymd{day};
    const hh_mm_ss<seconds> clock{time - day};
    char text[48];
    std::snprintf(text, sizeof text, "%04d/%02u/%02u %02ld:%02ld:%02ld", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<long>(clock.hours().count()), static_cast<long>(clock.minutes().count()),
                  static_cast<long>(clock.seconds().count()));
    return text;
}

namespace {
bool ReadNumber(std::string_view text, size_t pos, size_t len, int& out) {
    const char* begin = text.data() + pos;
    auto [ptr, ec] = std::from_chars(begin, begin + len, out);
    return ec == std::errc() && ptr == begin + len;
}
}  // namespace

std::optional<LocalTime> TimeText::Parse(std::string_view text) {
    // yyyy/MM/dd HH:mm:ss
    if (text.size() != 19 || text[4] != '/' || text[7] != '/' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!ReadNumber(text, 0, 4, y) || !ReadNumber(text, 5, 2, mo) || !ReadNumber(text, 8, 2, d) ||
        !ReadNumber(text, 11, 2, h) || !ReadNumber(text, 14, 2, mi) || !ReadNumber(text, 17, 2, s)) {
        return std::nullopt;
    }
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (y < 1 || !ymd.ok() || h > 23 || mi > 59 || s > 59) {
        return std::nullopt;
    }
    return local_days{ymd} + hours{h} + minutes{mi} + seconds{s};
}

LocalTime TimeText::DeviceNow(const engine::DeviceClock& clock) {
    const auto utc = floor<seconds>(clock.Now());
    return LocalTime{(utc + clock.UtcOffset()).time_since_epoch()};
}
