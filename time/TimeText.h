// Local date-times and their stored text form "yyyy/MM/dd HH:mm:ss", always in the invariant culture.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

using LocalTime = std::chrono::local_seconds;

namespace engine {
class DeviceClock;
}

class TimeText {
public:
    // Midnight of 1 January of year 1: the clock's value before its first refresh.
    static LocalTime MinValue();
    static std::string Format(LocalTime time);
    // Exactly the stored pattern; anything else is no time.
    static std::optional<LocalTime> Parse(std::string_view text);
    static LocalTime DeviceNow(const engine::DeviceClock& clock);
};
