#include <gtest/gtest.h>

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "content/entries/entry_catalogue.hpp"
#include "support/entry_cases.hpp"

namespace {

const EntryCase kCases[] = {
    // Fixed numbers that show every time; Cave Worm's is 2.
    {.entry = entryByKey("Cave Worm"),
     .number = {2, 2, 2},
     .rows = {{3, "Animals, 2 Cave Worm"}, {4, ""}, {6, "Size is huge,"}, {11, "Attacks are 90HGr/110HHo/-"}},
     .cursorRow = 17},
    {.entry = entryByKey("Sand Devil"),
     .number = {1, 1, 1},
     .rows = {{3, "Creatures, 1 Sand Devil"},
              {7, "Speed is FA/MF"},
              {11, "Attacks are see notes"},
              {12, "blindness, 1pt damage,"},
              {16, "More Hiekkapirut!"}},
     .cursorRow = 17},
    {.entry = entryByKey("Sand Devil old"),
     .number = {1, 1, 1},
     .rows = {{3, "Creatures, 1 Sand Devil old"},
              {9, "AT is Rl/12"},
              {12, "Use Super_Large Creature Criticals"}},
     .cursorRow = 13},
    // Ranges whose lowest value is not 1, drawn at their ends.
    {.entry = entryByKey("Sheep"), .number = {4, 29, 4}, .rows = {{3, "Animals, 4 Sheep"}}, .cursorRow = 14},
    {.entry = entryByKey("Vuk"), .number = {5, 29, 29}, .rows = {{3, "Animals, 29 Vuk"}}, .cursorRow = 15},
    {.entry = entryByKey("Web Intacts"),
     .number = {10, 14, 10},
     .rows = {{3, "Hazards, 10 Web Intacts"}, {4, ""}},
     .cursorRow = 6},
    {.entry = entryByKey("Ennerlings Spiders"),
     .number = {1, 99, 99},
     .rows = {{3, "Animals, 99 Ennerlings Spiders"}},
     .cursorRow = 13},
    // Small Patrol #2 opens with its own line, then ends like Large Patrol #1.
    {.entry = entryByKey("Small Patrol #2"),
     .number = {2, 7, 2},
     .rows = {{3, "Local Men, 2 Small Patrol"}},
     .cursorRow = 10},
    // No number, a leading space in the name: two spaces after the comma.
    {.entry = entryByKey("Terrain"), .rows = {{3, "Hazards,  Terrain"}, {4, ""}}, .cursorRow = 6},
    {.entry = entryByKey("Tomb"), .rows = {{3, "Inimate Dangers,  Tomb"}}, .cursorRow = 8},
    // Trails alone has no empty row: its notes start right under the title.
    {.entry = entryByKey("Trails"),
     .rows = {{3, "Settlements Etc,  Trails"},
              {4, "Trails on ground. Foot prints, horse trail, broken branch etc."},
              {5, "Maybe this could lead players to solving mission?"}},
     .cursorRow = 6},
    // No number, no leading space: one space after the comma.
    {.entry = entryByKey("Stronghold"), .rows = {{3, "Sites or Things, Stronghold"}}, .cursorRow = 8},
    {.entry = entryByKey("Traps"),
     .rows = {{3, "Inanimate Dangers, Traps"},
              {5, "These traps are make to drive away trespassers."},
              {6, "But animal traps are also, roll dice to see if there is prey!"}},
     .cursorRow = 7},
    {.entry = entryByKey("Traps in or outdoor"),
     .rows = {{3, "Sites or Things, Traps in or outdoor"}},
     .cursorRow = 7},
    // Shelob's stat lines run over nine rows; her seventh note is empty.
    {.entry = entryByKey("Spider, Shelob"),
     .rows = {{3, "Demon, Spider, Shelob"},
              {6, "Size is Huge,"},
              {8, "Hits are 500, including 20point for each leg, 8 pieces"},
              {9, "and 30 point for great clusters of eyes, 2 pieces."},
              {10, "AT are at body Pl/20, at legs are Rl/12 and at eyes No/1."},
              {12, "Attacks are 120HPi, poison injected if critical hit. Then 100HHo 2x 25% change"},
              {13, "and last 120 HBI."},
              {20, ""}},
     .cursorRow = 23},
    // Any, Wraiths fills the screen to row 24 and shares seven lines with
    // Barrow Wights, at the same rows.
    {.entry = entryByKey("any, Wraiths"),
     .rows = {{3, "Undead, any, Wraiths"}, {24, "Class V"}},
     .cursorRow = 25},
    // Empty lines inside a body and at its end.
    {.entry = entryByKey("Woodmens"),
     .number = {1, 4, 4},
     .rows = {{3, "Local Men, 4 Woodmens"},
              {5, "Necromants lietnaut or something.. Kuvaile uudestaan"},
              {6, ""}},
     .cursorRow = 11},
    {.entry = entryByKey("Variags"),
     .number = {1, 4, 1},
     .rows = {{3, "Local Men, 1 Variags"}, {9, ""}, {18, ""}},
     .cursorRow = 24},
    {.entry = entryByKey("Zamka"),
     .number = {1, 1, 1},
     .rows = {{3, "Animal, 1 Zamka"}, {14, ""}},
     .cursorRow = 21},
    // A creature block with no note.
    {.entry = entryByKey("Black Squirrels"),
     .number = {1, 19, 19},
     .rows = {{3, "Animals, 19 Black Squirrels"}, {6, "Size is Small,"}, {11, "Attacks are 5TBi/-/-"}},
     .cursorRow = 12},
    // Entries that show the same lines as another, row for row.
    {.entry = entryByKey("Hill Trolls #2"),
     .number = {1, 1, 1},
     .rows = {{3, "Non-Mannish Races, 1 Hill Trolls"},
              {7, "Speed is M/M"},
              {14, "periods of time 1-2 hours."}},
     .cursorRow = 15},
    {.entry = entryByKey("Cave Trolls"),
     .number = {1, 3, 3},
     .rows = {{3, "Non-Mannish Races, 3 Cave Trolls"}},
     .cursorRow = 15},
    {.entry = entryByKey("Wolves #1"),
     .number = {5, 19, 5},
     .rows = {{3, "Animals, 5 Wolves"}},
     .cursorRow = 13},
    {.entry = entryByKey("Soldiers #3"),
     .number = {1, 5, 5},
     .rows = {{3, "Local Men, 5 Soldiers"}},
     .cursorRow = 11},
    {.entry = entryByKey("Wight Greater"),
     .number = {1, 1, 1},
     .cursorRow = 13},
    {.entry = entryByKey("Giant Spiders"),
     .number = {1, 9, 9},
     .cursorRow = 19},
    // Lines shared with entries of other letter groups.
    {.entry = entryByKey("Sagaths"),
     .number = {1, 4, 4},
     .rows = {{3, "Other Men, 4 Sagaths"}, {5, "WRITE INFORMATION ABOUT THIS HUMAN RACE!"}},
     .cursorRow = 6},
    {.entry = entryByKey("Woses"),
     .number = {1, 4, 1},
     .rows = {{3, "Non-Mannish Races, 1 Woses"}},
     .cursorRow = 11},
    {.entry = entryByKey("South Haradrim"),
     .number = {1, 4, 2},
     .rows = {{3, "Local Men, 2 South Haradrim"}, {9, ""}},
     .cursorRow = 14},
    {.entry = entryByKey("Wool Carriers"),
     .number = {1, 4, 3},
     .rows = {{3, "People, 3 Wool Carriers"}},
     .cursorRow = 9},
    // A redirect writes its text and leaves the cursor right after it.
    {.entry = entryByKey("Roll at Waterhole"),
     .rows = {{3, "You see soon Waterhole so roll once at Waterhole chart!"}, {4, ""}},
     .cursorRow = 3,
     .cursorColumn = 56},
};

INSTANTIATE_TEST_SUITE_P(EntriesSToZ, EntryCaseTest, ::testing::ValuesIn(kCases), entryCaseName);

// The number a stat line gives after its label ("Level 5", "Hits are 110"),
// or none when the entry has no such line or gives a range or a "?".
std::optional<int> statOf(const EncounterEntry& entry, std::string_view label)
{
    for (const std::string_view line : entry.bodyLines) {
        if (line.starts_with(label)) {
            const std::string_view rest = line.substr(label.size());
            int value = 0;
            const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
            if (error == std::errc{} && end == rest.data() + rest.size()) {
                return value;
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The hits of an entry, from "Hits are" or, in the few entries that write it
// so, "Hits is".
std::optional<int> hitsOf(const EncounterEntry& entry)
{
    const auto hits = statOf(entry, "Hits are ");
    return hits ? hits : statOf(entry, "Hits is ");
}

// The bonus of the first attack an Attacks line lists ("Attacks are 120LBa/..."
// gives 120), or none when the line is missing or opens with no number.
std::optional<int> firstAttackOf(const EncounterEntry& entry)
{
    for (const std::string_view label : {std::string_view("Attacks are "), std::string_view("Attacks is ")}) {
        for (const std::string_view line : entry.bodyLines) {
            if (line.starts_with(label)) {
                const std::string_view rest = line.substr(label.size());
                int value = 0;
                const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
                if (error == std::errc{} && end != rest.data()) {
                    return value;
                }
                return std::nullopt;
            }
        }
    }
    return std::nullopt;
}

// Kin in rising order: a referee who reads that Wargs outrank Grey Wolves by
// level expects them to outrank them by hits and by their first attack too,
// and never the reverse.
struct KinChain {
    std::string_view kind;
    std::vector<EntryRef> weakestFirst;
};

const KinChain kKin[] = {
    {"wolves", {entryByKey("Wolves #1"), entryByKey("Grey Wolves"), entryByKey("Wargs")}},
    {"crocodiles",
     {entryByKey("Small Crocodiles"), entryByKey("Large Crocodiles"), entryByKey("Sea Crocodiles")}},
    {"wights", {entryByKey("Wight Lesser"), entryByKey("Barrow Wights"), entryByKey("Wight Greater")}},
    {"skeletons", {entryByKey("Skeletons"), entryByKey("Skeleton Lord")}},
    {"spiders",
     {entryByKey("Spiderlings"), entryByKey("Large Spiders"), entryByKey("King Spiders"),
      entryByKey("Giant Spiders")}},
    {"catfish", {entryByKey("Wels"), entryByKey("Large Wels")}},
    {"trolls",
     {entryByKey("Forest Trolls #2"), entryByKey("Hill Trolls #1"), entryByKey("Forest Trolls #1"),
      entryByKey("Hill Trolls #3"), entryByKey("Cave Trolls"), entryByKey("Stone Trolls")}},
    {"spirits",
     {entryByKey("any, Lesser Ghost"), entryByKey("Ghost"), entryByKey("Spectres"),
      entryByKey("any, Wraiths")}},
    {"bears",
     {entryByKey("Black Bears #1"), entryByKey("Black Bears #2"), entryByKey("Black Bears #4"),
      entryByKey("Brown Bears"), entryByKey("Blue Bears"), entryByKey("Cave Bears")}},
    {"cats",
     {entryByKey("Wild Cats"), entryByKey("Grass Cats"), entryByKey("Highland Lynxes"),
      entryByKey("Snow Leopards"), entryByKey("Unca"), entryByKey("Latava"), entryByKey("Spotted Lions"),
      entryByKey("Snow Lions")}},
    {"snakes",
     {entryByKey("Mars Adders"), entryByKey("Rock Viper"), entryByKey("Nathrach"), entryByKey("Zamka"),
      entryByKey("Petla"), entryByKey("Arnathrach")}},
    {"birds of prey",
     {entryByKey("Golden Eagles"), entryByKey("Red Eagles"), entryByKey("Verrin Eagle"), entryByKey("Orao"),
      entryByKey("Great Woodhawk"), entryByKey("Great Eagles")}},
};

TEST(EntriesSToZ, KinRankAlikeInLevelHitsAndFirstAttack)
{
    for (const KinChain& chain : kKin) {
        SCOPED_TRACE(chain.kind);
        for (std::size_t i = 1; i < chain.weakestFirst.size(); ++i) {
            const EncounterEntry& lower = *chain.weakestFirst[i - 1];
            const EncounterEntry& higher = *chain.weakestFirst[i];
            const auto lowerLevel = statOf(lower, "Level ");
            const auto higherLevel = statOf(higher, "Level ");
            const auto lowerHits = hitsOf(lower);
            const auto higherHits = hitsOf(higher);
            const auto lowerAttack = firstAttackOf(lower);
            const auto higherAttack = firstAttackOf(higher);
            ASSERT_TRUE(lowerLevel && higherLevel && lowerHits && higherHits && lowerAttack && higherAttack)
                << lower.key << " or " << higher.key << " lacks a plain Level, Hits or Attacks line";
            EXPECT_LE(*lowerLevel, *higherLevel) << lower.key << " against " << higher.key;
            EXPECT_LE(*lowerHits, *higherHits) << lower.key << " against " << higher.key;
            EXPECT_LE(*lowerAttack, *higherAttack) << lower.key << " against " << higher.key;
        }
    }
}

}  // namespace
