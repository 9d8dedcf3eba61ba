/*
 * Draws the blue command bar at the top of a screen and the single choice lines of the menus below
 * it. Both bars go through one helper that clears the screen first, so a bar has to come before
 * the rest of its screen.
 */
#include "screens/command_bar.hpp"

#include <string_view>

#include "console/console.hpp"
#include "text/utf8.hpp"

namespace {

// Both bars are 77 characters, so columns 78 to 80 of row 1 stay black.
constexpr std::size_t kBarCells = 77;
constexpr std::string_view kMenuBar =
    "Commands: 0 » EXiT                                                           ";
constexpr std::string_view kRerollBar =
    "Commands: 0 » EXiT     l » Reroll                                            ";
// Counted in cells, not bytes: » takes two bytes, so the bars are 78 and 79 bytes long.
static_assert(cellCount(kMenuBar) == kBarCells && cellCount(kRerollBar) == kBarCells);

void showBar(Console& console, std::string_view bar)
{
    console.clearScreen();
    console.setForeground(Colour::Yellow);
    console.setBackground(Colour::Blue);
    console.writeText(bar);
    console.endLine();
    // Only the background is reset; the yellow stays in force for the caller.
    console.setBackground(Colour::Black);
}

}  // namespace

void showMenuBar(Console& console)
{
    showBar(console, kMenuBar);
}

void showRerollBar(Console& console)
{
    showBar(console, kRerollBar);
    console.setForeground(Colour::LightRed);
    console.endLine();
}

void writeMenuChoice(Console& console, char key, std::string_view label)
{
    const char keyText[] = {key, '\0'};
    console.writeText(keyText);
    console.writeText(" » ");
    console.writeText(label);
}
