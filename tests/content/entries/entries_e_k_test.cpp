#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "content/entries/entry_catalogue.hpp"
#include "support/entry_cases.hpp"
#include "text/utf8.hpp"

namespace {

const std::string kGreenAspFever =
    "A burning fever then follows for 2-20 days: -30 to all actions, no spellcasting.";

const EntryCase kCases[] = {
    // No number: the comma's space and the name's leading space stand side by side.
    {.label = "GhoulTwoSpaces",
     .entry = entryByKey("Any, Ghoul"),
     .rows = {{3, "Undead,  Any, Ghoul"},
              {4, ""},
              {5, "Level 2"},
              {11, "Attacks are 45we/50SCl/40MBa"},
              {18, "Class I"}},
     .cursorRow = 19},
    // The name has no leading space: one space after the comma.
    {.label = "LesserGhostOneSpace",
     .entry = entryByKey("any, Lesser Ghost"),
     .rows = {{3, "Undead, any, Lesser Ghost"}, {7, "Speed is F/VF,"}, {15, "Class II"}},
     .cursorRow = 16},
    {.label = "GreaterGhoulsEndWithClass",
     .entry = entryByKey("Any, Greater Ghouls"),
     .rows = {{3, "Undead,  Any, Greater Ghouls"}, {11, "Attacks are 40MBa/50SCl/45We"}, {21, "Class II"}},
     .cursorRow = 22},
    // No category text: the name alone.
    {.label = "GeneralTrapsNameAlone",
     .entry = entryByKey("General Traps"),
     .rows = {{3, "General Traps"}, {4, ""}, {5, "Are usually basic traps, which are made for animals."}},
     .cursorRow = 6},
    // No empty row: the note stands right under the title line.
    {.label = "FarmsteadNoEmptyRow",
     .entry = entryByKey("House/Farmstead"),
     .rows = {{3, "Settlements Etc,  House/Farmstead"},
              {4, "Farm ahead! Few farmers live here, usually friendly."}},
     .cursorRow = 5},
    // Always 1; the exceptions of its stat block as shown.
    {.label = "FellBeastsAlwaysOne",
     .entry = entryByKey("Fell Beasts"),
     .number = {1, 1, 1},
     .rows = {{3, "Other Non Manish Races, 1 Fell Beasts"},
              {6, "Size is Large"},
              {7, "speed is VF/BF"},
              {13, "Sometype monster, creature. No information avaible at this moment, sorry!"}},
     .cursorRow = 14},
    {.label = "GiantsNotesAfterBlock",
     .entry = entryByKey("Giants"),
     .number = {1, 4, 4},
     .rows = {{3, "Other Non Manish Races, 4 Giants"},
              {11, "Attacks are 95weapon/80LTS/110LBa"},
              {12, "Attack causes 3X normal damage. Weapons are usually wooden club, stone."},
              {14, "Stone attack is 110LBa."}},
     .cursorRow = 15},
    // The widest range, shown in full.
    {.label = "GreyFlyersThreeDigits",
     .entry = entryByKey("Grey Flyers"),
     .number = {1, 999, 999},
     .rows = {{3, "Animals, 999 Grey Flyers"}, {11, "Attacks are 15TCL/10TBa/poison"}}},
    // Lowest numbers that are not 1.
    {.label = "MountainGoatsFromThree",
     .entry = entryByKey("Mountain Goats"),
     .number = {3, 35, 3},
     .rows = {{3, "Animals, 3 Mountain Goats"}}},
    {.label = "CliffHornetsFromTen",
     .entry = entryByKey("Cliff Hornets"),
     .number = {10, 99, 10},
     .rows = {{3, "Animals, 10 Cliff Hornets"}}},
    // Dunnish Site's five remarks, the fifth indented by one space.
    {.label = "GondorianSiteDunnishRemarks",
     .entry = entryByKey("Gondorian Site"),
     .number = {6, 48, 48},
     .rows = {{3, "Sites or Things, 48 Gondorian Site"}, {10, ""}},
     .cursorRow = 13,
     .same = {{.other = entryByKey("Dunnish Site"), .first = 9, .prefix = " "}}},
    // The same bird twice: only the title and the speed differ.
    {.label = "GorcrowsOne",
     .entry = entryByKey("Gorcrows #1"),
     .number = {5, 29, 29},
     .rows = {{3, "Animals, 29 Gorcrows"},
              {7, "Speed is FA/MF,"},
              {13, "GreenCrow, often spys for the Petty-Dwarves."}},
     .cursorRow = 14},
    {.label = "GorcrowsTwo",
     .entry = entryByKey("Gorcrows #2"),
     .number = {5, 49, 5},
     .rows = {{3, "Flying Creatures, 5 Gorcrows"}, {7, "Speed is F/MF,"}},
     .cursorRow = 14},
    // An 80-character note fills its row, and its line end leaves an empty row.
    {.label = "GreenAspFullRow",
     .entry = entryByKey("Green Asp"),
     .number = {1, 9, 9},
     .rows = {{3, "Animals, 9 Green Asp"},
              {15, kGreenAspFever},
              {16, ""},
              {17, "During the fever the victim sees foes and horrors where there are none."}},
     .cursorRow = 18},
    // An empty last line shows as an empty row: the cursor ends one row lower.
    {.label = "HuntersEndEmpty",
     .entry = entryByKey("Hunters"),
     .number = {1, 4, 2},
     .rows = {{3, "Local Men and Townsfolk, 2 Hunters"},
              {5, "What could i say ? Make your own choice."},
              {6, ""}},
     .cursorRow = 7},
    // Shared paragraphs.
    {.label = "NoldorShareElvenLines",
     .entry = entryByKey("Noldor Elves"),
     .number = {1, 4, 1},
     .rows = {{3, "Non-Mannish Races, 1 Noldor Elves"}, {8, ""}},
     .cursorRow = 13},
    {.label = "HaradanForagersShareHaradrim",
     .entry = entryByKey("Haradan Foragers"),
     .number = {1, 9, 9},
     .rows = {{3, "Other Men, 9 Haradan Foragers"}, {8, ""}},
     .cursorRow = 11},
    {.label = "EnemiesHostileNow",
     .entry = entryByKey("Other"),
     .number = {1, 4, 3},
     .rows = {{3, "Enemies, 3 Other"}, {6, ""}, {7, "Hostile now!"}},
     .cursorRow = 8},
    {.label = "HonningForagers",
     .entry = entryByKey("Honning Foragers"),
     .number = {1, 4, 4},
     .rows = {{3, "Local Men, 4 Honning Foragers"},
              {14, ""},
              {15, "Soon you notice foragers which are picking up fruits, herbs, tubers"},
              {16, "and so on."}},
     .cursorRow = 17},
    {.label = "HonningNonCombattants",
     .entry = entryByKey("Honning Non-Combattants"),
     .number = {1, 19, 19},
     .rows = {{3, "Local Men, 19 Honning Non-Combattants"},
              {16, "If you get slaying around people hunters come. Normally monks."}},
     .cursorRow = 17},
    {.label = "HonningShamans",
     .entry = entryByKey("Honning Shamans"),
     .number = {1, 9, 1},
     .rows = {{15, "Soon you notice Shamans which are shrines guardians."},
              {16, "Shamans spells are like animist outside the forest."}},
     .cursorRow = 17},
    // The men's block, its Attacks line running on, then six shared lines.
    {.label = "HonningHuntersSixShared",
     .entry = entryByKey("Honning Hunters"),
     .number = {1, 4, 3},
     .rows = {{3, "Local Men, 3 Honning Hunters"},
              {8, "DB is 5"},
              {9, "Attacks are melee 20ss and missle 20sb, notice that arrows will"},
              {12, ""},
              {19, ""},
              {20, "Soon you notice hunters which are hunting apes and so on."}},
     .cursorRow = 21},
};

INSTANTIATE_TEST_SUITE_P(EntriesEToK, EntryCaseTest, ::testing::ValuesIn(kCases), entryCaseName);

// The number a stat line gives ("Level 15" gives 15, "Hits are 150" 150), or
// -1 when the entry has no such line or its value is not a single number.
int statValue(const EncounterEntry& entry, std::string_view prefix)
{
    for (const std::string_view line : entry.bodyLines) {
        if (line.starts_with(prefix)) {
            const std::string_view digits = line.substr(prefix.size());
            int value = -1;
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
            return error == std::errc{} && end == digits.data() + digits.size() ? value : -1;
        }
    }
    return -1;
}

// Kin, weakest first: each outranks the one before it in level and in hits
// alike, so the notes that call one the lesser or the greater hold.
struct KinChain {
    std::string_view label;
    std::vector<EntryRef> weakestFirst;
};

TEST(EntriesEToKKin, EachOutranksTheOneBeforeInLevelAndHits)
{
    const KinChain chains[] = {
        {"ghosts", {entryByKey("any, Lesser Ghost"), entryByKey("Ghost"), entryByKey("Lord Ghost")}},
        {"tree-folk", {entryByKey("Hourns"), entryByKey("Ents")}},
    };
    for (const KinChain& chain : chains) {
        for (std::size_t i = 1; i < chain.weakestFirst.size(); ++i) {
            const EncounterEntry& lesser = *chain.weakestFirst[i - 1];
            const EncounterEntry& greater = *chain.weakestFirst[i];
            SCOPED_TRACE(std::string(chain.label) + ": " + std::string(lesser.key) + " < " +
                         std::string(greater.key));
            ASSERT_GT(statValue(lesser, "Level "), 0);
            ASSERT_GT(statValue(lesser, "Hits are "), 0);
            EXPECT_GT(statValue(greater, "Level "), statValue(lesser, "Level "));
            EXPECT_GT(statValue(greater, "Hits are "), statValue(lesser, "Hits are "));
        }
    }
}

// A line of 80 characters fills its row, and the line end after it leaves an
// empty row that the entry's shape does not have. Only Green Asp's fever line
// is meant to do that.
TEST(EntriesEToK, OnlyGreenAspsFeverLineFillsItsRow)
{
    std::vector<std::string> fullRows;
    for (const EncounterEntry& entry : kEntriesEToK) {
        for (const std::string_view line : entry.bodyLines) {
            if (cellCount(line) >= 80) {
                fullRows.push_back(std::string(entry.key) + ": " + std::string(line));
            }
        }
    }
    EXPECT_EQ(fullRows, std::vector<std::string>{"Green Asp: " + kGreenAspFever});
}

}  // namespace
