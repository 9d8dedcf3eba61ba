/*
 * Draws catalogue entries with a scripted random number and checks the resulting screens against a
 * table of cases. For each case the test looks the entry up by key, puts the case's number in the
 * script, lets the entry draw itself, then checks the range it asked for, the listed rows and the
 * resting place of the cursor. A case may also name a second entry, drawn with the same number
 * from a script of its own, whose listed rows must read the same.
 */
#include <cctype>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/command_bar.hpp"
#include "entries/entry_catalogue.hpp"
#include "entries/show_entry.hpp"
#include "support/entry_screen.hpp"
#include "support/scripted.hpp"

namespace {

// One row a case pins down. An empty text asserts that the row is blank, while a row the case
// leaves out is not checked at all.
struct ScreenRow {
    int row;
    std::string text;  // trailing blanks removed
};

// Another entry that must show these rows exactly as this one does.
struct SameRows {
    // Null, the default, skips the comparison, so most cases leave the whole member out.
    const char* key = nullptr;
    // Row numbers apply to both screens, so a shared line can be listed only if it falls on the
    // same row in each.
    std::vector<int> rows;
};

// Cases fill this by position. lowest, highest and shown have the same type, so swapping them
// compiles without complaint. same stays last because its default lets a case stop before it.
struct AToDCase {
    // What findEntry is given, which need not be the name on screen: "Black Bears #3" shows as
    // "Black Bears".
    const char* key;
    std::uint32_t lowest;  // the range the number is drawn over; 0 to 0: no number is drawn
    std::uint32_t highest;
    std::uint32_t shown;  // the scripted number
    std::vector<ScreenRow> rows;
    // For example, "4th level fighter unmounted." has its last line on row 5 and leaves the cursor
    // on row 6.
    int cursorRow;  // where the entry leaves the cursor: one row under its last line
    SameRows same{};
};

// Failures name the entry rather than dumping the case's bytes.
void PrintTo(const AToDCase& given, std::ostream* out) { *out << given.key; }

// The caller passes in the generator and keeps it, so that it can read the recorded draws once the
// screen is made.
Screen show(const EncounterEntry& entry, std::uint32_t number, ScriptedRandom& random)
{
    // An entry without a number gets nothing in its script, so the 0 that "Avalanche" gives as
    // shown is never used.
    if (entry.showsNumber()) {
        random.push(number);
    }
    return entryOnEncounterScreen(entry, random);
}

class AToDEntry : public ::testing::TestWithParam<AToDCase> {};

TEST_P(AToDEntry, ShowsItsRows)
{
    const AToDCase& given = GetParam();
    // Asserted rather than expected, since the entry is dereferenced below.
    const EncounterEntry* entry = findEntry(given.key);
    ASSERT_NE(entry, nullptr) << given.key;

    ScriptedRandom random;
    const Screen screen = show(*entry, given.shown, random);

    // highest alone marks an entry without a number; lowest is not looked at.
    if (given.highest == 0) {
        EXPECT_TRUE(random.draws().empty()) << "an entry without a number draws none";
    } else {
        // Exactly one draw: the entry's text may not use randomness of its own. The assertion also
        // guards the indexing that follows.
        ASSERT_EQ(random.draws().size(), 1U);
        EXPECT_EQ(random.draws()[0].lo, given.lowest);
        EXPECT_EQ(random.draws()[0].hi, given.highest);
    }
    for (const ScreenRow& expected : given.rows) {
        EXPECT_EQ(trimmedRow(screen, expected.row), expected.text) << "row " << expected.row;
    }
    EXPECT_EQ(screen.cursorRow(), given.cursorRow);
    EXPECT_EQ(screen.cursorColumn(), 1);

    if (given.same.key != nullptr) {
        const EncounterEntry* other = findEntry(given.same.key);
        ASSERT_NE(other, nullptr) << given.same.key;
        // A fresh script keeps the two entries' draws apart. The other entry's range is not
        // compared, so it may differ.
        ScriptedRandom otherRandom;
        // The number must be the same because a shared row can contain it: "Black Bears #3"
        // compares row 3, which reads "Animals, 1 Black Bears".
        const Screen otherScreen = show(*other, given.shown, otherRandom);
        for (const int row : given.same.rows) {
            EXPECT_EQ(screen.rowText(row), otherScreen.rowText(row))
                << "row " << row << " of " << given.same.key;
            // Two blank rows would also be equal, so without this a wrong row number could pass
            // unnoticed.
            EXPECT_NE(trimmedRow(screen, row), "") << "row " << row << " is meant to hold a shared line";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, AToDEntry,
    ::testing::Values(
        // A fixed number shows every time, and this entry's stat lines say "is".
        AToDCase{"Active Tree",
                 1,
                 1,
                 1,
                 {{3, "Other Non Mannish Races, 1 Active Tree"},
                  {4, ""},
                  {7, "Speed is -/MD,"},
                  {8, "Hits is 400"},
                  {11, "Attacks is 20HGr/10HCr/-"}},
                 13},
        // No number and no leading space in the name: one space after the comma.
        AToDCase{"Avalanche", 0, 0, 0, {{3, "Inanimate Dangers, Avalanche"}, {4, ""}}, 8},
        // Ranges whose lowest value is not 1.
        AToDCase{"Caravan", 12, 21, 12, {{3, "Peoples, 12 Caravan"}, {4, ""}}, 8},
        AToDCase{"Brigands", 2, 9, 9, {{3, "Local Nen, 9 Brigands"}}, 8},
        AToDCase{"Medium Birds",
                 2,
                 39,
                 2,
                 {{3, "Animals, 2 Medium Birds"}, {12, "Allround birds."}},
                 13,
                 {"Small Birds", {12}}},
        AToDCase{"Dunnish Site",
                 6,
                 48,
                 6,
                 {{3, "Sites or Things, 6 Dunnish Site"}, {4, ""}},
                 10,
                 {"Daen Coentis Site", {5, 6, 8, 9}}},
        AToDCase{"Druedain Site", 6, 48, 48, {{3, "Non-Mannish Races, 48 Druedain Site"}}, 11},
        // The four black bears differ in body only; #3 always shows 1.
        AToDCase{"Black Bears #3",
                 1,
                 1,
                 1,
                 {{3, "Animals, 1 Black Bears"}, {11, "Attacks are 65LGr/60LCl/40MBi/70MBa"}},
                 13,
                 {"Black Bears #1", {3}}},
        // The number and the name's own leading numeral stay apart.
        AToDCase{"4th level fighter unmounted.",
                 1,
                 2,
                 2,
                 {{3, "Local Men, 2 4th level fighter unmounted."},
                  {4, ""},
                  {5, "As esquires, one Dunedain messenger."}},
                 6},
        AToDCase{"Dragons",
                 1,
                 1,
                 1,
                 {{3, "Other Non Mannish Races, 1 Dragons"},
                  {7, "Speed is MD/MD"},
                  {11, "Attack is 105HBi/115HCl/100HBa/60HHo/90Huge Fire Breath"},
                  {12, "Above information is from Red fire dragon"}},
                 13},
        AToDCase{"Amhibians",
                 1,
                 4,
                 4,
                 {{3, "Animal, 4 Amhibians"},
                  {5, "Level ?"},
                  {7, "Speed is ?/?"},
                  {9, "AT is NO/?"},
                  {11, "Attacks are ?/?/?."},
                  {12, "Somekind animal which moves on land and water. Maybe time to rerol ?"}},
                 13},
        AToDCase{"Birds",
                 1,
                 60,
                 60,
                 {{3, "Animals, 60 Birds"},
                  {5, "Level 1-4"},
                  {8, "Hits are 5-100"},
                  {9, "AT is No/1 - SL/4"},
                  {12, "Allround birds, remember hawks and eagles. But the _big_ birds are quite rare."}},
                 13},
        // A men's block with a note before its Attacks line.
        AToDCase{"Warriors #1",
                 1,
                 4,
                 3,
                 {{3, "Dunlendings, 3 Warriors"},
                  {7, "AT is Sl/8"},
                  {9, "Use shield"},
                  {10, "Attacks are melee 45Sp and missle 30Ws"},
                  {11, "Movement is 5"}},
                 12},
        AToDCase{"Croppers/Gatherers",
                 1,
                 14,
                 14,
                 {{3, "People, 14 Croppers/Gatherers"},
                  {7, "AT No/1"},
                  {9, "Gather grain, potatoes and so on. Or wander around gathering herbs."}},
                 10},
        // Lines that several entries share show alike.
        AToDCase{"Common Folk #2", 1, 4, 3, {{3, "Local Men, 3 Common Folk"}}, 7, {"Common Folk #1", {5, 6}}},
        AToDCase{"Large Crocodiles",
                 1,
                 2,
                 2,
                 {{12, "Slower on land."}},
                 13,
                 {"Small Crocodiles", {12}}},
        AToDCase{"Bats",
                 1,
                 99,
                 99,
                 {{12, "Will not normally attack unless provoked"}},
                 13,
                 {"Bees", {12}}},
        AToDCase{"Dunedain Site",
                 6,
                 48,
                 30,
                 {{3, "Sites or Things, 30 Dunedain Site"}},
                 7,
                 {"Dunlendigs Site", {6}}},
        // Empty lines inside a body show as empty rows.
        AToDCase{"Daen Coentis Site",
                 6,
                 48,
                 48,
                 {{3, "Sites or Things, 48 Daen Coentis Site"}, {10, ""}},
                 15},
        AToDCase{"Beffraen #2", 1, 4, 1, {{3, "Local men, 1 Beffraen"}, {13, ""}}, 16},
        AToDCase{"Din Fuinen", 1, 4, 4, {{3, "Hazards, 4 Din Fuinen"}, {11, ""}}, 15}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in these names and needs them
        // unique. "Black Bears #3" becomes BlackBears3; two keys that differ only in spaces or
        // punctuation would collide.
        std::string name;
        for (const char c : std::string(info.param.key)) {
            // The cast matters because isalnum is undefined for a negative char other than EOF.
            if (std::isalnum(static_cast<unsigned char>(c))) {
                name += c;
            }
        }
        return name;
    });

}  // namespace
