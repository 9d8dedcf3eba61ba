/*
 * Builds the screens that the end-to-end tests expect by running the program's own screen code
 * without a terminal, and tells from a captured pane which kind of screen is up. The menus are
 * taken at the point where the code waits for a key, as a real terminal would show them.
 */
#include "expected_screens.hpp"

#include <gtest/gtest.h>

#include "app/program.hpp"
#include "console/console.hpp"
#include "console/random_source.hpp"
#include "content/regions/region_catalogue.hpp"
#include "screens/exit_screen.hpp"
#include "screens/region_menu.hpp"
#include "support/scripted.hpp"
#include "tmux_session.hpp"

namespace {

// The screen a run waits on for its first key.
template <typename Run>
Screen firstScreenOf(Run run)
{
    Xoshiro256Random random;
    return screenWaitedOn(random, run);
}

}  // namespace

Screen mainMenuScreen()
{
    return firstScreenOf([](Console& console, RandomSource& random) { runProgram(console, random); });
}

Screen regionMenuScreen(char regionKey)
{
    // The result of findRegion is dereferenced at once, so regionKey must belong to a known
    // region.
    return firstScreenOf([regionKey](Console& console, RandomSource& random) {
        runRegionMenu(console, random, *findRegion(regionKey));
    });
}

Screen seededScreenAfter(std::uint64_t seed, std::u32string_view keys)
{
    Xoshiro256Random random(seed);
    return screenWaitedOn(
        random, [](Console& console, RandomSource& dice) { runProgram(console, dice); }, keys);
}

Screen exitScreen()
{
    ScriptedDisplay display;
    Console console(display);
    showExitScreen(console);
    return console.screen();
}

bool isRerollScreen(const Pane& pane)
{
    return pane.rowText(1) == kRerollBar;
}

bool isEncounterScreen(const Pane& pane)
{
    // While the tone sounds, the bar is up but the message is not yet there; the LightRed check
    // keeps that moment from passing as an encounter.
    return isRerollScreen(pane) && pane.rowText(5) != kNoEncounterMessage &&
           pane.at(1, 3).foreground == static_cast<int>(Colour::LightRed);
}

void openEncounterScreen(const TmuxSession& tmux, const std::string& subArea)
{
    tmux.sendKeys({subArea});
    bool noEncounter = false;
    // Each poll sets noEncounter afresh, so afterwards it tells which screen ended the wait.
    ASSERT_TRUE(eventually([&] {
        const Pane pane = tmux.capture();
        noEncounter = isRerollScreen(pane) && pane.rowText(5) == kNoEncounterMessage;
        return noEncounter || isEncounterScreen(pane);
    })) << tmux.capture().text();
    if (noEncounter) {
        tmux.sendKeys({"l"});
        ASSERT_TRUE(eventually([&] { return isEncounterScreen(tmux.capture()); })) << tmux.capture().text();
    }
}
