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

struct RowText {
    int row;
    std::string text;  // trailing blanks removed
};

// Rows first..last must read exactly as rows from otherFirst on of another
// entry, each with prefix put before it.
struct SameRows {
    const char* otherKey = nullptr;
    int first = 0;
    int last = 0;
    int otherFirst = 0;
    const char* prefix = "";
};

struct EToKCase {
    const char* label;
    const char* key;
    std::uint32_t lowest;  // range the number appearing is drawn over; 0..0: none drawn
    std::uint32_t highest;
    std::uint32_t drawn;  // the scripted number appearing
    std::vector<RowText> rows;
    int cursorRow = 0;  // where the cursor is left; 0: not checked
    std::vector<SameRows> same{};
};

// Names a failing case by its label rather than by its bytes.
void PrintTo(const EToKCase& given, std::ostream* out) { *out << given.label; }

// Draws an entry with its lowest number, for comparing rows with another.
Screen shownWithLowestNumber(const EncounterEntry& entry)
{
    ScriptedRandom random;
    if (entry.showsNumber()) {
        random.push(entry.countMin);
    }
    return entryOnEncounterScreen(entry, random);
}

class EntriesEToK : public ::testing::TestWithParam<EToKCase> {};

TEST_P(EntriesEToK, ShowsItsRows)
{
    const EToKCase& given = GetParam();
    const EncounterEntry* entry = findEntry(given.key);
    ASSERT_NE(entry, nullptr) << given.key;

    ScriptedRandom random;
    if (given.highest != 0) {
        random.push(given.drawn);
    }
    const Screen screen = entryOnEncounterScreen(*entry, random);

    if (given.highest == 0) {
        EXPECT_TRUE(random.draws().empty()) << "an entry without a number drew one";
    } else {
        ASSERT_EQ(random.draws().size(), 1U);
        EXPECT_EQ(random.draws()[0].lo, given.lowest);
        EXPECT_EQ(random.draws()[0].hi, given.highest);
    }

    for (const RowText& expected : given.rows) {
        EXPECT_EQ(trimmedRow(screen, expected.row), expected.text) << "row " << expected.row;
    }
    if (given.cursorRow != 0) {
        EXPECT_EQ(screen.cursorRow(), given.cursorRow);
        EXPECT_EQ(screen.cursorColumn(), 1);
    }
    for (const SameRows& same : given.same) {
        const EncounterEntry* other = findEntry(same.otherKey);
        ASSERT_NE(other, nullptr) << same.otherKey;
        const Screen otherScreen = shownWithLowestNumber(*other);
        for (int row = same.first; row <= same.last; ++row) {
            const int otherRow = same.otherFirst + (row - same.first);
            const std::string otherText = trimmedRow(otherScreen, otherRow);
            EXPECT_NE(otherText, "") << same.otherKey << " row " << otherRow << " is empty: nothing to compare";
            EXPECT_EQ(trimmedRow(screen, row), same.prefix + otherText)
                << "row " << row << " against " << same.otherKey << " row " << otherRow;
        }
    }
}

const std::string kGreenAspFever =
    "A burning fever then follows for 2-20 days: -30 to all actions, no spellcasting.";

