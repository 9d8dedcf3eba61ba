#include "console/platform.hpp"

#include <windows.h>

#include "console/colour_choice.hpp"
#include "console/windows/windows_console.hpp"

// The console (or pipe, or file) of standard input and output.
std::unique_ptr<PlatformDisplay> openDisplay()
{
    const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    if (output == nullptr || output == INVALID_HANDLE_VALUE) {
        throw OutputClosed{};
    }
    return std::make_unique<WindowsConsole>(::GetStdHandle(STD_INPUT_HANDLE), output, coloursWanted());
}

// A Windows console shows escape sequences only once a program turns on
// their processing, which would change the console's mode for the sheet's
// sake: the sheets go to it as plain text.
bool standardOutputTakesColours()
{
    return false;
}
