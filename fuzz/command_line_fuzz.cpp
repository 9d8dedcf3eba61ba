// Arbitrary arguments through the command line: the parser, name lookup and
// every sheet in every format. Whatever the arguments, nothing crashes or
// hangs, and a refusal is one line with no control byte in it, so that
// nothing typed can reach the terminal as one.
//
// Input layout: the arguments, each ended by a NUL byte (the last one by
// the input's end). Each leg of a journey is cut to a few stretches, so that
// the fuzzer spends its time on the words, not on rolling.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.hpp"
#include "cli/messages.hpp"
#include "cli/sheets.hpp"

namespace {

constexpr std::size_t kMaxInput = 4096;
constexpr std::size_t kMaxArguments = 64;
constexpr long kMostStretchesTried = 3;
constexpr std::size_t kLongestRefusal = 1000;
constexpr std::uint64_t kSeed = 7;

void require(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

// One line: ends in its only newline, holds no other control byte, short.
void requireOneLine(std::string_view why)
{
    const std::string line = messageLine(why);
    require(line.size() <= kLongestRefusal);
    require(line.find('\n') == line.size() - 1);
    for (const char c : line.substr(0, line.size() - 1)) {
        const auto byte = static_cast<unsigned char>(c);
        require(byte >= 0x20U && byte != 0x7FU);
    }
}

void rollEveryFormat(CommandLine line)
{
    for (LegRequest& leg : line.legs) {
        leg.stretches = std::min(leg.stretches, kMostStretchesTried);
    }
    for (const SheetFormat format :
         {SheetFormat::Text, SheetFormat::Compact, SheetFormat::Markdown, SheetFormat::Json}) {
        std::string sheet;
        const RollRequest request{.legs = line.legs,
                                  .seed = kSeed,
                                  .format = format,
                                  .everyStretchAnEncounter = line.everyStretchAnEncounter};
        const std::string why = writeRollSheet(request, [&](std::string_view piece) { sheet += piece; });
        if (!why.empty()) {
            requireOneLine(why);
            require(sheet.empty());
        }
    }
}

void list(const CommandLine& line)
{
    std::string sheet;
    const std::string why =
        writeCatalogueList({.region = line.region, .subArea = line.subArea, .format = line.format},
                           [&](std::string_view piece) { sheet += piece; });
    if (!why.empty()) {
        requireOneLine(why);
        require(sheet.empty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > kMaxInput) {
        return 0;
    }
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> words;
    for (std::size_t start = 0; start <= input.size() && words.size() < kMaxArguments;) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        words.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    std::vector<const char*> arguments;
    arguments.reserve(words.size());
    for (const std::string& word : words) {
        arguments.push_back(word.c_str());
    }
    const CommandLine line = parseCommandLine(arguments);
    switch (line.action) {
    case CommandLine::Action::Refuse:
        require(!line.refusal.empty());
        requireOneLine(line.refusal);
        break;
    case CommandLine::Action::Roll:
        require(!line.legs.empty());
        rollEveryFormat(line);
        break;
    case CommandLine::Action::List:
        list(line);
        break;
    default:
        require(line.refusal.empty());
        break;
    }
    return 0;
}
