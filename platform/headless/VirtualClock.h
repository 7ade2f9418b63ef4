// The headless device clock: starts at a fixed local time and moves only when told, so every headless run
// sees the same dates. The host advances it by each frame's time, paused or not, as the real clock would.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/DeviceClock.h"

namespace headless {

class VirtualClock final : public engine::DeviceClock {
public:
    // 2026/12/01 09:00:00 local time at UTC+0: a weekday in the game's Christmas season.
    static constexpr const char* DEFAULT_LOCAL_TIME = "2026/12/01 09:00:00";
    // The local times the clock can be set to. The device clock counts nanoseconds in 64 bits, which end
    // in April 2262; stopping at 2199 leaves decades for a run's own time and the game's date arithmetic
    // on top. No device shows a time before 1970.
    static constexpr const char* MIN_LOCAL_TIME = "1970/01/01 00:00:00";
    static constexpr const char* MAX_LOCAL_TIME = "2199/12/31 23:59:59";

    // Whether a local time lies between MIN_LOCAL_TIME and MAX_LOCAL_TIME.
    static bool InRange(std::chrono::sys_seconds localTime);

    explicit VirtualClock(std::chrono::seconds utcOffset = std::chrono::seconds{0});

    std::chrono::system_clock::time_point Now() const override;
    std::chrono::seconds UtcOffset() const override { return _utcOffset; }

    // Local time "yyyy/MM/dd HH:mm:ss"; false (and nothing changed) for a text that is not a valid time
    // or lies outside the clock's range.
    bool SetLocalTime(std::string_view localTime);
    void SetNow(std::chrono::system_clock::time_point now);
    // Moves the clock by any number of seconds, backwards too (players do set their phones back).
    void Advance(double seconds);
    void SetUtcOffset(std::chrono::seconds offset) { _utcOffset = offset; }

    // The clock's local time as "yyyy/MM/dd HH:mm:ss", whole seconds.
    std::string LocalTimeText() const;

private:
    // Seconds since the last set are kept apart from the set point, so that thousands of 1/60 s steps
    // add up in double precision instead of being rounded to the clock's tick each frame.
    std::chrono::system_clock::time_point _base;
    double _elapsed = 0.0;
    std::chrono::seconds _utcOffset;
};

}  // namespace headless
