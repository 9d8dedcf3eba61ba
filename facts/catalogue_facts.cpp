// The facts about the catalogue that the README, the manual page and the
// package's description state, worked out by the compiler from the
// catalogue itself and left in this object file as one line of text,
// "ENCOUNTERS-FACTS name=value ... END". The build reads the line from the
// object (facts/facts.cmake), whatever platform the object is for, and
// writes the values into the manual page and the description. This file is
// compiled, never linked.
#include <cstddef>
#include <iterator>
#include <string_view>

#include "content/entries/entry_catalogue.hpp"
#include "content/regions/region_catalogue.hpp"
#include "content/secondary_rolls/secondary_roll_catalogue.hpp"
#include "text/fixed_text.hpp"

namespace {

// The tables the sub-areas roll on, each counted once however many name it.
consteval std::size_t tableCount()
{
    std::size_t count = 0;
    for (std::size_t r = 0; r < std::size(kRegions); ++r) {
        for (const MenuLine& line : kRegions[r].menuLines) {
            if (line.kind != MenuLineKind::Item) {
                continue;
            }
            bool seen = false;
            for (std::size_t earlier = 0; earlier <= r && !seen; ++earlier) {
                for (const MenuLine& other : kRegions[earlier].menuLines) {
                    if (&other == &line) {
                        break;
                    }
                    seen = seen || (other.kind == MenuLineKind::Item &&
                                    other.subArea.table.rows.data() == line.subArea.table.rows.data());
                }
            }
            count += seen ? 0 : 1;
        }
    }
    return count;
}

struct Fact {
    std::string_view name;
    std::size_t value;
};

constexpr Fact kFacts[] = {
    {"regions", std::size(kRegions)}, {"sub_areas", subAreaCount()},
    {"tables", tableCount()},         {"secondary_rolls", std::size(kSecondaryRollCatalogue)},
    {"entries", entryCount()},
};

// Room for the line: the marks, and each fact's name, its " " and "=", and
// its digits.
consteval std::size_t lineRoom()
{
    std::size_t room = std::string_view("ENCOUNTERS-FACTS END").size();
    for (const Fact& fact : kFacts) {
        room += fact.name.size() + 2 + FixedText<0>::kMostDigits;
    }
    return room;
}

consteval FixedText<lineRoom()> factsLine()
{
    FixedText<lineRoom()> line;
    line.append("ENCOUNTERS-FACTS");
    for (const Fact& fact : kFacts) {
        line.append(" ");
        line.append(fact.name);
        line.append("=");
        line.appendNumber(fact.value);
    }
    line.append(" END");
    return line;
}

}  // namespace

// Defined, and so written into the object, though nothing reads it.
extern constexpr FixedText<lineRoom()> kEncountersFacts = factsLine();
