/*
 * Runs sub-areas built on small fixture tables with the draws and keys scripted, so each expected
 * screen follows from numbers in the test. The flow tests go through runSubArea, which makes the
 * encounter check, rolls on the table and acts on the key read at each screen; the later tests
 * call the two screens and findRow directly. Draws are used up in the order they are listed, so a
 * change in the order or number of rolls shifts the meaning of the values after it.
 */
#include "screens/sub_area_flow.hpp"

#include <gtest/gtest.h>

#include "content/entries/encounter_entry.hpp"
#include "content/regions/region.hpp"
#include "content/tables/encounter_table.hpp"
#include "support/case_names.hpp"
#include "support/scripted.hpp"

namespace {

// A count of exactly one still costs a draw, which is why flow cases that land here script a 1
// right after the table roll.
constexpr EncounterEntry kFixedOne{
    .key = "Fixed One", .categoryText = "Tests, ", .countMin = 1, .countMax = 1, .bodyLines = {"body"}};
// With no counts set, no number is drawn: a table roll of 15 is the last draw of its screen.
constexpr EncounterEntry kNoNumber{.key = "No Number", .categoryText = "Tests, ", .bodyLines = {"plain"}};

// 1-10 Fixed One, 11-12 nothing, 13-20 No Number.
constexpr TableRow kFixtureRows[] = {
    {1, 10, {.entry = &kFixedOne}},
    nothing(11, 12),
    {13, 20, {.entry = &kNoNumber}},
};
constexpr EncounterTable kFixtureTable{kFixtureRows, 20};

// A check roll of 40 still meets and 41 misses; the table is rolled separately, on 1 to 20.
constexpr SubArea kChance40{.key = 'b',
                            .label = "Fixture",
                            .encounterChance = 40,
                            .banner = "After 3 miles or 3 hours someone see..",
                            .table = kFixtureTable};
// The check applies on the way in: once an encounter has been shown, l goes straight to the table
// roll.
constexpr SubArea kSkipsCheck{.key = 'f',
                              .label = "Fixture waterhole",
                              .encounterChance = 20,
                              .banner = "After 1 hour someone see..",
                              .table = kFixtureTable,
                              .rerollSkipsCheck = true};

// A table gap counts as Encounter, since it shows the encounter screen with nothing under the bar.
enum class Shown { Encounter, NoEncounter };

struct FlowCase {
    const char* name;
    const SubArea* subArea;
    std::u32string keys;
    std::vector<std::uint32_t> draws;
    std::vector<Shown> screens;  // the screens shown, in order
    int tones;
};

// Failures name the case rather than dumping its bytes.
void PrintTo(const FlowCase& flow, std::ostream* out)
{
    *out << flow.name;
}

// Runs one flow and tells which screen each key was read on.
std::vector<Shown> runFlow(const FlowCase& flow, ScriptedDisplay& display, ScriptedRandom& random)
{
    Console console(display);
    // Each key list has to end in a key that leaves the flow, such as x, 0 or L, because running
    // out of keys throws InputEnded and nothing here catches it.
    runSubArea(console, random, *flow.subArea);
    std::vector<Shown> screens;
    for (const Screen& screen : display.waitedOn()) {
        // Row 5 tells the two apart: the fixture entries put their body text there and a gap
        // leaves it blank.
        const bool noEncounter = trimmedRow(screen, 5) == "No encounters any more at this moment";
        screens.push_back(noEncounter ? Shown::NoEncounter : Shown::Encounter);
    }
    return screens;
}

class EncounterFlow : public ::testing::TestWithParam<FlowCase> {};

TEST_P(EncounterFlow, ScreensDrawsAndTones)
{
    const FlowCase& flow = GetParam();
    ScriptedDisplay display(flow.keys, {.waitedOn = true});
    ScriptedRandom random;
    for (const auto draw : flow.draws) {
        random.push(draw);
    }
    EXPECT_EQ(runFlow(flow, display, random), flow.screens);
    EXPECT_EQ(random.remaining(), 0U) << "every scripted draw is used";
    EXPECT_EQ(static_cast<int>(display.tones().size()), flow.tones);
    for (const auto& tone : display.tones()) {
        EXPECT_EQ(tone.hertz, 420);
        EXPECT_EQ(tone.milliseconds, 190);
    }
}

using enum Shown;
// LOnEncounterChecksAgain in full: 1 passes the check and 15 gives No Number, l checks again and
// 99 misses with a tone, then l on that screen skips the check and 12 lands in the gap.
INSTANTIATE_TEST_SUITE_P(
    Cases, EncounterFlow,
    ::testing::Values(
        // check roll, then table roll, then the entry's number
        FlowCase{"RollEqualToChanceMeets", &kChance40, U"x", {40, 5, 1}, {Encounter}, 0},
        FlowCase{"RollAboveChanceMisses", &kChance40, U"x", {41}, {NoEncounter}, 1},
        FlowCase{"LForcesEncounterWithoutCheck", &kChance40, U"lx", {77, 14}, {NoEncounter, Encounter}, 1},
        FlowCase{"UpperLEndsNoEncounter", &kChance40, U"L", {90}, {NoEncounter}, 1},
        FlowCase{"ZeroEndsNoEncounter", &kChance40, U"0", {90}, {NoEncounter}, 1},
        FlowCase{"ZeroEndsEncounter", &kChance40, U"0", {1, 15}, {Encounter}, 0},
        FlowCase{"UpperLEndsEncounter", &kChance40, U"L", {1, 15}, {Encounter}, 0},
        FlowCase{"LOnEncounterChecksAgain",
                 &kChance40,
                 U"llx",
                 {1, 15, 99, 12},
                 {Encounter, NoEncounter, Encounter},
                 1},
        FlowCase{"GapDrawsNothingMore", &kChance40, U"lx", {2, 11, 3, 12}, {Encounter, Encounter}, 0},
        FlowCase{"RerollSkipsCheck",
                 &kSkipsCheck,
                 U"lllx",
                 {20, 1, 1, 15, 11, 13},
                 {Encounter, Encounter, Encounter, Encounter},
                 0},
        FlowCase{"RerollChecksTheFirstTime", &kSkipsCheck, U"lx", {21, 14}, {NoEncounter, Encounter}, 1}),
    byName<FlowCase>);

TEST(NoEncounterScreen, RowsColoursAndTone)
{
    ScriptedDisplay display(U"x");
    ScriptedRandom random;
    Console console(display);
    EXPECT_EQ(showNoEncounterScreen(console, kChance40), U'x');
    const Screen& screen = display.shown();
    EXPECT_EQ(rows(screen, 1, 6), (std::vector<std::string>{"Commands: 0 » EXiT     l » Reroll", "",
                                                            "After 3 miles or 3 hours someone see..", "",
                                                            "No encounters any more at this moment", ""}));
    EXPECT_EQ(screen.at(1, 3).foreground, Colour::Yellow);
    EXPECT_EQ(screen.at(1, 5).foreground, Colour::Blue);
    EXPECT_EQ(screen.at(37, 5).foreground, Colour::Blue);
    EXPECT_EQ(screen.at(1, 5).background, Colour::Black);
    ASSERT_EQ(display.tones().size(), 1U);
    // The tone keeps the screen as it stood when it sounded, which is how the order of drawing and
    // sounding can be checked.
    const Screen& duringTone = display.tones()[0].shown;
    EXPECT_EQ(trimmedRow(duringTone, 1), "Commands: 0 » EXiT     l » Reroll");
    EXPECT_EQ(trimmedRow(duringTone, 3), "After 3 miles or 3 hours someone see..");
    EXPECT_EQ(trimmedRow(duringTone, 5), "") << "the message comes after the tone";
}

TEST(EncounterScreen, GapShowsOnlyTheBar)
{
    ScriptedDisplay display(U"x");
    // The 12 goes to the table and falls in the 11-12 gap; showEncounterScreen makes no check of
    // its own, though the sub-area has a chance of 40.
    ScriptedRandom random{12};
    Console console(display);
    showEncounterScreen(console, random, kChance40);
    EXPECT_EQ(trimmedRow(display.shown(), 1), "Commands: 0 » EXiT     l » Reroll");
    for (int row = 2; row <= Screen::kRows; ++row) {
        EXPECT_EQ(trimmedRow(display.shown(), row), "");
    }
    EXPECT_EQ(display.shown().cursorRow(), 3);
}

TEST(EncounterScreen, EntryInLightRedFromRowThree)
{
    ScriptedDisplay display(U"x");
    ScriptedRandom random{3, 1};
    Console console(display);
    showEncounterScreen(console, random, kChance40);
    const Screen& screen = display.shown();
    EXPECT_EQ(rows(screen, 2, 6), (std::vector<std::string>{"", "Tests, 1 Fixed One", "", "body", ""}));
    EXPECT_EQ(screen.at(1, 3).foreground, Colour::LightRed);
    EXPECT_EQ(screen.at(1, 5).foreground, Colour::LightRed);
    EXPECT_EQ(screen.at(1, 5).background, Colour::Black);
}

TEST(FindRow, FirstRowHoldingTheRollWins)
{
    static constexpr EncounterEntry kFirst{.key = "First"};
    static constexpr EncounterEntry kSecond{.key = "Second"};
    // The two rows overlap at 13, and both bounds belong to a row: 13 must give the first row,
    // while 11 and 17 lie outside both and give null.
    static constexpr TableRow kRows[] = {{12, 13, {.entry = &kFirst}}, {13, 16, {.entry = &kSecond}}};
    EXPECT_EQ(findRow(kRows, 13), &kRows[0]);
    EXPECT_EQ(findRow(kRows, 12), &kRows[0]);
    EXPECT_EQ(findRow(kRows, 14), &kRows[1]);
    EXPECT_EQ(findRow(kRows, 16), &kRows[1]);
    EXPECT_EQ(findRow(kRows, 11), nullptr);
    EXPECT_EQ(findRow(kRows, 17), nullptr);
}

TEST(EncounterScreen, RowsAboveTheRollSizeNeverComeUp)
{
    static constexpr EncounterEntry kLow{.key = "Low", .categoryText = "Tests, "};
    static constexpr EncounterEntry kHigh{.key = "High", .categoryText = "Tests, "};
    static constexpr TableRow kRows[] = {{1, 60, {.entry = &kLow}},
                                         {61, 80, {.entry = &kHigh}, RowMark::AboveRoll}};
    static constexpr SubArea kSubArea{
        .key = 'c', .encounterChance = 60, .banner = "After..", .table = {kRows, 60}};
    ScriptedDisplay display(U"x");
    // 60 is the highest roll the table allows, one short of the second row, and no number follows
    // because kLow has no counts.
    ScriptedRandom random{60};
    Console console(display);
    showEncounterScreen(console, random, kSubArea);
    ASSERT_EQ(random.draws().size(), 1U);
    EXPECT_EQ(random.draws()[0].hi, 60U) << "the table roll runs 1 to rollSize";
    // The two spaces stay because the category text ends in one and another comes before the key,
    // with no number between them.
    EXPECT_EQ(trimmedRow(display.shown(), 3), "Tests,  Low");
}

}  // namespace
