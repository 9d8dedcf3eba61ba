#include "content/secondary_rolls/secondary_roll_catalogue.hpp"

#include <algorithm>
#include <iterator>

namespace {

// Every secondary roll must pick exactly one row for each roll of 1 to 100:
// its rows, none of them marked, cover the roll as a table's do.
consteval bool coversOneToHundredExactly(const SecondaryRoll& roll)
{
    const bool unmarked = std::none_of(roll.rows.begin(), roll.rows.end(),
                                       [](const TableRow& row) { return row.mark != RowMark::None; });
    return unmarked && findTableFault({roll.rows.begin(), roll.rows.size()}, 100) == TableFault::None &&
           (roll.rollSize == 100 || (roll.rollSize == 0 && roll.rows.size() == 1));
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
        if (roll.name() == name) {
            return &roll;
        }
    }
    return nullptr;
}
