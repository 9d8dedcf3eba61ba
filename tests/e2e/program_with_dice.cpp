// The program as a referee runs it, on the real terminal, but with dice that
// give the results named on its command line, one per draw in order: the
// end-to-end tests use it to bring up a chosen entry. Built for the tests
// only; the program itself takes no such arguments.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

#include "app/program.hpp"
#include "console/console.hpp"
#include "console/open_display.hpp"
#include "replay_dice.hpp"

int main(int argc, char** argv)
{
    std::vector<std::uint32_t> results;
    for (int i = 1; i < argc; ++i) {
        results.push_back(static_cast<std::uint32_t>(std::strtoul(argv[i], nullptr, 10)));
    }
    ReplayDice dice(results);
    try {
        const auto display = openDisplay();
        try {
            Console console(*display);
            return runProgram(console, dice);
        } catch (const std::exception& error) {
            display->moveBelowScreen();
            std::fprintf(stderr, "program_with_dice: %s\n", error.what());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "program_with_dice: %s\n", error.what());
    }
    return 1;
}
