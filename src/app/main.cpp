#include <cstdio>
#include <span>
#include <string>

#include "app/command_line.hpp"
#include "app/program.hpp"
#include "console/random_source.hpp"

namespace {

// The help or the version on standard output; 1 when it cannot be written.
int answer(const std::string& text)
{
    if (std::fputs(text.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
        return reportFailure("the standard output cannot be written");
    }
    return 0;
}

// The program with its random source seeded from the clock.
int run()
{
    Xoshiro256Random random;
    random.seedFromClock();
    return runOnDisplay(random);
}

}  // namespace

// Exit status: 0 after the exit screen, or after --help or --version; 2 for
// an argument not understood; 1 when the keys run out (end of input), the
// output closes, the terminal cannot show the screen, or anything else stops
// the program. A way out that the platform itself signals (a signal on POSIX,
// a console control event on Windows) ends with the status that platform
// gives it, after the display has restored the terminal.
int main(int argc, char** argv)
{
    const std::span<const char* const> arguments(argv + (argc > 0 ? 1 : 0),
                                                 static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
    const CommandLine line = parseCommandLine(arguments);
    switch (line.action) {
    case CommandLine::Action::Help:
        return answer(usageText());
    case CommandLine::Action::Version:
        return answer(versionText());
    case CommandLine::Action::Refuse:
        static_cast<void>(std::fputs(refusalText(line.notUnderstood).c_str(), stderr));
        return 2;
    case CommandLine::Action::Run:
        break;
    }
    return run();
}
