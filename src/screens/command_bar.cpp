#include "screens/command_bar.hpp"

#include <string_view>

#include "console/console.hpp"
#include "text/utf8.hpp"

namespace {

// Both bars are 77 characters, so columns 78 to 80 of row 1 stay black.
constexpr std::string_view kMenuBar =
    "Commands: 0 » EXiT                                                           ";
constexpr std::string_view kRerollBar =
    "Commands: 0 » EXiT     l » Reroll                                            ";
static_assert(cellCount(kMenuBar) == 77 && cellCount(kRerollBar) == 77);

void showBar(Console& console, std::string_view bar)
{
    console.clearScreen();
    console.setForeground(Colour::Yellow);
    console.setBackground(Colour::Blue);
    console.writeText(bar);
    console.endLine();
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
