#pragma once

#include <array>
#include <cstdint>

// The one source of random numbers of a run. Every draw goes through below(),
// which is exactly uniform; tests hand the screens a scripted source instead.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Uniform over 0 to n - 1; 0 when n is 0.
    virtual std::uint32_t below(std::uint32_t n) = 0;
    // Uniform over 1 to n.
    virtual std::uint32_t roll(std::uint32_t n) { return below(n) + 1; }
    // Uniform over lo to hi, both included (lo <= hi).
    virtual std::uint32_t between(std::uint32_t lo, std::uint32_t hi) { return lo + below(hi - lo + 1); }
};

// xoshiro256** seeded through splitmix64.
class Xoshiro256Random final : public RandomSource {
public:
    explicit Xoshiro256Random(std::uint64_t seed = 0) { seed64(seed); }

    // Seeds from the wall clock and the monotonic clock, so two runs differ
    // (in a browser, from its clock and its random numbers), and returns the
    // seed taken: seed64 with it starts the same run again.
    std::uint64_t seedFromClock();
    void seed64(std::uint64_t seed);
    std::uint64_t next();

    std::uint32_t below(std::uint32_t n) override;

private:
    std::array<std::uint64_t, 4> state_{};
};
