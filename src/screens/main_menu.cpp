#include "screens/main_menu.hpp"

#include "console/console.hpp"
#include "content/catalogue/catalogue.hpp"
#include "screens/command_bar.hpp"
#include "screens/exit_screen.hpp"
#include "screens/region_menu.hpp"

void runMainMenu(Console& console, RandomSource& random)
{
    runMainMenu(console, random, Catalogue::builtIn());
}

void runMainMenu(Console& console, RandomSource& random, const Catalogue& catalogue)
{
    for (;;) {
        showMenuBar(console);
        console.writeText("Choose area, please:");
        console.endLine();
        console.endLine();
        console.setForeground(Colour::Blue);
        for (const Region& region : catalogue.regions()) {
            writeMenuChoice(console, region.key, region.mainMenuLabel);
            console.endLine();
        }
        console.setForeground(Colour::LightGrey);

        const Key key = console.readKey();
        if (key == U'0') {
            showExitScreen(console);
            return;
        }
        if (key < 0x80U) {
            if (const Region* region = catalogue.findRegion(static_cast<char>(key))) {
                runRegionMenu(console, random, *region, catalogue);
                return;
            }
        }
    }
}
