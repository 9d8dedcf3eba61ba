#include "cli/chances.hpp"

#include <algorithm>
#include <numeric>

#include "content/regions/region.hpp"
#include "content/secondary_rolls/secondary_roll.hpp"
#include "text/decimal.hpp"

namespace {

Chance reduced(std::uint64_t numerator, std::uint64_t denominator)
{
    const std::uint64_t divisor = std::gcd(numerator, denominator);
    return {numerator / divisor, denominator / divisor};
}

// Adds a chance to the entry's outcome, the first time it comes up as a new one.
void addOutcome(std::vector<Outcome>& outcomes, const EncounterEntry* entry, Chance chance)
{
    const auto found = std::find_if(outcomes.begin(), outcomes.end(),
                                    [&](const Outcome& each) { return each.entry == entry; });
    if (found == outcomes.end()) {
        outcomes.push_back({entry, chance});
    } else {
        found->chance = chanceSum(found->chance, chance);
    }
}

}  // namespace

Chance chanceSum(Chance a, Chance b)
{
    const std::uint64_t denominator = std::lcm(a.denominator, b.denominator);
    return reduced(a.numerator * (denominator / a.denominator) + b.numerator * (denominator / b.denominator),
                   denominator);
}

std::string chanceText(Chance chance)
{
    std::string text;
    appendDecimal(text, chance.numerator);
    if (chance.denominator != 1) {
        text += '/';
        appendDecimal(text, chance.denominator);
    }
    return text;
}

std::string percentText(Chance chance)
{
    constexpr std::uint64_t kPlaces = 10'000;  // four decimal places
    // Rounded half up: percent times 10000, from 1000000 * n / d.
    const std::uint64_t scaled =
        (chance.numerator * 100 * kPlaces * 2 + chance.denominator) / (chance.denominator * 2);
    std::string text;
    appendDecimal(text, scaled / kPlaces);
    std::uint64_t fraction = scaled % kPlaces;
    if (fraction != 0) {
        std::string digits;
        appendDecimal(digits, fraction + kPlaces);  // leading zeros kept after the 1
        digits.erase(0, 1);
        while (digits.ends_with('0')) {
            digits.pop_back();
        }
        text += '.';
        text += digits;
    }
    return text;
}

std::vector<Outcome> stretchOutcomes(const SubArea& subArea)
{
    const auto checkHits = static_cast<std::uint64_t>(std::clamp(subArea.encounterChance, 0, 100));
    const EncounterTable& table = subArea.table;
    const auto tableSize = static_cast<std::uint64_t>(table.rollSize);
    std::vector<Outcome> outcomes;
    for (int roll = 1; roll <= table.rollSize; ++roll) {
        const Chance each = reduced(checkHits, 100 * tableSize);
        const TableRow* row = findRow(table.rows, roll);
        if (row == nullptr) {
            continue;  // nothing: added with the misses below
        }
        if (row->target.entry != nullptr) {
            addOutcome(outcomes, row->target.entry, each);
            continue;
        }
        const SecondaryRoll& secondary = *row->target.secondaryRoll;
        if (secondary.rollSize == 0) {
            addOutcome(outcomes, secondary.rows[0].target.entry, each);
            continue;
        }
        const auto secondarySize = static_cast<std::uint64_t>(secondary.rollSize);
        for (int second = 1; second <= secondary.rollSize; ++second) {
            const TableRow* picked = findRow({secondary.rows.begin(), secondary.rows.size()}, second);
            addOutcome(outcomes, picked->target.entry, reduced(checkHits, 100 * tableSize * secondarySize));
        }
    }
    Chance named;
    for (const Outcome& outcome : outcomes) {
        named = chanceSum(named, outcome.chance);
    }
    outcomes.push_back({nullptr, reduced(named.denominator - named.numerator, named.denominator)});
    return outcomes;
}
