// The facts about the catalogue that the README, the manual page and the
// package's description state, worked out by the compiler from the
// catalogue itself and left in this object file as one line of text,
// "ENCOUNTERS-FACTS name=value ... END". The build reads the line from the
// object (facts/facts.cmake), whatever platform the object is for, and
// writes the values into the manual page and the description. This file is
// compiled, never linked.
#include <array>
#include <cstddef>
#include <iterator>
#include <limits>
#include <string_view>

#include "content/entries/entry_catalogue.hpp"
#include "content/regions/region_catalogue.hpp"
#include "content/secondary_rolls/secondary_roll_catalogue.hpp"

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

// The most digits a value can have.
constexpr std::size_t kMostDigits = std::numeric_limits<std::size_t>::digits10 + 1;

// Room for the line: the marks, and each fact's name, its " " and "=", and
// its digits.
consteval std::size_t lineRoom()
{
    std::size_t room = std::string_view("ENCOUNTERS-FACTS END").size() + 1;
    for (const Fact& fact : kFacts) {
        room += fact.name.size() + 2 + kMostDigits;
    }
    return room;
}

}  // namespace

using FactsLine = std::array<char, lineRoom()>;

namespace {

consteval void put(FactsLine& line, std::size_t& at, std::string_view text)
{
    for (const char c : text) {
        line[at++] = c;
    }
}

consteval FactsLine factsLine() noexcept
{
    FactsLine line{};
    std::size_t at = 0;
    put(line, at, "ENCOUNTERS-FACTS");
    for (const Fact& fact : kFacts) {
        put(line, at, " ");
        put(line, at, fact.name);
        put(line, at, "=");
        std::array<char, kMostDigits> digits{};
        std::size_t count = 0;
        std::size_t value = fact.value;
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        while (count > 0) {
            line[at++] = digits[--count];
        }
    }
    put(line, at, " END");
    return line;
}

}  // namespace

// Defined, and so written into the object, though nothing reads it.
extern const FactsLine kEncountersFacts;
const FactsLine kEncountersFacts = factsLine();
