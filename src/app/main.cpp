#include <cstdio>
#include <exception>
#include <string>

#include "app/program.hpp"
#include "console/console.hpp"
#include "console/open_display.hpp"
#include "console/random_source.hpp"

namespace {

int fail(const char* why)
{
    std::fprintf(stderr, "encounters: %s\n", why);
    return 1;
}

}  // namespace

// Exit status: 0 after the exit screen; 1 when the keys run out (end of
// input), the output closes, or anything else stops the program; a signal
// that ends it (SIGHUP, SIGINT, SIGQUIT, SIGTERM) is raised again after the
// terminal is restored, so a shell sees 128 + its number.
int main()
{
    int status = 1;
    std::string failure;  // a copy: the exception is gone once it is caught
    try {
        const auto display = openDisplay();
        try {
            Console console(*display);
            Xoshiro256Random random;
            random.seedFromClock();
            status = runProgram(console, random);
        } catch (const std::exception& error) {
            display->moveBelowScreen();
            failure = error.what();
        }
    } catch (const std::exception& error) {
        failure = error.what();  // the display could not be opened
    }
    if (!failure.empty()) {
        return fail(failure.c_str());
    }
    return status;
}
