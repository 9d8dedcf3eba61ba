#include "content/secondary_rolls/secondary_roll_catalogue.hpp"

#include <algorithm>
#include <iterator>

namespace {

// Every secondary roll must pick exactly one row for each roll of 1 to 100.
consteval bool coversOneToHundredExactly(const SecondaryRoll& roll)
{
    int next = 1;
    for (const TableRow& row : roll.rows) {
        if (row.low != next || row.high < row.low) {
            return false;
        }
        next = row.high + 1;
    }
    return next == 101 && (roll.rollSize == 100 || (roll.rollSize == 0 && roll.rows.size() == 1));
}

consteval bool allCoverOneToHundred()
{
    return std::all_of(std::begin(kSecondaryRollCatalogue), std::end(kSecondaryRollCatalogue),
                       coversOneToHundredExactly);
}
static_assert(allCoverOneToHundred());

}  // namespace

const SecondaryRoll* findSecondaryRoll(std::string_view name)
{
    for (const SecondaryRoll& roll : kSecondaryRollCatalogue) {
        if (roll.name == name) {
            return &roll;
        }
    }
    return nullptr;
}
