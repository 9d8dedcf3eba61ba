#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "console/random_source.hpp"

// Dice that give the results they are handed, in order: each result is what
// one draw returns (a roll of 1 to n gives it as it stands), kept inside the
// draw's range. Once they run out, every draw gives the lowest it can.
class ReplayDice final : public RandomSource {
public:
    explicit ReplayDice(std::vector<std::uint32_t> results) : results_(std::move(results)) {}

    std::uint32_t below(std::uint32_t n) override { return take(0, n == 0 ? 0 : n - 1); }
    std::uint32_t roll(std::uint32_t n) override { return take(1, std::max(n, 1U)); }
    std::uint32_t between(std::uint32_t lo, std::uint32_t hi) override { return take(lo, hi); }

private:
    std::uint32_t take(std::uint32_t lo, std::uint32_t hi)
    {
        if (next_ == results_.size()) {
            return lo;
        }
        return std::clamp(results_[next_++], lo, hi);
    }

    std::vector<std::uint32_t> results_;
    std::size_t next_ = 0;
};
