#pragma once

#include <cstdint>

// The seed of a run in a browser: 64 bits from the browser's random numbers
// mixed with the clock in milliseconds, so that the run differs even where the
// random numbers were to repeat. Xoshiro256Random::seed64 spreads it further.
constexpr std::uint64_t browserSeed(std::uint64_t clockMilliseconds, std::uint32_t high, std::uint32_t low)
{
    const std::uint64_t random = (std::uint64_t{high} << 32U) | low;
    return random ^ (clockMilliseconds * 0x9E3779B97F4A7C15ULL);
}
