#include "app/program.hpp"

#include <exception>
#include <string>

#include "cli/messages.hpp"
#include "console/console.hpp"
#include "console/platform.hpp"
#include "screens/closing_key.hpp"
#include "screens/main_menu.hpp"

int runProgram(Console& console, RandomSource& random)
{
    console.setForeground(Colour::LightGrey);
    runMainMenu(console, random);
    return 0;
}

int runProgram(Console& console, RandomSource& random, const Catalogue& catalogue)
{
    console.setForeground(Colour::LightGrey);
    runMainMenu(console, random, catalogue);
    return 0;
}

int runOnDisplay(RandomSource& random, const Catalogue& catalogue)
{
    int status = 1;
    std::string failure;  // a copy: the exception is gone once it is caught
    try {
        const auto display = openDisplay();
        try {
            Console console(*display);
            status = runProgram(console, random, catalogue);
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
        return reportFailure(failure);
    }
    return status;
}
