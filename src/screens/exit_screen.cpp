/*
 * Draws the closing screen from a table of coloured lines, then places two last lines below it at
 * a fixed row. The colour set by the last table line carries over into the first of those two.
 */
#include "screens/exit_screen.hpp"

#include <string_view>

#include "console/console.hpp"

namespace {

// An empty text still ends its line, so it gives a blank row.
struct ExitLine {
    Colour colour;
    std::string_view text;
};

// Rows 1 to 18, top to bottom.
constexpr ExitLine kExitLines[] = {
    {Colour::White, "Thanks to the Quillmoor Guild for the rules system this aid serves."},
    {Colour::White, "This program uses no text, table or other material of that guild:"},
    {Colour::White, "every word and number in it was written for this program alone."},
    {Colour::White, ""},
    {Colour::Blue, "Greets go to:"},
    {Colour::Blue, ""},
    {Colour::Blue, "Brannoc the Grey, Old Hollis, Wren and Tamsin of the Thursday table,"},
    {Colour::Blue, "the Lanternfold Larp Circle and everyone at the Ferrybridge Moot."},
    {Colour::Blue, ""},
    {Colour::Blue, "Long life Larp-People!"},
    {Colour::Blue, ""},
    {Colour::Red, "Few groans to go:"},
    {Colour::Red, ""},
    {Colour::Red, "Murkwell Systems, whose word processor ate three nights of notes,"},
    {Colour::Red, "and Glimmerbyte Pro, which crashed every time the dice ran hot."},
    {Colour::Red, "And All Fake-users which I have met"},
    {Colour::Red, ""},
    {Colour::Green, ""},
};

constexpr std::string_view kSignOff = "Rolled and written by Greyquill of the Tinderbox board.";
constexpr std::string_view kClosingRemark = "May your party always see them before they see you!";

}  // namespace

void showExitScreen(Console& console)
{
    console.clearScreen();
    for (const auto& [colour, text] : kExitLines) {
        console.setForeground(colour);
        console.writeText(text);
        console.endLine();
    }
    // The 18 table lines leave the cursor on row 19, so this jump keeps rows 19 and 20 empty. The
    // sign-off comes out green because the last table line, though blank, sets that colour.
    console.moveCursor(1, 21);
    console.writeText(kSignOff);
    console.endLine();
    console.setForeground(Colour::Blue);
    console.writeText(kClosingRemark);
    console.endLine();
    // The menus return straight after this screen, so whatever the console still holds has to go
    // out here.
    console.flush();
}
