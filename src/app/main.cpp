#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.hpp"
#include "app/program.hpp"
#include "console/colour_choice.hpp"
#include "console/platform.hpp"
#include "console/random_source.hpp"
#include "screens/sheets.hpp"

namespace {

// The help or the version on standard output; 1 when it cannot be written.
int answer(const std::string& text)
{
    if (!writeText(TextStream::Output, text) || std::fflush(stdout) != 0) {
        return reportFailure("the standard output cannot be written");
    }
    return 0;
}

int refuse(std::string_view refusal)
{
    static_cast<void>(writeText(TextStream::Error, refusalText(refusal)));
    return 2;
}

// The seed given on the command line, or else one taken from the clock.
std::uint64_t seedFor(const CommandLine& line)
{
    return line.seed ? *line.seed : seedFromClock();
}

// A sheet of roll or list on standard output, piece by piece as it is made:
// 0 once it is all written, 2 with one line on standard error when the
// line names what is not there (nothing is written then), 1 when standard
// output cannot be written.
template <typename Write>
int printSheet(Write write)
{
    bool written = true;
    const SheetOut out = [&written](std::string_view piece) {
        written = written && writeText(TextStream::Output, piece);
    };
    const std::string refusal = write(out);
    if (!refusal.empty()) {
        return refuse(refusal);
    }
    if (!written || std::fflush(stdout) != 0) {
        return reportFailure("the standard output cannot be written");
    }
    return 0;
}

int roll(const CommandLine& line)
{
    const RollRequest request{.region = *line.region,
                              .subArea = line.subArea,
                              .stretches = line.stretches,
                              .seed = seedFor(line),
                              .json = line.json,
                              .colours = !line.json && coloursWanted() && standardOutputTakesColours()};
    return printSheet([&](const SheetOut& out) { return writeRollSheet(request, out); });
}

}  // namespace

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
    switch (line.action) {
    case CommandLine::Action::Help:
        return answer(usageText());
    case CommandLine::Action::Version:
        return answer(versionText());
    case CommandLine::Action::Refuse:
        return refuse(line.refusal);
    case CommandLine::Action::Roll:
        return roll(line);
    case CommandLine::Action::List:
        return printSheet(
            [&](const SheetOut& out) { return writeCatalogueList(line.region, line.json, out); });
    case CommandLine::Action::Run:
        break;
    }
    // The program on the platform's display.
    Xoshiro256Random random(seedFor(line));
    return runOnDisplay(random);
}
