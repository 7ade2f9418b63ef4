#include "time/TimeText.h"

#include "platform/engine/ClockText.h"
#include "platform/engine/DeviceClock.h"

using namespace std::chrono;

LocalTime TimeText::MinValue() {
    return local_days{year{1} / January / 1};
}

std::string TimeText::Format(LocalTime time) {
    return engine::FormatClockText(sys_seconds{time.time_since_epoch()});
}

std::optional<LocalTime> TimeText::Parse(std::string_view text) {
    const auto parsed = engine::ParseClockText(text);
    // Year 0 is a valid calendar year but no stored time: the clock's floor is year 1.
    if (!parsed || year_month_day{floor<days>(*parsed)}.year() < year{1}) {
        return std::nullopt;
    }
    return LocalTime{parsed->time_since_epoch()};
}

LocalTime TimeText::DeviceNow(const engine::DeviceClock& clock) {
    const auto utc = floor<seconds>(clock.Now());
    return LocalTime{(utc + clock.UtcOffset()).time_since_epoch()};
}
