#include "screens/region_menu.hpp"

#include "console/console.hpp"
#include "content/catalogue/catalogue.hpp"
#include "screens/command_bar.hpp"
#include "screens/exit_screen.hpp"
#include "screens/sub_area_flow.hpp"

namespace {

void drawRegionMenu(Console& console, const Region& region)
{
    showMenuBar(console);
    console.writeText(region.title);
    console.writeText(" Choose area more closely, please:");
    console.endLine();
    console.endLine();
    console.setForeground(Colour::Blue);
    for (const MenuLine& line : region.menuLines) {
        switch (line.kind) {
        case MenuLineKind::Item:
        case MenuLineKind::Link:
            writeMenuChoice(console, line.itemKey(), line.itemLabel());
            console.endLine();
            break;
        case MenuLineKind::Heading:
            console.setForeground(Colour::Yellow);
            console.writeText(line.text);
            console.endLine();
            // Text lines set no colour of their own, so blue has to be back in force after a
            // heading.
            console.setForeground(Colour::Blue);
            break;
        case MenuLineKind::Text:
            console.writeText(line.text);
            console.endLine();
            break;
        case MenuLineKind::Blank:
            console.endLine();
            break;
        }
    }
    console.setForeground(Colour::LightGrey);
}

}  // namespace

void runRegionMenu(Console& console, RandomSource& random, const Region& region)
{
    runRegionMenu(console, random, region, Catalogue::builtIn());
}

void runRegionMenu(Console& console, RandomSource& random, const Region& region, const Catalogue& catalogue)
{
    const Region* current = &region;
    for (;;) {
        drawRegionMenu(console, *current);
        const Key key = console.readKey();
        if (key == U'0') {
            showExitScreen(console);
            return;
        }
        const MenuLine* choice = key < 0x80U ? findChoice(*current, static_cast<char>(key)) : nullptr;
        if (choice != nullptr) {
            if (choice->kind == MenuLineKind::Link) {
                current = catalogue.findRegion(choice->opensRegion);
            } else {
                runSubArea(console, random, choice->subArea);
            }
        }
    }
}
