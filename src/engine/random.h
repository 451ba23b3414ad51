#pragma once
// The game's uniform random numbers, from one generator per run that a test or the
// command line can seed, so a seeded run places pickups and colours the same way.
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(std::uint32_t seed);
    // Uniform in [0, 1].
    static float Value();
    // Uniform integer with minInclusive <= r < maxExclusive; minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
};

}  // namespace engine
