/*
 * Reads the current local offset in seconds, positive east of UTC, daylight saving included.
 */
#include "platform/engine/DeviceClock.h"

#include <ctime>

namespace engine {

std::chrono::seconds SystemClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace engine
