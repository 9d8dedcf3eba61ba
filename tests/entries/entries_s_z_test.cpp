#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "console/command_bar.hpp"
#include "console/console.hpp"
#include "entries/entry_catalogue.hpp"
#include "entries/show_entry.hpp"
#include "support/entry_screen.hpp"
#include "support/scripted.hpp"

namespace {

struct Shown {
    Screen screen;
    std::vector<ScriptedRandom::Draw> draws;
};

// An entry as the encounter screen shows it: under the reroll bar and the
// empty row below it, with `numbers` scripted for the number appearing.
Shown showOnEncounterScreen(const EncounterEntry& entry, const std::vector<std::uint32_t>& numbers)
{
    ScriptedRandom random;
    for (const std::uint32_t number : numbers) {
        random.push(number);
    }
    const Screen screen = entryOnEncounterScreen(entry, random);
    EXPECT_EQ(random.remaining(), 0U) << "fewer numbers drawn than scripted";
    return {screen, random.draws()};
}

struct Row {
    int row;
    std::string text;  // trailing blanks removed
};

// Rows that must show the same text as rows of another entry's screen.
struct SameAs {
    const EncounterEntry* other = nullptr;
    std::vector<std::uint32_t> otherNumbers;
    std::vector<std::pair<int, int>> rows;  // {row here, row there}
};

struct Case {
    const EncounterEntry* entry;
    std::vector<std::uint32_t> numbers;  // empty: the entry must draw no number
    std::uint32_t lowest = 0;            // the range that number is drawn from
    std::uint32_t highest = 0;
    std::vector<Row> rows;
    int cursorRow;  // where the entry leaves the cursor
    int cursorColumn = 1;
    SameAs sameAs = {};
};

}  // namespace

