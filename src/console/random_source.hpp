#pragma once

#include <array>
#include <cstdint>

// The one source of random numbers of a run. Every draw, whatever it is
// asked as, is one draw over a range of whole numbers, made here and nowhere
// else: it takes 32 random bits from the source and rejects the few values
// above the largest multiple of the range's size, so that it is exactly
// uniform. A source gives only the bits; tests hand the screens a scripted
// source instead, which answers within the range it is told of.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Uniform over 0 to n - 1; 0 when n is 0, drawing nothing.
    std::uint32_t below(std::uint32_t n) { return n == 0 ? 0 : draw({0, n - 1}); }
    // Uniform over 1 to n (1 when n is 0).
    std::uint32_t roll(std::uint32_t n) { return draw({1, n == 0 ? 1 : n}); }
    // Uniform over lo to hi, both included (lo <= hi).
    std::uint32_t between(std::uint32_t lo, std::uint32_t hi) { return draw({lo, hi}); }

protected:
    // The whole numbers a draw is over, both ends included.
    struct Range {
        std::uint32_t lo;
        std::uint32_t hi;
    };

    // 32 random bits, for one try at a draw over range. A generator ignores
    // the range; a scripted source answers the offset it wants within it
    // (which the draw takes as it stands) and may note the range.
    virtual std::uint32_t bits(Range range) = 0;

private:
    std::uint32_t draw(Range range);
};

// xoshiro256** seeded through splitmix64: a seed (given, or the platform's
// seedFromClock) gives the same draws on every platform.
class Xoshiro256Random final : public RandomSource {
public:
    explicit Xoshiro256Random(std::uint64_t seed = 0) { seed64(seed); }

    void seed64(std::uint64_t seed);
    std::uint64_t next();

private:
    // The high half of the next output, the better-mixed half.
    std::uint32_t bits(Range /*range*/) override { return static_cast<std::uint32_t>(next() >> 32U); }

    std::array<std::uint64_t, 4> state_{};
};
