// Every screen a referee can meet leaves row 25 blank, so that a window of
// 80 x 24, the usual default, shows it in full: the main menu, every region
// menu, every sub-area's no-encounter screen, the encounter screen of every
// row of every table (each entry of a secondary roll, the largest number
// appearing) and the exit screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "app/program.hpp"
#include "console/console.hpp"
#include "console/window_fit.hpp"
#include "content/regions/region_catalogue.hpp"
#include "content/secondary_rolls/secondary_roll.hpp"
#include "content/tables/encounter_table.hpp"
#include "screens/exit_screen.hpp"
#include "screens/region_menu.hpp"
#include "screens/sub_area_flow.hpp"
#include "support/catalogue_walk.hpp"
#include "support/scripted.hpp"

namespace {

// Dice whose rolls come from a list, in order, each kept inside its roll;
// the number appearing, drawn after them, is the largest it can be, for the
// longest lines. A roll past the list fails the test.
ScriptedRandom listedRolls(std::vector<std::uint32_t> rolls)
{
    rolls.push_back(std::numeric_limits<std::uint32_t>::max());  // the number appearing, at its highest
    return ScriptedRandom(std::move(rolls), {.clamp = true});
}

// Holds when a window of 80 x 24 shows all of the screen.
testing::AssertionResult fitsIn24Rows(const Screen& screen)
{
    if (lastRowInUse(screen) == 0) {
        return testing::AssertionFailure() << "nothing was shown";
    }
    const WindowFit fit = fitWindow(screen, {80, 24});
    if (fit.showsScreen() && fit.rows == 24) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "row 25 holds \"" << screen.rowText(25) << "\"";
}

// The screen a run waits on for its first key.
template <typename Run>
Screen firstScreen(Run run)
{
    ScriptedRandom none({}, {.clamp = true});
    return screenWaitedOn(none, run);
}

void expectRegionMenusFit(const Region& region)
{
    SCOPED_TRACE(std::string(region.title));
    EXPECT_TRUE(fitsIn24Rows(firstScreen([&](Console& c, RandomSource& r) { runRegionMenu(c, r, region); })));
    for (const MenuLine& line : region.menuLines) {
        if (line.kind == MenuLineKind::Link) {
            expectRegionMenusFit(*findRegion(line.opensRegion));
        }
    }
}

TEST(EveryScreenFits, TheMenusAndTheExitScreen)
{
    EXPECT_TRUE(fitsIn24Rows(firstScreen([](Console& c, RandomSource& r) { runProgram(c, r); })));
    for (const Region& region : kRegions) {
        expectRegionMenusFit(region);
    }
    EXPECT_TRUE(fitsIn24Rows(firstScreen([](Console& c, RandomSource&) { showExitScreen(c); })));
}

TEST(EveryScreenFits, EveryNoEncounterScreen)
{
    for (const NamedSubArea& named : allSubAreas()) {
        EXPECT_TRUE(fitsIn24Rows(firstScreen([&](Console& c, RandomSource&) {
            static_cast<void>(showNoEncounterScreen(c, *named.subArea));
        }))) << named.name;
    }
}

TEST(EveryScreenFits, TheEncounterScreenOfEveryRowAndEveryEntryItLeadsTo)
{
    int screens = 0;
    for (const NamedSubArea& named : allSubAreas()) {
        for (const TableRow& row : named.subArea->table.rows) {
            std::vector<std::vector<std::uint32_t>> rollsOfRow;
            const SecondaryRoll* secondary = row.target.secondaryRoll;
            if (secondary != nullptr && secondary->rollSize != 0) {
                for (const TableRow& picked : secondary->rows) {
                    rollsOfRow.push_back(
                        {static_cast<std::uint32_t>(row.low), static_cast<std::uint32_t>(picked.low)});
                }
            } else {
                rollsOfRow.push_back({static_cast<std::uint32_t>(row.low)});
            }
            for (const auto& rolls : rollsOfRow) {
                ScriptedDisplay display;
                Console console(display);
                auto dice = listedRolls(rolls);
                EXPECT_THROW(showEncounterScreen(console, dice, *named.subArea), InputEnded);
                ++screens;
                EXPECT_TRUE(fitsIn24Rows(display.shown())) << named.name << ", roll " << rolls.front();
            }
        }
    }
    EXPECT_GT(screens, 332) << "every entry at least once";
}

}  // namespace
