#include "cli/answer.hpp"

#include <cstdio>
#include <string>

#include "cli/command_line.hpp"
#include "cli/messages.hpp"
#include "cli/sheets.hpp"
#include "console/colour_choice.hpp"
#include "console/platform.hpp"

namespace {

constexpr std::string_view kOutputFailed = "the standard output cannot be written";

int answer(const std::string& text)
{
    if (!writeText(TextStream::Output, text) || std::fflush(stdout) != 0) {
        return reportFailure(kOutputFailed);
    }
    return 0;
}

template <typename Write>
int printSheet(Write write)
{
    bool written = true;
    const SheetOut out = [&written](std::string_view piece) {
        written = written && writeText(TextStream::Output, piece);
    };
    const std::string refusal = write(out);
    if (!refusal.empty()) {
        return reportRefusal(refusal);
    }
    if (!written || std::fflush(stdout) != 0) {
        return reportFailure(kOutputFailed);
    }
    return 0;
}

}  // namespace

int answerSheet(const CommandLine& line)
{
    const bool colours = coloursWanted() && standardOutputTakesColours();
    return printSheet([&](const SheetOut& out) { return writeCommandSheet(line, colours, out); });
}

std::uint64_t seedFor(const CommandLine& line)
{
    return line.seed ? *line.seed : seedFromClock();
}

std::string writeCommandSheet(const CommandLine& line, bool colours, const SheetOut& out)
{
    if (line.action == CommandLine::Action::List) {
        const ListRequest request{.region = line.region, .subArea = line.subArea, .format = line.format};
        return writeCatalogueList(request, out);
    }
    const RollRequest request{.legs = line.legs,
                              .seed = seedFor(line),
                              .format = line.format,
                              .colours = colours && line.format == SheetFormat::Text,
                              .everyStretchAnEncounter = line.everyStretchAnEncounter};
    return writeRollSheet(request, out);
}

int answerCommandLine(const CommandLine& line)
{
    switch (line.action) {
    case CommandLine::Action::Help:
        return answer(usageText());
    case CommandLine::Action::Version:
        return answer(versionText());
    case CommandLine::Action::Refuse:
        return reportRefusal(line.refusal);
    default:
        break;
    }
    if (line.command != nullptr && line.command->answer != nullptr) {
        return line.command->answer(line);
    }
    return reportFailure("nothing to answer");  // the program alone runs on its screens, not here
}
