#include "cli/answer.hpp"

#include <cstdio>
#include <string>

#include "cli/command_line.hpp"
#include "cli/lookup.hpp"
#include "cli/messages.hpp"
#include "cli/sheets.hpp"
#include "cli/tables.hpp"
#include "console/colour_choice.hpp"
#include "console/platform.hpp"
#include "content/catalogue/catalogue.hpp"
#include "content/files/tables_export.hpp"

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

// check: every fault of the files, or what they add and change.
int answerCheck(const CommandLine& line)
{
    const RunCatalogue tables(line);
    if (tables.catalogue() == nullptr) {
        return kTablesRefused;
    }
    std::string text;
    for (const std::string& change : tables.changes()) {
        text += change + '\n';
    }
    if (tables.changes().empty()) {
        text = "the files add and change nothing\n";
    }
    return answer(text);
}

// export: the catalogue, or a region or sub-area of it, as a tables file.
int answerExport(const CommandLine& line)
{
    const RunCatalogue tables(line);
    if (tables.catalogue() == nullptr) {
        return kTablesRefused;
    }
    const Catalogue& catalogue = *tables.catalogue();
    ExportPart part;
    if (line.region) {
        const Lookup<Region> region = findRegionNamed(*line.region, catalogue);
        if (region.found == nullptr) {
            return reportRefusal(region.error);
        }
        part.region = region.found->key;
        if (line.subArea) {
            const Lookup<SubArea> subArea = findSubAreaNamed(*region.found, *line.subArea, catalogue);
            if (subArea.found == nullptr) {
                return reportRefusal(subArea.error);
            }
            part.subArea = subArea.found->key;
        }
    }
    return answer(::exportTables(catalogue.view(), part));
}

int answerSheet(const CommandLine& line)
{
    const RunCatalogue tables(line);
    if (tables.catalogue() == nullptr) {
        return kTablesRefused;
    }
    const bool colours = coloursWanted() && standardOutputTakesColours();
    return printSheet([&](const SheetOut& out) {
        return writeCommandSheet(line, {.catalogue = tables.catalogue(), .sources = tables.sources()},
                                 colours, out);
    });
}

std::uint64_t seedFor(const CommandLine& line)
{
    return line.seed ? *line.seed : seedFromClock();
}

std::string writeCommandSheet(const CommandLine& line, SheetTables tables, bool colours, const SheetOut& out)
{
    if (line.action == CommandLine::Action::List) {
        const ListRequest request{.region = line.region,
                                  .subArea = line.subArea,
                                  .format = line.format,
                                  .catalogue = tables.catalogue};
        return writeCatalogueList(request, out);
    }
    const RollRequest request{.legs = line.legs,
                              .seed = seedFor(line),
                              .format = line.format,
                              .colours = colours && line.format == SheetFormat::Text,
                              .everyStretchAnEncounter = line.everyStretchAnEncounter,
                              .catalogue = tables.catalogue,
                              .tables = tables.sources};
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
