#include <cstdio>
#include <unistd.h>

#include "app/program.hpp"
#include "console/console.hpp"
#include "console/random_source.hpp"
#include "console/terminal.hpp"

int main()
{
    int status = 1;
    const char* failure = nullptr;
    {
        Terminal terminal(STDIN_FILENO, STDOUT_FILENO);
        try {
            Console console(terminal);
            Xoshiro256Random random;
            random.seedFromClock();
            status = runProgram(console, random);
        } catch (const std::exception& error) {
            terminal.moveBelowScreen();
            failure = error.what();
        }
    }
    if (failure != nullptr) {
        std::fprintf(stderr, "encounters: %s\n", failure);
    }
    return status;
}
