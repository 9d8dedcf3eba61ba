// The page's Prepare panel asks the program for the sheet of a command line,
// roll or list with its words and options as a terminal takes them, and gets
// the bytes `encounters roll ...` would print on standard output (the text
// without colours): the same parser and the same sheets. Only the browser
// build has it; the page calls it between keys, while the program waits.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/answer.hpp"
#include "cli/command_line.hpp"
#include "cli/messages.hpp"
#include "cli/sheets.hpp"

namespace {

// The page holds a sheet whole in its memory: at most this many stretches.
constexpr long kMostPageStretches = 1000;

std::string& prepared()
{
    static std::string text;
    return text;
}

}  // namespace

extern "C" {

// Makes the sheet of the command line whose count words (after the program's
// name) stand one after another in words, each ended by a NUL. Returns 0 with
// the sheet kept for encountersPreparedText, or 2 with the one line that
// refuses it.
int encountersPrepareSheet(const char* words, int count)
{
    std::vector<const char*> arguments;
    for (int i = 0; i < count; ++i) {
        arguments.push_back(words);
        words += std::string_view(words).size() + 1;
    }
    const CommandLine line = parseCommandLine(std::span<const char* const>(arguments));
    std::string& text = prepared();
    text.clear();
    if (line.action == CommandLine::Action::Refuse) {
        text = messageLine(line.refusal);
        return 2;
    }
    if (line.action != CommandLine::Action::Roll && line.action != CommandLine::Action::List) {
        text = messageLine("the page prepares the sheets of roll and list");
        return 2;
    }
    if (!line.tables.empty() || line.noBuiltIn) {
        text = messageLine("the page prepares the sheets of the built-in tables");
        return 2;
    }
    long stretches = 0;
    for (const LegRequest& leg : line.legs) {
        stretches += leg.stretches;
    }
    if (stretches > kMostPageStretches) {
        text = messageLine("the page rolls at most " + std::to_string(kMostPageStretches) +
                           " stretches at once; encounters roll on a terminal rolls more");
        return 2;
    }
    const std::string refusal =
        writeCommandSheet(line, {}, false, [&text](std::string_view piece) { text += piece; });
    if (!refusal.empty()) {
        text = messageLine(refusal);
        return 2;
    }
    return 0;
}

const char* encountersPreparedText()
{
    return prepared().data();
}

std::size_t encountersPreparedSize()
{
    return prepared().size();
}

}  // extern "C"
