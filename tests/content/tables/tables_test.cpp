/*
 * Checks the encounter tables in three ways: what chosen rolls put on the encounter screen, which
 * rolls no row holds, and what findTableFault says of small hand-made tables. The screen cases
 * script the dice, draw the real screen and compare it with the same entry drawn directly, so a
 * wrong row, a wrong number of draws or a wrong colour fails. The gap test tries each roll of the
 * tables it walks against a fixed list. The kGap cases repeat some of that list, so moving a gap
 * in a table means changing both.
 */
#include <gtest/gtest.h>

#include "content/secondary_rolls/secondary_roll_catalogue.hpp"
#include "screens/command_bar.hpp"
#include "screens/show_entry.hpp"
#include "screens/sub_area_flow.hpp"
#include "support/case_names.hpp"
#include "support/catalogue_walk.hpp"
#include "support/scripted.hpp"

namespace {

// What a table roll shows on the encounter screen.
struct RollCase {
    // The two menu keys, handed to subAreaOf to find the table.
    char region;
    char subArea;
    std::uint32_t roll;
    const char* shows;                // entry key, or nullptr for a gap
    // 0 stands for no secondary roll: nothing is then scripted for it and the case name leaves it
    // out.
    std::uint32_t secondaryRoll = 0;  // the secondary roll's draw, when the row names one
};

// Prints the case in failure messages, as in "db roll 70". The secondary draw is not printed, so
// cases that share a table roll are told apart by the test name.
std::ostream& operator<<(std::ostream& out, const RollCase& c)
{
    return out << c.region << c.subArea << " roll " << c.roll;
}

// The sub-area's keys and the roll, then the secondary roll's draw if any:
// aiRoll14, dbRoll70Then74.
std::string rollCaseName(const ::testing::TestParamInfo<RollCase>& info)
{
    const RollCase& c = info.param;
    std::string name = std::string{c.region, c.subArea} + "Roll" + std::to_string(c.roll);
    // Googletest needs unique names within a suite. Sub-area db has two cases for roll 70, with
    // draws 74 and 75, and only this suffix separates them.
    if (c.secondaryRoll != 0) {
        name += "Then" + std::to_string(c.secondaryRoll);
    }
    return lettersAndDigits(name);
}

class TableRolls : public ::testing::TestWithParam<RollCase> {};

// Draws the encounter screen with the table roll scripted, and beside it the
// expected entry drawn directly with the same number appearing.
TEST_P(TableRolls, ShowTheEntryOfTheRow)
{
    const RollCase& c = GetParam();
    // expected is null for a gap, and the rest of the test takes null to mean that no entry is
    // drawn.
    const EncounterEntry* expected = c.shows != nullptr ? findEntry(c.shows) : nullptr;
    // Stops on a key that findEntry does not know; without this a misspelt key would be checked as
    // if it were a gap. The message is built only on failure, when c.shows cannot be null.
    ASSERT_TRUE(c.shows == nullptr || expected != nullptr) << c.shows;

    // The script is used up in the order it is pushed, so it must follow the screen's own order of
    // draws: table roll, secondary roll, number appearing.
    ScriptedRandom random{c.roll};
    if (c.secondaryRoll != 0) {
        random.push(c.secondaryRoll);
    }
    // The entry's highest count serves as the number drawn, and both screens are given the same
    // one. With a countMax of 0, or for a gap, nothing is scripted on either side.
    const std::uint32_t number = expected != nullptr ? expected->countMax : 0;
    if (number != 0) {
        random.push(number);
    }
    // The x is the key that goes back to the region menu, so showEncounterScreen returns after one
    // screen. The expected side reads no key and gets none.
    ScriptedDisplay display(U"x");
    Console console(display);
    showEncounterScreen(console, random, subAreaOf(c.region, c.subArea));
    // A draw left over means the screen rolled less often than the case says, for example because
    // the row no longer leads to a secondary roll.
    EXPECT_EQ(random.remaining(), 0U) << "draws: table roll, secondary roll, number appearing";

    ScriptedDisplay expectedDisplay;
    Console expectedConsole(expectedDisplay);
    ScriptedRandom expectedRandom;
    if (number != 0) {
        expectedRandom.push(number);
    }
    // For a gap this bar is the whole expected screen.
    showRerollBar(expectedConsole);
    if (expected != nullptr) {
        showEntry(expectedConsole, expectedRandom, *expected);
    }
    // The comparison by rows comes first because its failure is easier to read; the one below
    // compares the whole screens, so a difference that rows() does not carry still fails.
    EXPECT_EQ(rows(display.shown()), rows(expectedConsole.screen()));
    EXPECT_EQ(display.shown(), expectedConsole.screen());
}

constexpr const char* kGap = nullptr;

// Many cases sit on either side of an edge: in table ad, 68 is the last roll before the gap, 69
// and 78 are its ends, and 79 is the first roll after it. Secondary rolls are split the same way:
// db roll 70 gives Nagoz on 74 and Herumor on 75. Each name must be a key that findEntry knows,
// letter case included.
INSTANTIATE_TEST_SUITE_P(
    EdgeRows, TableRolls,
    ::testing::Values(
        // Eryn Vorn, Fangorn, Mirkwood
        RollCase{'a', 'a', 1, "General Traps"}, RollCase{'a', 'a', 100, "Other Beings"},
        RollCase{'a', 'i', 13, "Cave Bears"}, RollCase{'a', 'i', 14, "Glutan"},
        RollCase{'a', 'd', 68, "Common Folk #2"}, RollCase{'a', 'd', 69, kGap}, RollCase{'a', 'd', 78, kGap},
        RollCase{'a', 'd', 79, "Rivermen"}, RollCase{'a', 'c', 87, "Large Patrol #1"},
        RollCase{'a', 'c', 88, kGap}, RollCase{'a', 'c', 89, "Small Patrol #2"},
        RollCase{'a', 'a', 27, "Bats", 49}, RollCase{'a', 'i', 20, "Grey Flyers", 50},
        RollCase{'a', 'h', 50, "Mercenaries", 1}, RollCase{'a', 'h', 71, "Brigands", 100},
        RollCase{'c', 'b', 30, "Crebains"}, RollCase{'b', 'b', 33, "Woses"}, RollCase{'b', 'c', 4, kGap},
        RollCase{'b', 'c', 6, kGap}, RollCase{'b', 'd', 7, kGap}, RollCase{'b', 'd', 9, kGap},
        RollCase{'b', 'e', 84, kGap},
        // White Mountains, Dunland, Southern Anduin
        RollCase{'d', 'a', 1, "Web Hanging"}, RollCase{'d', 'a', 80, "Spider, Shelob"},
        RollCase{'d', 'b', 70, "Nagoz", 74}, RollCase{'d', 'b', 70, "Herumor", 75},
        RollCase{'d', 'b', 61, "Officers", 24}, RollCase{'d', 'b', 65, "Bodyguards", 25},
        RollCase{'d', 'c', 45, "Soldiers #4"}, RollCase{'d', 'c', 46, kGap}, RollCase{'d', 'c', 60, kGap},
        RollCase{'d', 'd', 98, "General Folk"}, RollCase{'d', 'd', 99, "Other Beings"},
        RollCase{'d', 'h', 95, "Normal Patrol #2"}, RollCase{'d', 'h', 96, "Normal Patrol #1"},
        RollCase{'e', 'a', 66, kGap}, RollCase{'f', 'a', 81, kGap}, RollCase{'d', 'e', 40, "Townfolk"},
        RollCase{'d', 'e', 69, "Townfolk"}, RollCase{'d', 'e', 70, "Wandering Folk"},
        // Far Harad, Suza Sumar
        RollCase{'g', 'a', 1, "Traps"}, RollCase{'g', 'a', 100, "Other Beings"},
        RollCase{'g', 'c', 69, "thieves", 49}, RollCase{'g', 'c', 70, kGap}, RollCase{'g', 'c', 78, kGap},
        RollCase{'g', 'c', 79, "Merchants"}, RollCase{'g', 'g', 98, "Travellers"},
        RollCase{'g', 'g', 100, "Other Beings"}, RollCase{'g', 'k', 19, "Oasis"},
        RollCase{'g', 'k', 25, "Oasis"}, RollCase{'g', 'k', 81, "Sand Devil"},
        RollCase{'g', 'k', 88, "Sand Devil young", 33}, RollCase{'g', 'k', 95, "Sand Devil old", 67},
        RollCase{'g', 'l', 19, "Natural Hazards"}, RollCase{'g', 'l', 25, "Natural Hazards"},
        RollCase{'g', 'l', 89, "Other Beings"}, RollCase{'g', 'l', 90, "The Razarac"},
        RollCase{'h', 'a', 15, "Roll at Waterhole"}, RollCase{'g', 'i', 38, "Otravati"},
        RollCase{'g', 'i', 51, "Zamka"},
        // Greater Harad, Rohan
        RollCase{'i', 'a', 45, "Other Beasts"}, RollCase{'i', 'a', 89, "Other Beasts"},
        RollCase{'i', 'a', 92, "Other Beings"}, RollCase{'i', 'a', 100, "Other Beings"},
        RollCase{'i', 'i', 30, "Traps"}, RollCase{'i', 'i', 31, "Natural Hazards"},
        RollCase{'i', 'j', 97, kGap}, RollCase{'i', 'k', 70, kGap}, RollCase{'i', 'm', 11, kGap},
        RollCase{'i', 'm', 30, kGap}, RollCase{'i', 'm', 10, "Traps"},
        RollCase{'i', 'm', 31, "Natural Hazards"}, RollCase{'j', 'd', 70, "Large Wels", 1},
        RollCase{'j', 'd', 71, "Large Wels", 100}, RollCase{'j', 'a', 58, "Eels"},
        RollCase{'j', 'a', 59, "Eels", 49}, RollCase{'j', 'a', 60, "Pike", 50},
        RollCase{'j', 'a', 76, "Natural"}, RollCase{'j', 'a', 100, "Natural"}),
    rollCaseName);

// The rolls that no row holds, table by table; every other roll is held.
struct Gaps {
    char region;
    char subArea;
    // In ascending order, because the list is compared element by element with gaps gathered from
    // 1 upwards.
    std::vector<int> rolls;
};

// Both ends are included: range(4, 6) gives 4, 5, 6.
std::vector<int> range(int low, int high)
{
    std::vector<int> out;
    for (int roll = low; roll <= high; ++roll) {
        out.push_back(roll);
    }
    return out;
}

TEST(Tables, GapsAreExactlyTheKnownOnes)
{
    const std::vector<Gaps> known = {
        {'a', 'c', {88}},        {'a', 'd', range(69, 78)}, {'b', 'c', range(4, 6)},
        {'b', 'd', range(7, 9)}, {'b', 'e', {84}},          {'d', 'c', range(46, 60)},
        {'e', 'a', {66}},        {'f', 'a', {81}},          {'g', 'c', range(70, 78)},
        {'i', 'j', {97}},        {'i', 'k', {70}},          {'i', 'm', range(11, 30)},
    };
    for (const auto& [name, subArea] : allSubAreas()) {
        std::vector<int> gaps;
        // Stops at rollSize, so rows that lie above the table's roll play no part here.
        for (int roll = 1; roll <= subArea->table.rollSize; ++roll) {
            if (findRow(subArea->table.rows, roll) == nullptr) {
                gaps.push_back(roll);
            }
        }
        // Stays empty for a sub-area that is not in the list, so a new gap there fails too.
        std::vector<int> expected;
        for (const Gaps& g : known) {
            // Compares addresses, not keys: both sides must refer to the same SubArea object, and
            // the menu keys need not be known in this loop.
            if (&subAreaOf(g.region, g.subArea) == subArea) {
                expected = g.rolls;
            }
        }
        EXPECT_EQ(gaps, expected) << name;
    }
}

// The check every table passes while compiling, run here on tables that
// break it one way each, and on tables that are sound.
struct FaultCase {
    const char* name;
    std::vector<TableRow> rows;
    // The highest roll of the table; rows may go beyond it only when marked AboveRoll.
    int rollSize;
    TableFault fault;
};

// Googletest finds this by its name and prints the case's name instead of the bytes of the struct.
void PrintTo(const FaultCase& c, std::ostream* out)
{
    *out << c.name;
}

class TableCheck : public ::testing::TestWithParam<FaultCase> {};

TEST_P(TableCheck, FindsTheFault)
{
    const FaultCase& c = GetParam();
    // One fault is returned for a whole table, so the order of the checks matters where a table
    // breaks two rules. In OutOfOrder the row 20 to 30 also overlaps 1 to 40, yet RowsDoNotAscend
    // is expected.
    EXPECT_EQ(findTableFault(c.rows, c.rollSize), c.fault);
}

const RowTarget kSomething = entry("Traps");
const RowTarget kOther = entry("Natural Hazards");

// Neighbouring cases differ by little, to pin one rule each. Rows 1 to 40 and 41 to 100 are sound;
// starting the second at 42 leaves 41 unheld, and at 40 makes an overlap. A row from 90 to 89
// holds no roll and must be marked so, while the same mark on 90 to 95 is untrue. A Shadowed row
// 19 to 25 is sound behind 1 to 25, but behind 1 to 20 its rolls 21 to 25 stick out.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableCheck,
    ::testing::Values(
        FaultCase{"Sound", {{1, 40, kSomething}, {41, 100, kOther}}, 100, TableFault::None},
        FaultCase{"SoundWithAGap",
                  {{1, 40, kSomething}, nothing(41, 50), {51, 100, kOther}},
                  100,
                  TableFault::None},
        FaultCase{
            "SoundAboveItsRoll",
            {{1, 45, kSomething}, nothing(46, 65, RowMark::AboveRoll), {66, 80, kOther, RowMark::AboveRoll}},
            60,
            TableFault::None},
        FaultCase{"SoundShadowed",
                  {{1, 25, kSomething}, {19, 25, kOther, RowMark::Shadowed}, {26, 100, kOther}},
                  100,
                  TableFault::None},
        FaultCase{"SoundHoldingNoRoll",
                  {{1, 89, kSomething}, {90, 89, kOther, RowMark::HoldsNoRoll}, {90, 100, kOther}},
                  100,
                  TableFault::None},
        FaultCase{"NoRows", {}, 100, TableFault::NoRows},
        FaultCase{"OutOfOrder",
                  {{1, 40, kSomething}, {41, 100, kOther}, {20, 30, kOther}},
                  100,
                  TableFault::RowsDoNotAscend},
        FaultCase{"Overlapping", {{1, 40, kSomething}, {40, 100, kOther}}, 100, TableFault::RowsOverlap},
        FaultCase{
            "GapInTheMiddle", {{1, 40, kSomething}, {42, 100, kOther}}, 100, TableFault::RollsHeldByNoRow},
        FaultCase{"GapAtTheStart", {{2, 100, kSomething}}, 100, TableFault::RollsHeldByNoRow},
        FaultCase{"ShortOfTheRoll", {{1, 99, kSomething}}, 100, TableFault::RollsHeldByNoRow},
        FaultCase{"AboveTheRollUnmarked",
                  {{1, 60, kSomething}, {61, 80, kOther}},
                  60,
                  TableFault::RowAboveRollUnmarked},
        FaultCase{"StraddlingTheRollUnmarked",
                  {{1, 50, kSomething}, {51, 70, kOther}},
                  60,
                  TableFault::RowAboveRollUnmarked},
        FaultCase{"AboveRollMarkWithinTheRoll",
                  {{1, 50, kSomething}, {51, 60, kOther, RowMark::AboveRoll}},
                  60,
                  TableFault::MarkUntrue},
        FaultCase{"HoldingNoRollUnmarked",
                  {{1, 89, kSomething}, {90, 89, kOther}, {90, 100, kOther}},
                  100,
                  TableFault::RowHoldingNoRollUnmarked},
        FaultCase{"HoldsNoRollMarkOnARealRange",
                  {{1, 89, kSomething}, {90, 95, kOther, RowMark::HoldsNoRoll}, {90, 100, kOther}},
                  100,
                  TableFault::MarkUntrue},
        FaultCase{"ShadowedReachingPastItsShadow",
                  {{1, 20, kSomething}, {19, 25, kOther, RowMark::Shadowed}, {21, 100, kOther}},
                  100,
                  TableFault::MarkUntrue},
        FaultCase{"ShadowedOutOfOrder",
                  {{1, 25, kSomething}, {26, 100, kOther}, {19, 25, kOther, RowMark::Shadowed}},
                  100,
                  TableFault::RowsDoNotAscend}),
    byName<FaultCase>);

}  // namespace
