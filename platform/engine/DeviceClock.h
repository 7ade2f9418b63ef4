// The device's own wall clock, as the game may read it. The headless host replaces it with a virtual one.
#pragma once

#include <chrono>

namespace engine {

class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    virtual std::chrono::system_clock::time_point Now() const = 0;
    // Offset of the device's local time from UTC, so stored local-time texts can be written and read.
    virtual std::chrono::seconds UtcOffset() const = 0;
};

class SystemClock final : public DeviceClock {
public:
    std::chrono::system_clock::time_point Now() const override { return std::chrono::system_clock::now(); }
    std::chrono::seconds UtcOffset() const override;
};

}  // namespace engine
