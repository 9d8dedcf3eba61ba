#include "console/random_source.hpp"

namespace {

constexpr std::uint64_t rotl(std::uint64_t x, int k)
{
    // k must be 1 to 63; 0 would shift right by 64, which is undefined.
    return (x << k) | (x >> (64 - k));
}

// splitmix64's step (2^64 over the golden ratio) and its finaliser's
// multipliers, as the generator is published.
constexpr std::uint64_t kSplitMixStep = 0x9E3779B97F4A7C15ULL;
constexpr std::uint64_t kSplitMixFirst = 0xBF58476D1CE4E5B9ULL;
constexpr std::uint64_t kSplitMixSecond = 0x94D049BB133111EBULL;

std::uint64_t splitmix64(std::uint64_t& x)
{
    x += kSplitMixStep;
    const std::uint64_t first = (x ^ (x >> 30U)) * kSplitMixFirst;
    const std::uint64_t second = (first ^ (first >> 27U)) * kSplitMixSecond;
    return second ^ (second >> 31U);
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
    constexpr int kRotation = 45;  // xoshiro256**'s published rotation
    state_[3] = rotl(state_[3], kRotation);
    return result;
}

std::uint32_t RandomSource::draw(Range range)
{
    // Values run from 0 to 2^32 - 1, and a range holds up to 2^32 of them.
    // The values at and above the largest multiple of its size that fits
    // would make its lowest numbers likelier: they are drawn again.
    constexpr std::uint64_t kValues = 1ULL << 32U;
    const std::uint64_t size = std::uint64_t{range.hi} - range.lo + 1;
    const std::uint64_t limit = kValues - kValues % size;
    std::uint64_t value = 0;
    do {
        value = bits(range);
    } while (value >= limit);
    return range.lo + static_cast<std::uint32_t>(value % size);
}
