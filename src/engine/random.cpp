/*
 * Seeds and draws from one Mersenne Twister that every method here shares, so each draw shifts the
 * results that follow.
 */
#include "engine/random.h"

#include <random>

namespace engine {
namespace {
std::mt19937& Generator() {
    static std::mt19937 gen(1);
    return gen;
}
}  // namespace

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

float Random::Value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(Generator()); }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty or one-value range returns without advancing the generator.
    if (maxExclusive <= minInclusive + 1) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Generator());
}

}  // namespace engine
