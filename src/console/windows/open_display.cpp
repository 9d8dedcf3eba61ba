#include "console/open_display.hpp"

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
