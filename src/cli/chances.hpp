#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct EncounterEntry;
struct SubArea;

// An exact chance, a fraction in lowest terms.
struct Chance {
    std::uint64_t numerator = 0;
    std::uint64_t denominator = 1;

    friend constexpr bool operator==(const Chance&, const Chance&) = default;
};

[[nodiscard]] Chance chanceSum(Chance a, Chance b);

// "3/250"; "0" and "1" for those.
[[nodiscard]] std::string chanceText(Chance chance);

// The chance as a percentage, rounded to four places, without trailing
// zeros: "1.2", "0.0333", "100".
[[nodiscard]] std::string percentText(Chance chance);

// What one stretch through a sub-area can show, and its chance.
struct Outcome {
    const EncounterEntry* entry = nullptr;  // nullptr: nothing (no encounter, or a roll in a gap)
    Chance chance;
};

// Every entry the sub-area's stretch can show, in the order the table first
// names it, then nothing: from the check, the table's rows and the secondary
// rolls, in exact integer arithmetic. The chances sum to exactly 1.
[[nodiscard]] std::vector<Outcome> stretchOutcomes(const SubArea& subArea);
