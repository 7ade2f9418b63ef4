// The game's random source. Seeded by the host so headless runs repeat exactly.
#pragma once

#include <cstdint>

namespace engine {

// xoshiro128** with splitmix64 seeding: small, fast, and the same numbers on every platform and build,
// unlike the standard library's distributions.
class Random {
public:
    explicit Random(uint64_t seed = 0x4A494E474C45ull) { Seed(seed); }

    void Seed(uint64_t seed);
    uint32_t NextU32();
    // Uniform in [0, 1).
    float Value();
    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive for an empty range.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);

private:
    uint32_t _state[4] = {};
};

}  // namespace engine
