#include "screens/closing_key.hpp"

#include <string>
#include <string_view>

#include "console/console.hpp"
#include "text/utf8.hpp"

namespace {

// Row 23 holds the cursor the exit screen leaves; row 25 stays blank on
// every screen, for a window of 24 rows.
constexpr int kPromptRow = 24;
constexpr std::string_view kPrompt = "Press any key to close this window.";

}  // namespace

void awaitClosingKey(Console& console)
{
    const Screen& screen = console.screen();
    const int column = screen.cursorColumn();
    const int row = screen.cursorRow();
    const Colour foreground = screen.foreground();
    const Colour background = screen.background();
    const Cell blank = screen.at(1, kPromptRow);

    console.moveCursor(1, kPromptRow);
    console.setForeground(Colour::LightGrey);
    console.writeText(kPrompt);
    console.moveCursor(column, row);
    try {
        static_cast<void>(console.readKey());
        // Blanks in the colours the row had: the screen as the exit screen left it.
        console.moveCursor(1, kPromptRow);
        console.setForeground(blank.foreground);
        console.setBackground(blank.background);
        console.writeText(std::string(cellCount(kPrompt), ' '));
        console.setForeground(foreground);
        console.setBackground(background);
        console.moveCursor(column, row);
        console.flush();
    } catch (const InputEnded&) {
        // Nothing more can be read: the program ends as after a key.
    } catch (const OutputClosed&) {
        // The window is gone already.
    }
}
