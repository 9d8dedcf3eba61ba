#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/command_bar.hpp"
#include "console/console.hpp"
#include "entries/entry_catalogue.hpp"
#include "entries/show_entry.hpp"
#include "support/entry_screen.hpp"
#include "support/scripted.hpp"

namespace {

struct Drawn {
    Screen screen;
    std::vector<ScriptedRandom::Draw> draws;
};

// An entry as the encounter screen shows it: under the reroll bar and its
// empty row, with the given numbers scripted for the number appearing.
Drawn drawUnderRerollBar(const EncounterEntry& entry, const std::vector<std::uint32_t>& numbers)
{
    ScriptedRandom random;
    for (const std::uint32_t number : numbers) {
        random.push(number);
    }
    const Screen screen = entryOnEncounterScreen(entry, random);
    EXPECT_EQ(random.remaining(), 0U) << entry.key << " drew fewer numbers than scripted";
    return {screen, random.draws()};
}

struct Row {
    int row;
    std::string text;
};

// Lines this entry shares with another: each of `rows` must show the same text
// as `otherRow` of the other entry's screen, or any of its rows when 0.
struct SharedRow {
    int row;
    int otherRow;
};

struct Shared {
    const EncounterEntry* other = nullptr;
    std::vector<std::uint32_t> otherNumbers;
    std::vector<SharedRow> rows;
};

struct EntryCase {
    const EncounterEntry* entry;
    std::vector<std::uint32_t> numbers;  // empty: the entry must draw no number
    std::uint32_t lowest;                // range of the number appearing
    std::uint32_t highest;
    std::vector<Row> rows;  // screen rows, trailing blanks removed
    Shared shared;
};

bool showsRow(const Screen& screen, const std::string& text)
{
    for (int row = 1; row <= Screen::kRows; ++row) {
        if (trimmedRow(screen, row) == text) {
            return true;
        }
    }
    return false;
}

}  // namespace

