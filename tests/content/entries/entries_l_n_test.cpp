#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "content/entries/entry_catalogue.hpp"
#include "support/entry_cases.hpp"
#include "text/utf8.hpp"

namespace {

const EntryCase kCases[] = {
    // Ranges whose lowest value is not 1, drawn at either end.
    {.entry = entryByKey("Majmun"), .number = {2, 199, 199}, .rows = {{3, "Animals, 199 Majmun"}, {4, ""}}},
    {.entry = entryByKey("Merisc Tyke"), .number = {7, 11, 7}, .rows = {{3, "Animals, 7 Merisc Tyke"}}},
    {.entry = entryByKey("Mewlips"), .number = {2, 19, 19}, .rows = {{3, "Undead, 19 Mewlips"}}},
    // Large Patrol #1 shares its last four lines with Small Patrol #2.
    {.entry = entryByKey("Large Patrol #1"),
     .number = {6, 15, 6},
     .rows = {{3, "Local Men, 6 Large Patrol"}, {4, ""}}},
    // A fixed number shows every time.
    {.entry = entryByKey("Nathrach"), .number = {1, 1, 1}, .rows = {{3, "Animals, 1 Nathrach"}}},
    {.entry = entryByKey("Nimfiaras"), .number = {1, 1, 1}, .rows = {{3, "Animals, 1 Nimfiaras"}}},
    // Above 255 in full; the stat block is that of Gnats, the note its own.
    {.entry = entryByKey("Mosquitos"),
     .number = {3, 299, 270},
     .rows = {{3, "Animals, 270 Mosquitos"}, {12, "20% carry disease."}, {13, ""}}},
    {.entry = entryByKey("Neekerbreeker"),
     .number = {3, 299, 299},
     .rows = {{3, "Flying Creatures, 299 Neekerbreeker"}}},
    // No number and a leading space in the name: two spaces after the comma.
    {.entry = entryByKey("Lair"), .rows = {{3, "Sites or Things,  Lair"}, {4, ""}}},
    {.entry = entryByKey("Natural"), .rows = {{3, "Events,  Natural"}}},
    {.entry = entryByKey("Nagoz"),
     .rows = {{3, "Orcs,  Nagoz"},
              {6, "Size is Large,"},
              {11, "Attacks are melee 100bs and missile 80cb."},
              {13, "Ring of invisitibility 1x per wk."},
              {14, ""}}},
    // No number and no leading space: one space after the comma.
    {.entry = entryByKey("any, Wild Mastiff"),
     .rows = {{3, "Animals, any, Wild Mastiff"},
              {7, "Speed is F/F,"},
              {12, "Guard dogs, used at Morthondost. Sometimes found in the countryside as"},
              {13, "a wild dog."}}},
    {.entry = entryByKey("Quarry abandom mine"), .rows = {{3, "Sites or Things, Quarry abandom mine"}}},
    {.entry = entryByKey("Mist"),
     .rows = {{3, "Hazards, Mist"},
              {4, ""},
              {5, "Normal mist from hot spring, water fall or just morning mist."},
              {6, ""}}},
    // No category text: the name alone.
    {.entry = entryByKey("Natural Hazards"),
     .rows = {{3, "Natural Hazards"},
              {5, "Are normally rain, sun, quicksand, rock slide, poison berries"},
              {6, "and mushrooms or what ever you think."}}},
    // Men's blocks whose given lines stand at fixed rows.
    {.entry = entryByKey("Milk-White Trumpet"),
     .number = {1, 9, 9},
     .rows = {{3, "Hazards, 9 Milk-White Trumpet"},
              {8, "DB is 0"},
              {9, "This white pollen is poisonous. When you breath it it causes 4 level nausea."},
              {10, "Herb code is m-D-8."}}},
    {.entry = entryByKey("Normal Patrol #1"),
     .number = {2, 9, 2},
     .rows = {{3, "Others, 2 Normal Patrol"},
              {9, "Attacks are 70bs and missile 60cp."},
              {10, "Use shield, movement is 15. Walks in two units of 5"}}},
    // The longest entry reaches row 25; its last line end scrolls the
    // reroll bar off the top, so everything stands one row higher.
    {.entry = entryByKey("Lesina"),
     .number = {1, 9, 5},
     .rows = {{1, ""},
              {2, "Creatures, 5 Lesina"},
              {3, ""},
              {4, "Level 2"},
              {10, "Attacks are 80MBa/30Mbi/-"},
              {16, ""},
              {22, ""},
              {24, std::string(entryByKey("Lesina").bodyLines[20])},
              {25, ""}}},
    // Bodies shared with entries of other letter groups.
    {.entry = entryByKey("Northmens"),
     .number = {1, 4, 4},
     .rows = {{3, "Other Men, 4 Northmens"}, {7, ""}}},
    {.entry = entryByKey("NPCs"),
     .number = {1, 2, 2},
     .rows = {{3, "Local Men, 2 NPCs"}, {7, ""}}},
    {.entry = entryByKey("North Haradrim"),
     .number = {1, 4, 3},
     .rows = {{3, "Local Men, 3 North Haradrim"}, {9, ""}}},
};

INSTANTIATE_TEST_SUITE_P(EntriesLToN, EntryCaseTest, ::testing::ValuesIn(kCases), entryCaseName);

// A line of 80 cells fills its row, and the line end after it leaves an
// empty row that the entry's shape does not have: every line of the L-N and
// O-R groups stays within 79.
TEST(EntriesLToR, NoLineFillsItsRow)
{
    std::vector<std::string> fullRows;
    for (const std::span<const EncounterEntry> group :
         {std::span<const EncounterEntry>(kEntriesLToN), std::span<const EncounterEntry>(kEntriesOToR)}) {
        for (const EncounterEntry& entry : group) {
            for (const std::string_view line : entry.bodyLines) {
                if (cellCount(line) >= 80) {
                    fullRows.push_back(std::string(entry.key) + ": " + std::string(line));
                }
            }
        }
    }
    EXPECT_EQ(fullRows, std::vector<std::string>{});
}

}  // namespace
