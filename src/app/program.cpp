#include "app/program.hpp"

#include <exception>
#include <string>

#include "console/console.hpp"
#include "console/open_display.hpp"
#include "console/program_text.hpp"
#include "screens/closing_key.hpp"
#include "screens/main_menu.hpp"

int runProgram(Console& console, RandomSource& random)
{
    console.setForeground(Colour::LightGrey);
    runMainMenu(console, random);
    return 0;
}

int reportFailure(const char* why)
{
    std::string line = "encounters: ";
    line += why;
    line += '\n';
    static_cast<void>(writeText(TextStream::Error, line));  // nowhere left to report a failure
    return 1;
}

int runOnDisplay(RandomSource& random)
{
    int status = 1;
    std::string failure;  // a copy: the exception is gone once it is caught
    try {
        const auto display = openDisplay();
        try {
            Console console(*display);
            status = runProgram(console, random);
            // A window that would vanish with the program keeps the exit
            // screen up until a key is pressed.
            if (display->windowClosesAtEnd()) {
                awaitClosingKey(console);
            }
        } catch (const std::exception& error) {
            display->moveBelowScreen();
            failure = error.what();
        }
    } catch (const std::exception& error) {
        failure = error.what();  // the display could not be opened
    }
    if (!failure.empty()) {
        return reportFailure(failure.c_str());
    }
    return status;
}
