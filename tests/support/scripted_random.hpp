#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "console/random_source.hpp"

// The one scripted random source of the tests, the benchmarks and the fuzz
// target: through the one draw that every source's numbers go through, it
// hands out the results it is given, one a draw and in order, and notes
// every draw as the inclusive range it was drawn from. It needs
// no test library: what it does with a draw its script does not answer
// (a result outside the draw's range, a draw past the script's end) is told
// to Faults::fault(why), and its Rules say how such a draw is answered.
//
// The tests use ScriptedRandom (support/scripted.hpp), whose faults fail
// the test; the others name their own Faults.
template <typename Faults>
class BasicScriptedRandom final : public RandomSource {
public:
    struct Draw {
        std::uint32_t lo;
        std::uint32_t hi;

        friend bool operator==(const Draw&, const Draw&) = default;
    };

    // What a draw past the script's end gives.
    enum class PastEnd {
        Fault,   // a fault, and the lowest of the range
        Lowest,  // the lowest of the range, without a fault
        Repeat,  // the script again from its start
    };

    struct Rules {
        // A result outside its draw's range is brought inside it; without
        // this it is a fault (and brought inside it all the same, as a draw
        // can give nothing else).
        bool clamp = false;
        PastEnd pastEnd = PastEnd::Fault;
        // Draws noted for draws(); off where a draw must cost nothing more
        // than the result (the benchmarks).
        bool noteDraws = true;
    };

    BasicScriptedRandom(std::initializer_list<std::uint32_t> results = {}) : results_(results) {}
    explicit BasicScriptedRandom(std::vector<std::uint32_t> results, Rules rules = {})
        : results_(std::move(results)), rules_(rules)
    {
    }

    void push(std::uint32_t result) { results_.push_back(result); }

    // Every draw so far, as the inclusive range it was drawn from.
    [[nodiscard]] const std::vector<Draw>& draws() const { return draws_; }
    [[nodiscard]] std::size_t remaining() const { return results_.size() - next_; }
    [[nodiscard]] bool usedUp() const { return remaining() == 0; }

private:
    // The scripted result as its offset in the draw's range, which the draw
    // takes at once.
    std::uint32_t bits(Range range) override { return take(range.lo, range.hi) - range.lo; }

    std::uint32_t take(std::uint32_t lo, std::uint32_t hi)
    {
        if (rules_.noteDraws) {
            draws_.push_back({lo, hi});
        }
        if (next_ == results_.size() && rules_.pastEnd == PastEnd::Repeat && !results_.empty()) {
            next_ = 0;
        }
        if (next_ == results_.size()) {
            if (rules_.pastEnd == PastEnd::Fault) {
                Faults::fault("draw " + std::to_string(draws_.size()) + " over " + std::to_string(lo) + "-" +
                              std::to_string(hi) + " is not scripted");
            }
            return lo;
        }
        const std::uint32_t result = results_[next_++];
        if (!rules_.clamp && (result < lo || result > hi)) {
            Faults::fault("scripted " + std::to_string(result) + " for a draw over " + std::to_string(lo) +
                          "-" + std::to_string(hi));
        }
        return std::clamp(result, lo, hi);
    }

    std::vector<std::uint32_t> results_;
    std::size_t next_ = 0;
    Rules rules_;
    std::vector<Draw> draws_;
};

// Faults that nobody is told of: for a run that takes the rules as they are.
struct IgnoreScriptFaults {
    static void fault(const std::string& /*why*/) {}
};

// Dice that give the results they are handed, in order, each kept inside its
// draw's range (a roll of 1 to n gives it as it stands); once they run out,
// every draw gives the lowest it can. The end-to-end tests' program draws
// with them, and the tests draw the screens they expect with the same.
inline BasicScriptedRandom<IgnoreScriptFaults> replayDice(std::vector<std::uint32_t> results)
{
    using Dice = BasicScriptedRandom<IgnoreScriptFaults>;
    return Dice(std::move(results), {.clamp = true, .pastEnd = Dice::PastEnd::Lowest});
}
