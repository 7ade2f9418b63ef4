#include "platform/headless/VirtualClock.h"

#include "platform/engine/ClockText.h"

namespace headless {

using std::chrono::system_clock;

VirtualClock::VirtualClock(std::chrono::seconds utcOffset) : _utcOffset(utcOffset) {
    SetLocalTime(DEFAULT_LOCAL_TIME);
}

system_clock::time_point VirtualClock::Now() const {
    // Sixty steps of 1/60 s add up to a hair under one second; rounding to the microsecond makes them one
    // second, so the clock shows the second a script expects.
    const auto elapsed =
        std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(_elapsed));
    return _base + elapsed;
}

bool VirtualClock::InRange(std::chrono::sys_seconds localTime) {
    return localTime >= *engine::ParseClockText(MIN_LOCAL_TIME) &&
           localTime <= *engine::ParseClockText(MAX_LOCAL_TIME);
}

bool VirtualClock::SetLocalTime(std::string_view localTime) {
    const auto parsed = engine::ParseClockText(localTime);
    if (!parsed || !InRange(*parsed)) {
        return false;
    }
    SetNow(*parsed - _utcOffset);
    return true;
}

void VirtualClock::SetNow(system_clock::time_point now) {
    _base = now;
    _elapsed = 0.0;
}

void VirtualClock::Advance(double seconds) {
    _elapsed += seconds;
}

std::string VirtualClock::LocalTimeText() const {
    return engine::FormatClockText(std::chrono::floor<std::chrono::seconds>(Now()) + _utcOffset);
}

}  // namespace headless
