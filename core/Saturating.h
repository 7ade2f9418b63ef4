// Arithmetic on the game's int counters (currencies, gift counts, progress values): a result past the
// ends of the int range stops there instead of wrapping round to the other sign.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

class Saturating {
public:
    Saturating() = delete;

    static constexpr int Add(int a, int b) { return Clamp(static_cast<int64_t>(a) + b); }
    static constexpr int Subtract(int a, int b) { return Clamp(static_cast<int64_t>(a) - b); }

private:
    static constexpr int Clamp(int64_t value) {
        return static_cast<int>(
            std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
};
