// The built program in windows smaller than its 80 x 25 screen: a window of
// 80 x 24, the usual default, shows every screen in full; resizes to it and
// back keep the screen; a window too small for the screen shows the notice,
// and no key acts while it is up.
//
// Chosen entries are brought up by dice given on the command line of a build
// of the program made for the tests (program_with_dice.cpp).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "app/program.hpp"
#include "console/console.hpp"
#include "content/entries/encounter_entry.hpp"
#include "content/regions/region_catalogue.hpp"
#include "content/secondary_rolls/secondary_roll.hpp"
#include "content/tables/encounter_table.hpp"
#include "expected_screens.hpp"
#include "processes.hpp"
#include "support/case_names.hpp"
#include "support/scripted.hpp"
#include "tmux_session.hpp"

namespace {

const std::string kProgramWithDice = ENCOUNTERS_PROGRAM_WITH_DICE;
const std::string kProgram = ENCOUNTERS_PROGRAM;
constexpr std::uint32_t kNoEncounter = 100;  // above every sub-area's chance

// The keys and draws that bring up an entry: its region and sub-area keys,
// then the draws of the table roll, the secondary roll if there is one and
// the number appearing (the largest, for the longest line).
struct Route {
    char region = 0;
    char subArea = 0;
    std::vector<std::uint32_t> draws;  // after the encounter check
};

// The entry a table row leads to with the given key, and the draws that
// reach it after the encounter check; nullptr when the row leads elsewhere.
const EncounterEntry* entryOfRow(const TableRow& row, std::string_view entryKey,
                                 std::vector<std::uint32_t>& draws)
{
    draws = {static_cast<std::uint32_t>(row.low)};
    const EncounterEntry* entry = row.target.entry;
    if (const SecondaryRoll* secondary = row.target.secondaryRoll) {
        for (const TableRow& picked : secondary->rows) {
            if (picked.target.entry->key == entryKey) {
                entry = picked.target.entry;
                if (secondary->rollSize != 0) {
                    draws.push_back(static_cast<std::uint32_t>(picked.low));
                }
            }
        }
    }
    if (entry == nullptr || entry->key != entryKey) {
        return nullptr;
    }
    if (entry->showsNumber()) {
        draws.push_back(static_cast<std::uint32_t>(entry->countMax));
    }
    return entry;
}

Route routeTo(std::string_view entryKey)
{
    std::vector<std::uint32_t> draws;
    for (const Region& region : kRegions) {
        for (const MenuLine& line : region.menuLines) {
            if (line.kind != MenuLineKind::Item) {
                continue;
            }
            for (const TableRow& row : line.subArea.table.rows) {
                if (entryOfRow(row, entryKey, draws) != nullptr) {
                    return {region.key, line.subArea.key, draws};
                }
            }
        }
    }
    throw std::out_of_range("no sub-area of a main-menu region leads to the entry");
}

// The screen the program waits on after the given keys, with the same dice:
// drawn by the program's own code into the screen model.
Screen screenAfter(std::u32string_view keys, std::vector<std::uint32_t> draws)
{
    auto dice = replayDice(std::move(draws));
    return screenWaitedOn(
        dice, [](Console& console, RandomSource& random) { runProgram(console, random); },
        std::u32string(keys));
}

// The dice for one visit: the check missed, then l shows the entry anyway.
std::vector<std::uint32_t> missThenEntry(const Route& route)
{
    std::vector<std::uint32_t> draws{kNoEncounter};
    draws.insert(draws.end(), route.draws.begin(), route.draws.end());
    return draws;
}

// The program in single quotes for the pane's shell, with its arguments.
std::string paneCommand(const std::string& program, const std::vector<std::uint32_t>& draws = {})
{
    std::string command;
    command += '\'';
    command += program;
    command += '\'';
    for (const std::uint32_t draw : draws) {
        command += ' ';
        command += std::to_string(draw);
    }
    // The pane stays once the program has ended, showing what it left.
    command += "; exec sleep 600";
    return command;
}

// The cursor as tmux shows it, counted from 1.
std::string cursorOf(const TmuxSession& tmux)
{
    const std::string at = tmux.display("#{cursor_x},#{cursor_y}");
    const auto comma = at.find(',');
    return std::to_string(std::stoi(at.substr(0, comma)) + 1) + "," +
           std::to_string(std::stoi(at.substr(comma + 1)) + 1);
}

std::string cursorIn24Rows(const Screen& screen)
{
    return std::to_string(screen.cursorColumn()) + "," + std::to_string(std::min(screen.cursorRow(), 24));
}

struct EntryCase {
    const char* name;
    const char* entryKey;
};

void PrintTo(const EntryCase& c, std::ostream* out)
{
    *out << c.name;
}

class InAWindowOf80By24 : public ::testing::TestWithParam<EntryCase> {};

// A whole visit in a window of 80 x 24: every screen on the way shows in full
// (all the rows it uses, in their colours) with the cursor inside the window,
// and the entries that fill the screen show down to their last line.
TEST_P(InAWindowOf80By24, EveryScreenOnTheWayShowsInFull)
{
    const Route route = routeTo(GetParam().entryKey);
    const std::vector<std::uint32_t> draws = missThenEntry(route);
    const TempDir dir;
    const TmuxSession tmux(80, 24, paneCommand(kProgramWithDice, draws), dir.path());
    const std::u32string region(1, static_cast<char32_t>(route.region));
    const std::u32string subArea(1, static_cast<char32_t>(route.subArea));
    struct Step {
        const char* what;
        std::string key;  // typed before the screen is checked
        std::u32string keysSoFar;
    };
    const Step steps[] = {
        {"main menu", "", U""},
        {"region menu", std::string(1, route.region), region},
        {"no-encounter screen", std::string(1, route.subArea), region + subArea},
        {"encounter screen", "l", region + subArea + U"l"},
        {"region menu again", "x", region + subArea + U"lx"},
    };
    const Screen entryScreen = screenAfter(steps[3].keysSoFar, draws);
    bool named = false;
    for (int row = 1; row <= Screen::kRows; ++row) {
        named = named || entryScreen.rowText(row).find(GetParam().entryKey) != std::string::npos;
    }
    ASSERT_TRUE(named) << "the dice do not bring up " << GetParam().entryKey;
    ASSERT_EQ(entryScreen.cursorRow(), 25) << "an entry that ends with the cursor on row 25";
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (!step.key.empty()) {
            tmux.sendKeys({step.key});
        }
        const Screen expected = screenAfter(step.keysSoFar, draws);
        ASSERT_EQ(expected.rowText(25).find_first_not_of(' '), std::string::npos) << "row 25 holds text";
        ASSERT_TRUE(tmux.waitUntilShows(expected, 1, 24));
        EXPECT_EQ(cursorOf(tmux), cursorIn24Rows(expected));
        EXPECT_EQ(tmux.capture().oddities(), "");
    }
    tmux.sendKeys({"0"});
    const Screen exit = exitScreen();
    EXPECT_TRUE(tmux.waitUntilShows(exit, 1, 24)) << "the exit screen";
    EXPECT_EQ(cursorOf(tmux), cursorIn24Rows(exit));
}

