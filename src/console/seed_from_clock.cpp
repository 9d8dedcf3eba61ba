/*
 * Mixes two clock counts into one seed, applies it and returns it.
 */
#include <chrono>

#include "console/random_source.hpp"

std::uint64_t Xoshiro256Random::seedFromClock()
{
    const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    const auto steady =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // Swapping the halves lays the steady count's fast-changing low bits over the wall clock's
    // slow high bits.
    const std::uint64_t seed = static_cast<std::uint64_t>(wall) ^ ((steady << 32U) | (steady >> 32U));
    seed64(seed);
    return seed;
}