TEST(EntriesSToZ, TitleLinesBodiesAndSharedLinesLandOnTheirRows)
{
    const std::vector<Case> cases = {
        // Fixed numbers that show every time; Cave Worm's is 2.
        {&entryByKey("Cave Worm"),
         {2},
         2,
         2,
         {{3, "Animals, 2 Cave Worm"}, {4, ""}, {6, "Size is huge,"}, {11, "Attacks are 90HGr/110HHo/-"}},
         17},
        {&entryByKey("Sand Devil"),
         {1},
         1,
         1,
         {{3, "Creatures, 1 Sand Devil"},
          {7, "Speed is FA/MF"},
          {11, "Attacks are see notes"},
          {12, "blindness, 1pt damage,"},
          {16, "More Hiekkapirut!"}},
         17},
        {&entryByKey("Sand Devil old"),
         {1},
         1,
         1,
         {{3, "Creatures, 1 Sand Devil old"}, {9, "AT is Rl/12"}, {12, "Use Super_Large Creature Criticals"}},
         13},
        // Ranges whose lowest value is not 1, drawn at their ends.
        {&entryByKey("Sheep"), {4}, 4, 29, {{3, "Animals, 4 Sheep"}}, 14},
        {&entryByKey("Vuk"), {29}, 5, 29, {{3, "Animals, 29 Vuk"}}, 15},
        {&entryByKey("Web Intacts"), {10}, 10, 14, {{3, "Hazards, 10 Web Intacts"}, {4, ""}}, 6},
        {&entryByKey("Ennerlings Spiders"), {99}, 1, 99, {{3, "Animals, 99 Ennerlings Spiders"}}, 13},
        // Small Patrol #2 opens with its own line, then ends like Large Patrol #1.
        {&entryByKey("Small Patrol #2"),
         {2},
         2,
         7,
         {{3, "Local Men, 2 Small Patrol"}},
         10,
         1,
         {&entryByKey("Large Patrol #1"), {15}, {{6, 6}, {7, 7}, {8, 8}, {9, 9}}}},
        // No number, a leading space in the name: two spaces after the comma.
        {&entryByKey("Terrain"), {}, 0, 0, {{3, "Hazards,  Terrain"}, {4, ""}}, 6},
        {&entryByKey("Tomb"), {}, 0, 0, {{3, "Inimate Dangers,  Tomb"}}, 8},
        // Trails alone has no empty row: its notes start right under the title.
        {&entryByKey("Trails"),
         {},
         0,
         0,
         {{3, "Settlements Etc,  Trails"},
          {4, "Trails on ground. Foot prints, horse trail, broken branch etc."},
          {5, "Maybe this could lead players to solving mission?"}},
         6},
        // No number, no leading space: one space after the comma.
        {&entryByKey("Stronghold"), {}, 0, 0, {{3, "Sites or Things, Stronghold"}}, 8},
        {&entryByKey("Traps"),
         {},
         0,
         0,
         {{3, "Inanimate Dangers, Traps"},
          {5, "These traps are make to drive away trespassers."},
          {6, "But animal traps are also, roll dice to see if there is prey!"}},
         7},
        {&entryByKey("Traps in or outdoor"),
         {},
         0,
         0,
         {{3, "Sites or Things, Traps in or outdoor"}},
         7,
         1,
         {&entryByKey("Traps"), {}, {{5, 5}}}},
        // Shelob's stat lines run over nine rows; her seventh note is empty.
        {&entryByKey("Spider, Shelob"),
         {},
         0,
         0,
         {{3, "Demon, Spider, Shelob"},
          {6, "Size is Huge,"},
          {8, "Hits are 500, including 20point for each leg, 8 pieces"},
          {9, "and 30 point for great clusters of eyes, 2 pieces."},
          {10, "AT are at body Pl/20, at legs are Rl/12 and at eyes No/1."},
          {12, "Attacks are 120HPi, poison injected if critical hit. Then 100HHo 2x 25% change"},
          {13, "and last 120 HBI."},
          {20, ""}},
         23},
        // Any, Wraiths fills the screen to row 24 and shares seven lines with
        // Barrow Wights, at the same rows.
        {&entryByKey("any, Wraiths"),
         {},
         0,
         0,
         {{3, "Undead, any, Wraiths"}, {24, "Class V"}},
         25,
         1,
         {&entryByKey("Barrow Wights"),
          {1},
          {{16, 16}, {17, 17}, {18, 18}, {19, 19}, {20, 20}, {21, 21}, {22, 22}}}},
        // Empty lines inside a body and at its end.
        {&entryByKey("Woodmens"),
         {4},
         1,
         4,
         {{3, "Local Men, 4 Woodmens"}, {5, "Necromants lietnaut or something.. Kuvaile uudestaan"}, {6, ""}},
         11},
        {&entryByKey("Variags"), {1}, 1, 4, {{3, "Local Men, 1 Variags"}, {9, ""}, {18, ""}}, 24},
        {&entryByKey("Zamka"), {1}, 1, 1, {{3, "Animal, 1 Zamka"}, {14, ""}}, 21},
        // A creature block with no note.
        {&entryByKey("Black Squirrels"),
         {19},
         1,
         19,
         {{3, "Animals, 19 Black Squirrels"}, {6, "Size is Small,"}, {11, "Attacks are 5TBi/-/-"}},
         12},
        // Entries that show the same lines as another, row for row.
        {&entryByKey("Hill Trolls #2"),
         {1},
         1,
         1,
         {{3, "Non-Mannish Races, 1 Hill Trolls"}, {7, "Speed is M/M"}, {14, "periods of time 1-2 hours."}},
         15,
         1,
         {&entryByKey("Hill Trolls #1"),
          {6},
          {{5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14}}}},
        {&entryByKey("Cave Trolls"),
         {3},
         1,
         3,
         {{3, "Non-Mannish Races, 3 Cave Trolls"}},
         15,
         1,
         {&entryByKey("Hill Trolls #1"), {1}, {{12, 12}, {13, 13}}}},
        {&entryByKey("Wolves #1"),
         {5},
         5,
         19,
         {{3, "Animals, 5 Wolves"}},
         13,
         1,
         {&entryByKey("Wolves #2"), {24}, {{5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}}}},
        {&entryByKey("Soldiers #3"),
         {5},
         1,
         5,
         {{3, "Local Men, 5 Soldiers"}},
         11,
         1,
         {&entryByKey("Soldiers #4"), {3}, {{5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}}}},
        {&entryByKey("Wight Greater"), {1}, 1, 1, {}, 13, 1, {&entryByKey("Wight Lesser"), {1}, {{12, 12}}}},
        {&entryByKey("Giant Spiders"), {9}, 1, 9, {}, 19, 1, {&entryByKey("Large Spiders"), {1}, {{12, 12}}}},
        // Lines shared with entries of other letter groups.
        {&entryByKey("Sagaths"),
         {4},
         1,
         4,
         {{3, "Other Men, 4 Sagaths"}, {5, "WRITE INFORMATION ABOUT THIS HUMAN RACE!"}},
         6,
         1,
         {&entryByKey("Balchoth"), {1}, {{5, 5}}}},
        {&entryByKey("Woses"),
         {1},
         1,
         4,
         {{3, "Non-Mannish Races, 1 Woses"}},
         11,
         1,
         {&entryByKey("Druedain Site"), {6}, {{5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}}}},
        {&entryByKey("South Haradrim"),
         {2},
         1,
         4,
         {{3, "Local Men, 2 South Haradrim"}, {9, ""}},
         14,
         1,
         {&entryByKey("North Haradrim"), {2}, {{6, 6}, {13, 13}}}},
        {&entryByKey("Wool Carriers"),
         {3},
         1,
         4,
         {{3, "People, 3 Wool Carriers"}},
         9,
         1,
         {&entryByKey("Grain Carriers"), {3}, {{6, 6}, {8, 8}}}},
        // A redirect writes its text and leaves the cursor right after it.
        {&entryByKey("Roll at Waterhole"),
         {},
         0,
         0,
         {{3, "You see soon Waterhole so roll once at Waterhole chart!"}, {4, ""}},
         3,
         56},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry->key));
        const Shown shown = showOnEncounterScreen(*c.entry, c.numbers);
        const Screen& screen = shown.screen;

        if (c.numbers.empty()) {
            EXPECT_TRUE(shown.draws.empty()) << "an entry without a number drew one";
        } else {
            ASSERT_EQ(shown.draws.size(), 1U);
            EXPECT_EQ(shown.draws[0].lo, c.lowest);
            EXPECT_EQ(shown.draws[0].hi, c.highest);
        }
        for (const Row& expected : c.rows) {
            EXPECT_EQ(trimmedRow(screen, expected.row), expected.text) << "row " << expected.row;
        }
        EXPECT_EQ(screen.cursorRow(), c.cursorRow);
        EXPECT_EQ(screen.cursorColumn(), c.cursorColumn);

        if (c.sameAs.other == nullptr) {
            continue;
        }
        SCOPED_TRACE("same lines as " + std::string(c.sameAs.other->key));
        const Shown other = showOnEncounterScreen(*c.sameAs.other, c.sameAs.otherNumbers);
        for (const auto& [here, there] : c.sameAs.rows) {
            const std::string text = trimmedRow(screen, here);
            EXPECT_FALSE(text.empty()) << "row " << here << " should hold a shared line";
            EXPECT_EQ(text, trimmedRow(other.screen, there)) << "row " << here << " against row " << there;
        }
    }
}