INSTANTIATE_TEST_SUITE_P(LongestEntries, InAWindowOf80By24,
                         ::testing::Values(EntryCase{"Lesina", "Lesina"},
                                           EntryCase{"AnyWraiths", "any, Wraiths"}),
                         byName<EntryCase>);

// From 80 x 25 to 80 x 24 and back, on each kind of screen: the screen shows
// in full all along and takes keys again after.
TEST(Resize, To80By24AndBackKeepsEveryKindOfScreen)
{
    const Route route = routeTo("Lesina");
    const std::vector<std::uint32_t> draws = missThenEntry(route);
    const TempDir dir;
    const TmuxSession tmux(80, 25, paneCommand(kProgramWithDice, draws), dir.path());
    const std::u32string region(1, static_cast<char32_t>(route.region));
    const std::u32string subArea(1, static_cast<char32_t>(route.subArea));
    const std::pair<std::string, std::u32string> steps[] = {
        {"", U""},
        {std::string(1, route.region), region},
        {std::string(1, route.subArea), region + subArea},
        {"l", region + subArea + U"l"},
    };
    for (const auto& [key, keysSoFar] : steps) {
        SCOPED_TRACE("after keys " + std::string(keysSoFar.begin(), keysSoFar.end()));
        if (!key.empty()) {
            tmux.sendKeys({key});
        }
        const Screen expected = screenAfter(keysSoFar, draws);
        ASSERT_TRUE(tmux.waitUntilShows(expected));
        tmux.resize(80, 24);
        EXPECT_TRUE(eventually([&] { return tmux.display("#{pane_height}") == "24"; }));
        EXPECT_TRUE(tmux.waitUntilShows(expected, 1, 24));
        EXPECT_TRUE(eventually([&] { return cursorOf(tmux) == cursorIn24Rows(expected); }));
        tmux.resize(80, 25);
        EXPECT_TRUE(eventually([&] { return tmux.display("#{pane_height}") == "25"; }));
        EXPECT_TRUE(tmux.waitUntilShows(expected));
        EXPECT_EQ(cursorOf(tmux),
                  std::to_string(expected.cursorColumn()) + "," + std::to_string(expected.cursorRow()));
    }
    tmux.sendKeys({"x"});
    EXPECT_TRUE(tmux.waitUntilShows(screenAfter(region + subArea + U"lx", draws))) << "keys act again";
}

// In a window of 60 x 20 the notice is up: 0, c and a sub-area key do
// nothing, and at 80 x 25 the main menu comes back as it was and takes keys.
TEST(SmallWindow, NoKeyActsWhileTheNoticeIsUp)
{
    const TempDir dir;
    const TmuxSession tmux(60, 20, paneCommand(kProgram), dir.path());
    ASSERT_TRUE(tmux.waitUntilText(
        {"This program needs 80 x 24.", "The window is 60 x 20.", "Until then keys do nothing"}));
    for (const char* key : {"c", "b", "0"}) {
        tmux.sendKeys({key});
    }
    // Long enough for the keys to be read (and, were they acted on, for the
    // region menu, the tone or the exit to happen).
    std::this_thread::sleep_for(500ms);
    EXPECT_NE(tmux.capture().text().find("The window is 60 x 20."), std::string::npos);
    tmux.resize(80, 25);
    EXPECT_TRUE(tmux.waitUntilShows(mainMenuScreen())) << "the main menu, not Mirkwood or the exit screen";
    tmux.sendKeys({"c"});
    EXPECT_TRUE(tmux.waitUntilShows(regionMenuScreen('c'))) << "keys act once the screen is shown";
}

// A window too small even for the notice keeps its first lines, the size
// needed first, each cut to the window's width.
TEST(SmallWindow, ATinyWindowKeepsTheNoticesFirstLines)
{
    const TempDir dir;
    const TmuxSession tmux(20, 4, paneCommand(kProgram), dir.path());
    ASSERT_TRUE(tmux.waitUntilText({"Needs 80 x 24"}));
    const Pane pane = tmux.capture();
    EXPECT_EQ(pane.rowText(1), "Needs 80 x 24");
    EXPECT_EQ(pane.rowText(2), "Window 20 x 4");
    EXPECT_EQ(pane.rowText(3), "60 columns wider and");
    EXPECT_EQ(pane.rowText(4), "Back when it fits.");
}

}  // namespace