TEST(EntriesLToN, TitleLinesSpecialRowsAndSharedLinesShowAsDrawn)
{
    const std::vector<EntryCase> cases = {
        // Ranges whose lowest value is not 1, drawn at either end.
        {&entryByKey("Majmun"), {199}, 2, 199, {{3, "Animals, 199 Majmun"}, {4, ""}}, {}},
        {&entryByKey("Merisc Tyke"), {7}, 7, 11, {{3, "Animals, 7 Merisc Tyke"}}, {}},
        {&entryByKey("Mewlips"), {19}, 2, 19, {{3, "Undead, 19 Mewlips"}}, {}},
        // Large Patrol #1 shares its last four lines with Small Patrol #2.
        {&entryByKey("Large Patrol #1"),
         {6},
         6,
         15,
         {{3, "Local Men, 6 Large Patrol"}, {4, ""}},
         {findEntry("Small Patrol #2"), {2}, {{6, 6}, {7, 7}, {8, 8}, {9, 9}}}},
        // A fixed number shows every time.
        {&entryByKey("Nathrach"), {1}, 1, 1, {{3, "Animals, 1 Nathrach"}}, {}},
        {&entryByKey("Nimfiaras"), {1}, 1, 1, {{3, "Animals, 1 Nimfiaras"}}, {}},
        // Above 255 in full; the stat block is that of Gnats, the note its own.
        {&entryByKey("Mosquitos"),
         {270},
         3,
         299,
         {{3, "Animals, 270 Mosquitos"}, {12, "20% carry disease."}, {13, ""}},
         {&entryByKey("Gnats"), {3}, {{5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}}}},
        {&entryByKey("Neekerbreeker"), {299}, 3, 299, {{3, "Flying Creatures, 299 Neekerbreeker"}}, {}},
        // No number and a leading space in the name: two spaces after the comma.
        {&entryByKey("Lair"), {}, 0, 0, {{3, "Sites or Things,  Lair"}, {4, ""}}, {}},
        {&entryByKey("Natural"), {}, 0, 0, {{3, "Events,  Natural"}}, {}},
        {&entryByKey("Nagoz"),
         {},
         0,
         0,
         {{3, "Orcs,  Nagoz"},
          {6, "Size is Large,"},
          {11, "Attacks are melee 100bs and missile 80cb."},
          {13, "Ring of invisitibility 1x per wk."},
          {14, ""}},
         {}},
        // No number and no leading space: one space after the comma.
        {&entryByKey("any, Wild Mastiff"),
         {},
         0,
         0,
         {{3, "Animals, any, Wild Mastiff"},
          {7, "Speed is F/F,"},
          {12, "Guard dogs, used at Morthondost. Sometimes found in the countryside as"},
          {13, "a wild dog."}},
         {}},
        {&entryByKey("Quarry abandom mine"), {}, 0, 0, {{3, "Sites or Things, Quarry abandom mine"}}, {}},
        {&entryByKey("Mist"),
         {},
         0,
         0,
         {{3, "Hazards, Mist"}, {4, ""}, {5, "Normal mist from hot spring, water fall or just morning mist."}, {6, ""}},
         {}},
        // No category text: the name alone.
        {&entryByKey("Natural Hazards"),
         {},
         0,
         0,
         {{3, "Natural Hazards"},
          {5, "Are normally rain, sun, quicksand, rock slide, poison berries"},
          {6, "and mushrooms or what ever you think."}},
         {}},
        // Men's blocks whose given lines stand at fixed rows.
        {&entryByKey("Milk-White Trumpet"),
         {9},
         1,
         9,
         {{3, "Hazards, 9 Milk-White Trumpet"},
          {8, "DB is 0"},
          {9, "This white pollen is poisonous. When you breath it it causes 4 level nausea."},
          {10, "Herb code is m-D-8."}},
         {}},
        {&entryByKey("Normal Patrol #1"),
         {2},
         2,
         9,
         {{3, "Others, 2 Normal Patrol"},
          {9, "Attacks are 70bs and missile 60cp."},
          {10, "Use shield, movement is 15. Walks in two units of 5"}},
         {}},
        // The longest entry reaches row 25; its last line end scrolls the
        // reroll bar off the top, so everything stands one row higher.
        {&entryByKey("Lesina"),
         {5},
         1,
         9,
         {{1, ""},
          {2, "Creatures, 5 Lesina"},
          {3, ""},
          {4, "Level 2"},
          {10, "Attacks are 80MBa/30Mbi/-"},
          {16, ""},
          {22, ""},
          {24, std::string(entryByKey("Lesina").bodyLines[20])},
          {25, ""}},
         {}},
        // Bodies shared with entries of other letter groups.
        {&entryByKey("Northmens"),
         {4},
         1,
         4,
         {{3, "Other Men, 4 Northmens"}, {7, ""}},
         {findEntry("Rivermen"), {1}, {{5, 5}, {6, 6}}}},
        {&entryByKey("NPCs"),
         {2},
         1,
         2,
         {{3, "Local Men, 2 NPCs"}, {7, ""}},
         {findEntry("Other Individuals"), {1}, {{5, 5}, {6, 6}}}},
        {&entryByKey("North Haradrim"),
         {3},
         1,
         4,
         {{3, "Local Men, 3 North Haradrim"}, {9, ""}},
         {findEntry("South Haradrim"), {3}, {{6, 0}, {13, 0}}}},
    };

    for (const EntryCase& c : cases) {
        SCOPED_TRACE(std::string(c.entry->key));
        const Drawn drawn = drawUnderRerollBar(*c.entry, c.numbers);

        if (c.numbers.empty()) {
            EXPECT_TRUE(drawn.draws.empty()) << "an entry without a number drew one";
        } else {
            ASSERT_EQ(drawn.draws.size(), 1U);
            EXPECT_EQ(drawn.draws[0].lo, c.lowest);
            EXPECT_EQ(drawn.draws[0].hi, c.highest);
        }
        for (const Row& expected : c.rows) {
            EXPECT_EQ(trimmedRow(drawn.screen, expected.row), expected.text) << "row " << expected.row;
        }

        if (c.shared.rows.empty()) {
            continue;
        }
        ASSERT_NE(c.shared.other, nullptr) << "the entry sharing lines is missing";
        SCOPED_TRACE("shared with " + std::string(c.shared.other->key));
        const Drawn other = drawUnderRerollBar(*c.shared.other, c.shared.otherNumbers);
        for (const SharedRow& shared : c.shared.rows) {
            const std::string text = trimmedRow(drawn.screen, shared.row);
            EXPECT_FALSE(text.empty()) << "row " << shared.row << " should hold a shared line";
            if (shared.otherRow == 0) {
                EXPECT_TRUE(showsRow(other.screen, text)) << "row " << shared.row << ": " << text;
            } else {
                EXPECT_EQ(trimmedRow(other.screen, shared.otherRow), text) << "row " << shared.row;
            }
        }
    }
}