INSTANTIATE_TEST_SUITE_P(
    Catalogue, EntriesEToK,
    ::testing::Values(
        // No number: the comma's space and the name's leading space stand side by side.
        EToKCase{"GhoulTwoSpaces", "Any, Ghoul", 0, 0, 0,
                 {{3, "Undead,  Any, Ghoul"}, {4, ""}, {5, "Level 2"}, {11, "Attacks are 45we/50SCl/40MBa"},
                  {18, "Class I"}},
                 19},
        // The name has no leading space: one space after the comma.
        EToKCase{"LesserGhostOneSpace", "any, Lesser Ghost", 0, 0, 0,
                 {{3, "Undead, any, Lesser Ghost"}, {7, "Speed is F/VF,"}, {15, "Class II"}},
                 16},
        EToKCase{"GreaterGhoulsEndWithClass", "Any, Greater Ghouls", 0, 0, 0,
                 {{3, "Undead,  Any, Greater Ghouls"},
                  {11, "Attacks are 40MBa/50SCl/45We"},
                  {21, "Class II"}},
                 22},
        // No category text: the name alone.
        EToKCase{"GeneralTrapsNameAlone", "General Traps", 0, 0, 0,
                 {{3, "General Traps"}, {4, ""}, {5, "Are usually basic traps, which are made for animals."}},
                 6},
        // No empty row: the note stands right under the title line.
        EToKCase{"FarmsteadNoEmptyRow", "House/Farmstead", 0, 0, 0,
                 {{3, "Settlements Etc,  House/Farmstead"},
                  {4, "Farm ahead! Few farmers live here, usually friendly."}},
                 5},
        // Always 1; the exceptions of its stat block as shown.
        EToKCase{"FellBeastsAlwaysOne", "Fell Beasts", 1, 1, 1,
                 {{3, "Other Non Manish Races, 1 Fell Beasts"}, {6, "Size is Large"}, {7, "speed is VF/BF"},
                  {13, "Sometype monster, creature. No information avaible at this moment, sorry!"}},
                 14,
                 {{"Ents", 12, 12, 12}}},
        EToKCase{"GiantsNotesAfterBlock", "Giants", 1, 4, 4,
                 {{3, "Other Non Manish Races, 4 Giants"},
                  {11, "Attacks are 95weapon/80LTS/110LBa"},
                  {12, "Attack causes 3X normal damage. Weapons are usually wooden club, stone."},
                  {14, "Stone attack is 110LBa."}},
                 15},
        // The widest range, shown in full.
        EToKCase{"GreyFlyersThreeDigits", "Grey Flyers", 1, 999, 999,
                 {{3, "Animals, 999 Grey Flyers"}, {11, "Attacks are 15TCL/10TBa/poison"}}},
        // Lowest numbers that are not 1.
        EToKCase{"MountainGoatsFromThree", "Mountain Goats", 3, 35, 3, {{3, "Animals, 3 Mountain Goats"}}},
        EToKCase{"CliffHornetsFromTen", "Cliff Hornets", 10, 99, 10, {{3, "Animals, 10 Cliff Hornets"}}},
        // Dunnish Site's five remarks, the fifth indented by one space.
        EToKCase{"GondorianSiteDunnishRemarks", "Gondorian Site", 6, 48, 48,
                 {{3, "Sites or Things, 48 Gondorian Site"}, {10, ""}},
                 13,
                 {{"Dunnish Site", 5, 8, 5}, {"Dunnish Site", 9, 9, 9, " "}}},
        // The same bird twice: only the title and the speed differ.
        EToKCase{"GorcrowsOne", "Gorcrows #1", 5, 29, 29,
                 {{3, "Animals, 29 Gorcrows"}, {7, "Speed is FA/MF,"},
                  {13, "GreenCrow, often spys for the Petty-Dwarves."}},
                 14},
        EToKCase{"GorcrowsTwo", "Gorcrows #2", 5, 49, 5,
                 {{3, "Flying Creatures, 5 Gorcrows"}, {7, "Speed is F/MF,"}},
                 14,
                 {{"Gorcrows #1", 5, 6, 5}, {"Gorcrows #1", 8, 13, 8}}},
        // An 80-character note fills its row, and its line end leaves an empty row.
        EToKCase{"GreenAspFullRow", "Green Asp", 1, 9, 9,
                 {{3, "Animals, 9 Green Asp"}, {15, kGreenAspFever}, {16, ""},
                  {17, "During the fever the victim sees foes and horrors where there are none."}},
                 18},
        // An empty last line shows as an empty row: the cursor ends one row lower.
        EToKCase{"HuntersEndEmpty", "Hunters", 1, 4, 2,
                 {{3, "Local Men and Townsfolk, 2 Hunters"}, {5, "What could i say ? Make your own choice."},
                  {6, ""}},
                 7},
        // Shared paragraphs.
        EToKCase{"NoldorShareElvenLines", "Noldor Elves", 1, 4, 1,
                 {{3, "Non-Mannish Races, 1 Noldor Elves"}, {8, ""}},
                 13,
                 {{"Elves", 5, 7, 5}}},
        EToKCase{"HaradanForagersShareHaradrim", "Haradan Foragers", 1, 9, 9,
                 {{3, "Other Men, 9 Haradan Foragers"}, {8, ""}},
                 11,
                 {{"Haradrim #2", 5, 7, 5}}},
        EToKCase{"EnemiesHostileNow", "Other", 1, 4, 3,
                 {{3, "Enemies, 3 Other"}, {6, ""}, {7, "Hostile now!"}},
                 8,
                 {{"Haradrim #1", 7, 7, 9}}},
        EToKCase{"HonningForagers", "Honning Foragers", 1, 4, 4,
                 {{3, "Local Men, 4 Honning Foragers"}, {14, ""},
                  {15, "Soon you notice foragers which are picking up fruits, herbs, tubers"},
                  {16, "and so on."}},
                 17,
                 {{"Honning Shamans", 5, 13, 5}}},
        EToKCase{"HonningNonCombattants", "Honning Non-Combattants", 1, 19, 19,
                 {{3, "Local Men, 19 Honning Non-Combattants"},
                  {16, "If you get slaying around people hunters come. Normally monks."}},
                 17,
                 {{"Honning Foragers", 5, 13, 5}}},
        EToKCase{"HonningShamans", "Honning Shamans", 1, 9, 1,
                 {{15, "Soon you notice Shamans which are shrines guardians."},
                  {16, "Shamans spells are like animist outside the forest."}},
                 17,
                 {{"Honning Non-Combattants", 5, 13, 5}}},
        // The men's block, its Attacks line running on, then six shared lines.
        EToKCase{"HonningHuntersSixShared", "Honning Hunters", 1, 4, 3,
                 {{3, "Local Men, 3 Honning Hunters"}, {8, "DB is 5"},
                  {9, "Attacks are melee 20ss and missle 20sb, notice that arrows will"}, {12, ""}, {19, ""},
                  {20, "Soon you notice hunters which are hunting apes and so on."}},
                 21,
                 {{"Honning Foragers", 13, 18, 5}}}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
