/*
 * Spreads one 64-bit seed over the generator's state, steps that state once per 64-bit draw, and
 * reduces draws to unbiased numbers below a bound, so equal seeds repeat the same sequence.
 */
#include "console/random_source.hpp"

namespace {

constexpr std::uint64_t rotl(std::uint64_t x, int k)
{
    // k must be 1 to 63; 0 would shift right by 64, which is undefined.
    return (x << k) | (x >> (64 - k));
}

std::uint64_t splitmix64(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
}

}  // namespace

void Xoshiro256Random::seed64(std::uint64_t seed)
{
    for (auto& word : state_) {
        // Each call advances seed, so the words differ and cannot all be zero, a state next()
        // would never leave.
        word = splitmix64(seed);
    }
}

std::uint64_t Xoshiro256Random::next()
{
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17U;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

std::uint32_t Xoshiro256Random::below(std::uint32_t n)
{
    if (n == 0) {
        return 0;
    }
    // Take 32 random bits; reject the few values above the largest multiple
    // of n so that every result is exactly equally likely.
    const std::uint64_t range = 1ULL << 32U;
    // For n = 10 the remainder is 6: limit is 4294967290 and the top six values are redrawn.
    const std::uint64_t limit = range - range % n;
    std::uint64_t value = 0;
    do {
        value = next() >> 32U;
    } while (value >= limit);
    return static_cast<std::uint32_t>(value % n);
}
