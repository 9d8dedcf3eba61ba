#include <string>
#include <vector>

#include "app/program.hpp"
#include "cli/answer.hpp"
#include "cli/command_line.hpp"
#include "cli/tables.hpp"
#include "console/platform.hpp"
#include "console/random_source.hpp"

// Exit status: 0 after the exit screen, after --help or --version, or once
// roll or list has printed its sheet; 2 for an argument not understood or a
// region or sub-area not found; 1 when the keys run out (end of input), the
// output closes, the terminal cannot show the screen, or anything else stops
// the program. A way out that the platform itself signals (a signal on POSIX,
// a console control event on Windows) ends with the status that platform
// gives it, after the display has restored the terminal.
int main(int argc, char** argv)
{
    // In UTF-8, as typed, on every platform.
    const std::vector<std::string> words = programArguments(argc, argv);
    std::vector<const char*> arguments;
    arguments.reserve(words.size());
    for (const std::string& word : words) {
        arguments.push_back(word.c_str());
    }
    const CommandLine line = parseCommandLine(arguments);
    if (line.action != CommandLine::Action::Run) {
        return answerCommandLine(line);
    }
    // The tables are loaded before the display opens: a fault in them is
    // told with the terminal untouched.
    const RunCatalogue tables(line);
    if (tables.catalogue() == nullptr) {
        return kTablesRefused;
    }
    // The program on the platform's display.
    Xoshiro256Random random(seedFor(line));
    return runOnDisplay(random, *tables.catalogue());
}
