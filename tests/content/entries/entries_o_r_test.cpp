#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "content/entries/entry_catalogue.hpp"
#include "support/entry_cases.hpp"

namespace {

const EntryCase kCases[] = {
    // No number: the category's space and the name's leading space stand together.
    {.entry = entryByKey("Chieftan"),
     .rows = {{3, "Orcs,  Chieftan"}, {4, ""}, {5, "Level 10"}}},
    {.entry = entryByKey("Ruins"), .rows = {{3, "Sites or Things,  Ruins"}, {4, ""}}},
    // No number and a name without its leading space: one space after the comma.
    {.entry = entryByKey("Rain"), .rows = {{3, "Hazards, Rain"}, {4, ""}, {6, ""}}},
    {.entry = entryByKey("Roll at Suza Sumar Ruin"),
     .rows = {{3, "You see soon Ruin so roll once at Suza Sumar->Ruin chart!"}, {4, ""}}},
    // Fixed numbers that show every time.
    {.entry = entryByKey("Guard group"),
     .number = {3, 3, 3},
     .rows = {{3, "Orcs, 3 Guard group"},
              {4, ""},
              {11, "Attacks are melee 80pa and missile 90lb"},
              {12, "Uruk-Hai orc as Captain, with 3 guards. And Troll chief with 2 trolls"},
              {13, ""}}},
    {.entry = entryByKey("Oasis"),
     .number = {1, 1, 1},
     .rows = {{3, "Sites or Things, 1 Oasis"},
              {4, ""},
              {5, "At last water! In this little oasis are few palm trees and others"},
              {6, "has founded at this drinking point, pay fee ?"},
              {7, ""}}},
    {.entry = entryByKey("Püshel Nïn"),
     .number = {1, 1, 1},
     .rows = {{3, "Creatures, 1 Püshel Nïn"}, {4, ""}}},
    {.entry = entryByKey("Iu Tori Parrot"),
     .number = {1, 1, 1},
     .rows = {{3, "Animals, 1 Iu Tori Parrot"}, {5, "Level ?"}, {9, "AT is No/?"}, {12, "????Tell me!"}}},
    {.entry = entryByKey("Other Individuals"),
     .number = {1, 1, 1},
     .rows = {{3, "Local Men, 1 Other Individuals"}}},
    // The three ages of one beast: own stat blocks, the same ten notes.
    {.entry = entryByKey("Prelaz Bic young"),
     .number = {1, 1, 1},
     .rows = {{3, "Creatures, 1 Prelaz Bic young"},
              {5, "Level 3"},
              {11, "Attacks are 100LBi/50LCl/50LCL"},
              {22, ""}}},
    {.entry = entryByKey("Prelaz Bic mature"),
     .number = {1, 1, 1},
     .rows = {{3, "Creatures, 1 Prelaz Bic mature"},
              {9, "AT is Rl/12"},
              {11, "Attacks are 110LBi/70LCl/70LCL"}}},
    // Ranges whose lowest value is not 1, drawn at their ends.
    {.entry = entryByKey("Patrol"),
     .number = {10, 14, 10},
     .rows = {{3, "Orcs, 10 Patrol"},
              {5, "Level 1-2"},
              {11, "Attacks are melee 40sc and missile 20da"},
              {12, "Patrol includes one 5th level Uruk-Hai orc as leader."}}},
    {.entry = entryByKey("Warband or Caravan"),
     .number = {12, 29, 29},
     .rows = {{3, "Orcs, 29 Warband or Caravan"}}},
    {.entry = entryByKey("Warriors #3"), .number = {11, 19, 11}, .rows = {{3, "Orcs, 11 Warriors"}, {4, ""}}},
    {.entry = entryByKey("Large Patrol #2"), .number = {6, 11, 11}, .rows = {{3, "Orcs, 11 Large Patrol"}}},
    {.entry = entryByKey("Unit"),
     .number = {6, 7, 6},
     .rows = {{3, "Orcs, 6 Unit"}}},
    {.entry = entryByKey("Small Patrol #1"),
     .number = {2, 5, 2},
     .rows = {{3, "Orcs, 2 Small Patrol"}, {13, ""}}},
    // A block without its Attacks line, and a note two entries share.
    {.entry = entryByKey("Imps"),
     .number = {1, 9, 9},
     .rows = {{3, "Orcs, 9 Imps"}, {11, "Non-combatant."}, {12, ""}}},
    {.entry = entryByKey("Other Beings"),
     .number = {1, 4, 4},
     .rows = {{3, "Non-Mannish Races, 4 Other Beings"}}},
    {.entry = entryByKey("Rivermen"),
     .number = {1, 4, 3},
     .rows = {{3, "Local Men, 3 Rivermen"}}},
    {.entry = entryByKey("Soldiers #2"),
     .number = {1, 6, 6},
     .rows = {{3, "Local Men, 6 Soldiers"}, {4, ""}, {5, "Level 4"}}},
    {.entry = entryByKey("Other animals"),
     .number = {1, 20, 20},
     .rows = {{3, "Animals, 20 Other animals"},
              {6, "Size is small-large,"},
              {7, "Speed is MD/F - F/VF,"},
              {9, "AT is No/1 - HL/4"},
              {12, "Allkind a animals, fox, rabbit, pig, fishes etc."}}},
    // A men's block whose AT and Movement lines have no verb.
    {.entry = entryByKey("Rogues"),
     .number = {1, 4, 4},
     .rows = {{3, "People, 4 Rogues"},
              {7, "AT No/1"},
              {9, "Attacks are melee 40sc and missile 30sb."},
              {10, "Movement 10"},
              {11, "Beginners pick pockets and so on. Rural and Urban people"},
              {12, ""}}},
};

INSTANTIATE_TEST_SUITE_P(EntriesOToR, EntryCaseTest, ::testing::ValuesIn(kCases), entryCaseName);

// The Chieftan's note tells how many Bodyguards stand by him; that is the
// range the Bodyguards entry draws when it comes up on its own.
TEST(EntriesOToR, ChieftansGuardsAreAsManyAsTheBodyguardsEntryShows)
{
    const EncounterEntry& chief = entryByKey("Chieftan");
    const EncounterEntry& guards = entryByKey("Bodyguards");
    const std::string range = std::to_string(guards.countMin) + "-" + std::to_string(guards.countMax);
    int naming = 0;
    for (const std::string_view line : chief.bodyLines) {
        const auto at = line.find(" Bodyguards");
        if (at == std::string_view::npos) {
            continue;
        }
        ++naming;
        const auto start = line.rfind(' ', at - 1);
        ASSERT_NE(start, std::string_view::npos) << line;
        EXPECT_EQ(line.substr(start + 1, at - start - 1), range) << line;
    }
    EXPECT_EQ(naming, 1);
}

}  // namespace
