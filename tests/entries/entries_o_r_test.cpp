/*
 * Each case in the table draws one catalogue entry on the encounter screen and checks chosen rows
 * against literal text, along with the range its number was drawn over. The number is scripted
 * before the entry is drawn, so the title row is predictable. A case may also name a twin entry,
 * which is then drawn on a screen of its own and compared row for row, so shared lines need not be
 * written out again. The case's key serves as lookup key, failure label and source of the test
 * name.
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

// Rows are counted from the top of the whole screen, which puts the title at row 3 in these cases.
// Rows a case does not list go unchecked.
struct ScreenRow {
    int row;
    std::string text;  // trailing blanks removed
};

// An entry whose rows first..last must read exactly as this entry's do.
struct Twin {
    // Null means the case has no twin, and the test ends before the comparison.
    const char* key = nullptr;
    // Both ends are included and the same row numbers are read on both screens: 5 and 6 compare
    // rows 5 and 6 of each entry.
    int first = 0;
    int last = 0;
};

struct OToRCase {
    // The key can differ from the name on screen: "Warriors #3" shows as "Orcs, 11 Warriors".
    const char* key;
    std::uint32_t lowest;  // the range the number is drawn over; 0 to 0: no number drawn
    // This field alone decides whether a number is scripted and expected, so it must be above 0
    // for an entry that draws one.
    std::uint32_t highest;
    // Appears in the title row, as 29 does in "Orcs, 29 Warband or Caravan"; unused when highest
    // is 0.
    std::uint32_t shown;  // the scripted number
    std::vector<ScreenRow> rows;
    Twin twin{};
};

// GoogleTest finds this overload through the parameter's namespace, so it must stay beside
// OToRCase.
void PrintTo(const OToRCase& given, std::ostream* out) { *out << given.key; }

class OToREntry : public ::testing::TestWithParam<OToRCase> {};

TEST_P(OToREntry, ShowsItsRows)
{
    const OToRCase& given = GetParam();
    const EncounterEntry* entry = findEntry(given.key);
    // Stops the test here, since the pointer is dereferenced below.
    ASSERT_NE(entry, nullptr) << given.key;

    ScriptedRandom random;
    if (given.highest != 0) {
        random.push(given.shown);
    }
    const Screen screen = entryOnEncounterScreen(*entry, random);

    if (given.highest == 0) {
        EXPECT_TRUE(random.draws().empty()) << "an entry without a number drew one";
    } else {
        // Fatal because the first draw is read next.
        ASSERT_EQ(random.draws().size(), 1U);
        // The scripted number would give the right title even if the entry asked for a wrong
        // range, so the bounds are checked separately.
        EXPECT_EQ(random.draws()[0].lo, given.lowest);
        EXPECT_EQ(random.draws()[0].hi, given.highest);
    }
    for (const ScreenRow& expected : given.rows) {
        EXPECT_EQ(trimmedRow(screen, expected.row), expected.text) << "row " << expected.row;
    }

    if (given.twin.key == nullptr) {
        return;
    }
    const EncounterEntry* twin = findEntry(given.twin.key);
    ASSERT_NE(twin, nullptr) << given.twin.key;
    ScriptedRandom twinRandom;
    // The twin's number only has to satisfy its draw: the compared rows start at 5 or lower down,
    // clear of the title.
    if (twin->showsNumber()) {
        twinRandom.push(twin->countMin);
    }
    const Screen twinScreen = entryOnEncounterScreen(*twin, twinRandom);
    for (int row = given.twin.first; row <= given.twin.last; ++row) {
        // Two empty rows would compare equal and prove nothing.
        EXPECT_FALSE(trimmedRow(screen, row).empty()) << "shared row " << row << " is empty";
        EXPECT_EQ(trimmedRow(screen, row), trimmedRow(twinScreen, row))
            << "row " << row << " differs from " << given.twin.key;
    }
}

// For "Small Patrol #1" the test scripts 2, expects one draw over 2 to 5, checks rows 3 and 13,
// then compares rows 5 to 12 with "Normal Patrol #2".
INSTANTIATE_TEST_SUITE_P(
    Catalogue, OToREntry,
    ::testing::Values(
        // No number: the category's space and the name's leading space stand together.
        OToRCase{"Chieftan", 0, 0, 0, {{3, "Orcs,  Chieftan"}, {4, ""}, {5, "Level 10"}}, {"Officers", 12, 12}},
        OToRCase{"Ruins", 0, 0, 0, {{3, "Sites or Things,  Ruins"}, {4, ""}}},
        // No number and a name without its leading space: one space after the comma.
        OToRCase{"Rain", 0, 0, 0, {{3, "Hazards, Rain"}, {4, ""}, {6, ""}}},
        OToRCase{"Roll at Suza Sumar Ruin",
                 0,
                 0,
                 0,
                 {{3, "You see soon Ruin so roll once at Suza Sumar->Ruin chart!"}, {4, ""}}},
        // Fixed numbers that show every time.
        OToRCase{"Guard group",
                 3,
                 3,
                 3,
                 {{3, "Orcs, 3 Guard group"},
                  {4, ""},
                  {11, "Attacks are melee 80pa and missile 90lb"},
                  {12, "Uruk-Hai orc as Captain, with 3 guards. And Troll chief with 2 trolls"},
                  {13, ""}},
                 {"Bodyguards", 5, 11}},
        OToRCase{"Oasis",
                 1,
                 1,
                 1,
                 {{3, "Sites or Things, 1 Oasis"},
                  {4, ""},
                  {5, "At last water! In this little oasis are few palm trees and others"},
                  {6, "has founded at this drinking point, pay fee ?"},
                  {7, ""}}},
        OToRCase{"Püshel Nïn", 1, 1, 1, {{3, "Creatures, 1 Püshel Nïn"}, {4, ""}}},
        OToRCase{"Iu Tori Parrot",
                 1,
                 1,
                 1,
                 {{3, "Animals, 1 Iu Tori Parrot"}, {5, "Level ?"}, {9, "AT is No/?"}, {12, "????Tell me!"}}},
        OToRCase{"Other Individuals", 1, 1, 1, {{3, "Local Men, 1 Other Individuals"}}, {"NPCs", 5, 6}},
        // The three ages of one beast: own stat blocks, the same ten notes.
        OToRCase{"Prelaz Bic young",
                 1,
                 1,
                 1,
                 {{3, "Creatures, 1 Prelaz Bic young"},
                  {5, "Level 3"},
                  {11, "Attacks are 100LBi/50LCl/50LCL"},
                  {22, ""}},
                 {"Prelaz Bic old", 12, 21}},
        OToRCase{"Prelaz Bic mature",
                 1,
                 1,
                 1,
                 {{3, "Creatures, 1 Prelaz Bic mature"}, {9, "AT is Rl/12"}, {11, "Attacks are 110LBi/70LCl/70LCL"}},
                 {"Prelaz Bic old", 12, 21}},
        // Ranges whose lowest value is not 1, drawn at their ends.
        OToRCase{"Patrol",
                 10,
                 14,
                 10,
                 {{3, "Orcs, 10 Patrol"},
                  {5, "Level 1-2"},
                  {11, "Attacks are melee 40sc and missile 20da"},
                  {12, "Patrol includes one 5th level Uruk-Hai orc as leader."}}},
        OToRCase{"Warband or Caravan", 12, 29, 29, {{3, "Orcs, 29 Warband or Caravan"}}, {"Normal Patrol #2", 5, 11}},
        OToRCase{"Warriors #3", 11, 19, 11, {{3, "Orcs, 11 Warriors"}, {4, ""}}},
        OToRCase{"Large Patrol #2", 6, 11, 11, {{3, "Orcs, 11 Large Patrol"}}},
        OToRCase{"Unit", 6, 7, 6, {{3, "Orcs, 6 Unit"}}, {"Normal Patrol #2", 5, 11}},
        OToRCase{"Small Patrol #1", 2, 5, 2, {{3, "Orcs, 2 Small Patrol"}, {13, ""}}, {"Normal Patrol #2", 5, 12}},
        // A block without its Attacks line, and a note two entries share.
        OToRCase{"Imps", 1, 9, 9, {{3, "Orcs, 9 Imps"}, {11, "Non-combatant."}, {12, ""}}, {"Females", 11, 11}},
        OToRCase{"Other Beings", 1, 4, 4, {{3, "Non-Mannish Races, 4 Other Beings"}}, {"Other Beasts", 5, 5}},
        OToRCase{"Rivermen", 1, 4, 3, {{3, "Local Men, 3 Rivermen"}}, {"Northmens", 5, 6}},
        OToRCase{"Soldiers #2", 1, 6, 6, {{3, "Local Men, 6 Soldiers"}, {4, ""}, {5, "Level 4"}}},
        OToRCase{"Other animals",
                 1,
                 20,
                 20,
                 {{3, "Animals, 20 Other animals"},
                  {6, "Size is small-large,"},
                  {7, "Speed is MD/F - F/VF,"},
                  {9, "AT is No/1 - HL/4"},
                  {12, "Allkind a animals, fox, rabbit, pig, fishes etc."}}},
        // A men's block whose AT and Movement lines have no verb.
        OToRCase{"Rogues",
                 1,
                 4,
                 4,
                 {{3, "People, 4 Rogues"},
                  {7, "AT No/1"},
                  {9, "Attacks are melee 40sc and missile 30sb."},
                  {10, "Movement 10"},
                  {11, "Beginners pick pockets and so on. Rural and Urban people"},
                  {12, ""}}}),
    [](const auto& info) {
        // GoogleTest rejects spaces and punctuation in test names, so only letters and digits are
        // kept: "Warriors #3" becomes "Warriors3". Keys must still differ after this, as duplicate
        // names are refused too.
        std::string name;
        for (const char c : std::string(info.param.key)) {
            // The cast matters for keys such as "Püshel Nïn": where char is signed, its non-ASCII
            // bytes are negative, and passing those to isalnum is undefined.
            if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
                name += c;
            }
        }
        return name;
    });

}  // namespace
