/*
 * Draws the main menu and reads keys until one ends the program or picks a region, whose menu then
 * takes over the console and the random source.
 */
#include "app/program.hpp"
#include "console/command_bar.hpp"
#include "console/console.hpp"
#include "regions/region_catalogue.hpp"
#include "regions/region_menu.hpp"

int runProgram(Console& console, RandomSource& random)
{
    console.setForeground(Colour::LightGrey);
    runMainMenu(console, random);
    return 0;
}

void runMainMenu(Console& console, RandomSource& random)
{
    // A key that matches nothing draws the menu again.
    for (;;) {
        showMenuBar(console);
        console.writeText("Choose area, please:");
        console.endLine();
        console.endLine();
        console.setForeground(Colour::Blue);
        for (const Region& region : kRegions) {
            writeMenuChoice(console, region.key, region.mainMenuLabel);
            console.endLine();
        }
        console.setForeground(Colour::LightGrey);

        const Key key = console.readKey();
        if (key == U'0') {
            showExitScreen(console);
            return;
        }
        // Larger codes must not reach the narrowing cast: U+0163 would be cut to 0x63, the letter
        // c.
        if (key < 0x80U) {
            if (const Region* region = findRegion(static_cast<char>(key))) {
                runRegionMenu(console, random, *region);
                return;
            }
        }
    }
}
