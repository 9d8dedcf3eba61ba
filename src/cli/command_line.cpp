#include "cli/command_line.hpp"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>

#include "cli/answer.hpp"
#include "cli/messages.hpp"
#include "cli/version.hpp"
#include "text/decimal.hpp"
#include "text/fixed_text.hpp"

namespace {

constexpr std::uint64_t kMostSeed = std::numeric_limits<std::uint64_t>::max();

// The usage's lines are at most this wide.
constexpr std::size_t kUsageWidth = 80;

// A whole number of decimal digits alone, up to most; nothing otherwise.
std::optional<std::uint64_t> wholeNumber(std::string_view text, std::uint64_t most)
{
    if (text.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (value > (most - digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    return value;
}

std::string withHint(std::string text, std::string_view hint)
{
    text += "; ";
    text += hint;
    return text;
}

std::string wholeNumberRefusal(std::string_view what, std::uint64_t least, std::uint64_t most,
                               std::string_view text)
{
    std::string out(what);
    out += " takes a whole number from ";
    appendDecimal(out, least);
    out += " to ";
    appendDecimal(out, most);
    out += ", not ";
    out += quotedArgument(text);
    return out;
}

// A number of stretches, 1 to kMostStretches.
std::optional<long> stretchCount(std::string_view text)
{
    const std::optional<std::uint64_t> count = wholeNumber(text, static_cast<std::uint64_t>(kMostStretches));
    if (!count || *count == 0) {
        return std::nullopt;
    }
    return static_cast<long>(*count);
}

std::string takeSeed(CommandLine& line, std::string_view value)
{
    line.seed = wholeNumber(value, kMostSeed);
    return line.seed ? std::string() : wholeNumberRefusal("--seed", 0, kMostSeed, value);
}

std::string takeStretches(CommandLine& line, std::string_view value)
{
    line.stretches = stretchCount(value);
    return line.stretches
               ? std::string()
               : wholeNumberRefusal("--stretches", 1, static_cast<std::uint64_t>(kMostStretches), value);
}

constexpr std::array<std::pair<std::string_view, SheetFormat>, 4> kFormats = {{
    {"text", SheetFormat::Text},
    {"compact", SheetFormat::Compact},
    {"markdown", SheetFormat::Markdown},
    {"json", SheetFormat::Json},
}};

std::string setFormat(CommandLine& line, SheetFormat format)
{
    if (line.formatGiven) {
        return withHint("the format is given twice (--format and --json)", kTryHelp);
    }
    line.formatGiven = true;
    line.format = format;
    return {};
}

std::string takeFormat(CommandLine& line, std::string_view value)
{
    for (const auto& [name, format] : kFormats) {
        if (value == name) {
            return setFormat(line, format);
        }
    }
    return "--format takes text, compact, markdown or json, not " + quotedArgument(value);
}

std::string takeJson(CommandLine& line, std::string_view /*value*/)
{
    return setFormat(line, SheetFormat::Json);
}

std::string takeEncounter(CommandLine& line, std::string_view /*value*/)
{
    line.everyStretchAnEncounter = true;
    return {};
}

std::string takeTables(CommandLine& line, std::string_view value)
{
    if (value.empty()) {
        return withHint("option '--tables' needs a file's name", kTryHelp);
    }
    line.tables.push_back(value);
    return {};
}

std::string takeNoBuiltIn(CommandLine& line, std::string_view /*value*/)
{
    line.noBuiltIn = true;
    return {};
}

constexpr std::string_view kLegWords = "REGION SUBAREA [N]";
constexpr std::string_view kRollNeeds =
    "roll needs a region and a sub-area for each leg (encounters roll REGION SUBAREA [N] [then ...]); ";

// roll's words: legs of REGION SUBAREA [N], "then" between them.
std::string takeRollWords(CommandLine& line, std::span<const std::string_view> words)
{
    std::vector<std::string_view> leg;
    std::uint64_t total = 0;  // wide enough for any number of legs of the most stretches
    auto endLeg = [&]() -> std::string {
        if (leg.size() < 2) {
            return std::string(kRollNeeds) + std::string(kTryList);
        }
        LegRequest request{.region = leg[0], .subArea = leg[1], .stretches = 0};
        if (leg.size() == 3) {
            const std::optional<long> count = stretchCount(leg[2]);
            if (!count) {
                return wholeNumberRefusal("a leg's N", 1, static_cast<std::uint64_t>(kMostStretches), leg[2]);
            }
            request.stretches = *count;
        }
        line.legs.push_back(request);
        leg.clear();
        return {};
    };
    for (const std::string_view word : words) {
        if (word == "then") {
            if (std::string why = endLeg(); !why.empty()) {
                return why;
            }
            continue;
        }
        if (leg.size() == 3) {
            return withHint("unexpected argument " + quotedArgument(word) + " after a leg's " +
                                std::string(kLegWords) + " (legs are joined by 'then')",
                            kTryHelp);
        }
        leg.push_back(word);
    }
    if (std::string why = endLeg(); !why.empty()) {
        return why;
    }
    for (LegRequest& each : line.legs) {
        if (each.stretches == 0) {
            each.stretches = line.stretches.value_or(1);
        }
        total += static_cast<std::uint64_t>(each.stretches);
    }
    if (total > static_cast<std::uint64_t>(kMostStretches)) {
        std::string why = "a journey rolls at most ";
        appendDecimal(why, static_cast<std::uint64_t>(kMostStretches));
        why += " stretches in all, not ";
        appendDecimal(why, total);
        return why;
    }
    return {};
}

// [REGION [SUBAREA]], as list and export take them.
std::string takeRegionWords(CommandLine& line, std::span<const std::string_view> words)
{
    if (words.size() > 2) {
        return withHint("unexpected argument " + quotedArgument(words[2]), kTryHelp);
    }
    if (!words.empty()) {
        line.region = words[0];
    }
    if (words.size() == 2) {
        line.subArea = words[1];
    }
    return {};
}

std::string takeListWords(CommandLine& line, std::span<const std::string_view> words)
{
    if (std::string why = takeRegionWords(line, words); !why.empty()) {
        return why;
    }
    if (line.format == SheetFormat::Compact || line.format == SheetFormat::Markdown) {
        return withHint("'encounters list' is written as text or json", kTryHelp);
    }
    return {};
}

// check's words: the files, at least one.
std::string takeCheckWords(CommandLine& line, std::span<const std::string_view> words)
{
    if (words.empty()) {
        return withHint("check needs the tables files to check (encounters check FILE...)", kTryHelp);
    }
    line.tables.assign(words.begin(), words.end());
    return {};
}

std::string takeNoWords(CommandLine& /*line*/, std::span<const std::string_view> words)
{
    return words.empty() ? std::string()
                         : withHint("unexpected argument " + quotedArgument(words[0]), kTryHelp);
}

// Adding an option or a command is one row here and its handler above.
constexpr OptionSpec kOptions[] = {
    {.name = "--help",
     .shortName = 'h',
     .commands = kAlone | kRoll | kList | kCheck | kExport,
     .help = "show this help and exit",
     .answers = true},
    {.name = "--version",
     .shortName = 'V',
     .commands = kAlone | kRoll | kList | kCheck | kExport,
     .help = "show the name and version and exit",
     .answers = true},
    {.name = "--seed",
     .valueName = "S",
     .commands = kAlone | kRoll,
     .help = "start the dice from S (0 to 18446744073709551615): the\n"
             "same seed and keys give the same screens; without it\n"
             "the clock gives one, which roll prints",
     .take = takeSeed},
    {.name = "--stretches",
     .valueName = "N",
     .commands = kRoll,
     .help = "roll N stretches in a leg that names no number, 1 to\n{most} (default 1)",
     .take = takeStretches},
    {.name = "--encounter",
     .commands = kRoll,
     .help = "an encounter every stretch: the table rolled with no\ncheck, as l on the no-encounter screen",
     .take = takeEncounter},
    {.name = "--format",
     .valueName = "F",
     .commands = kRoll | kList,
     .help = "text, compact (one line a stretch), markdown or json",
     .take = takeFormat},
    {.name = "--json",
     .commands = kRoll | kList,
     .help = "the same as --format json: JSON Lines, one object a\nstretch, region or entry",
     .take = takeJson},
    {.name = "--tables",
     .valueName = "FILE",
     .commands = kAlone | kRoll | kList | kExport,
     .help = "lay the tables file FILE over the built-in tables: its\n"
             "entries, secondary rolls, sub-areas and regions (given\n"
             "again, each file over those before it)",
     .take = takeTables,
     .repeats = true},
    {.name = "--no-built-in",
     .commands = kAlone | kRoll | kList | kCheck | kExport,
     .help = "leave out the built-in tables: the files are all",
     .take = takeNoBuiltIn},
};

// Each option given is noted as one bit of an unsigned (takeOption).
static_assert(std::size(kOptions) <= 32, "more options than bits to note them by");

constexpr CommandSpec kCommands[] = {
    {.name = "", .bit = kAlone, .action = CommandLine::Action::Run, .synopsis = "", .take = takeNoWords},
    {.name = "roll",
     .bit = kRoll,
     .action = CommandLine::Action::Roll,
     .synopsis = "LEG [then LEG]...",
     .take = takeRollWords,
     .answer = answerSheet},
    {.name = "list",
     .bit = kList,
     .action = CommandLine::Action::List,
     .synopsis = "[REGION [SUBAREA]]",
     .take = takeListWords,
     .answer = answerSheet},
    {.name = "check",
     .bit = kCheck,
     .action = CommandLine::Action::Check,
     .synopsis = "FILE...",
     .take = takeCheckWords,
     .answer = answerCheck},
    {.name = "export",
     .bit = kExport,
     .action = CommandLine::Action::Export,
     .synopsis = "[REGION [SUBAREA]]",
     .take = takeRegionWords,
     .answer = answerExport},
};

std::string commandsNamed(unsigned bits)
{
    std::string out;
    for (const CommandSpec& command : kCommands) {
        if ((bits & command.bit) != 0 && !command.name.empty()) {
            out += out.empty() ? "" : " and ";
            out += "'encounters ";
            out += command.name;
            out += '\'';
        }
    }
    return out;
}

// One argument, read: an option with its value, or a word.
struct Token {
    std::string_view text;  // as given
    const OptionSpec* option = nullptr;
    std::string_view name;  // the option's name as given (before any '=')
    std::optional<std::string_view> value;
    bool word = false;
};

const OptionSpec* optionNamed(std::string_view name)
{
    for (const OptionSpec& option : kOptions) {
        if (name == option.name ||
            (option.shortName != 0 && name.size() == 2 && name[1] == option.shortName)) {
            return &option;
        }
    }
    return nullptr;
}

std::vector<Token> tokens(std::span<const char* const> arguments)
{
    std::vector<Token> out;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (optionsEnded || !argument.starts_with('-') || argument == "-") {
            out.push_back({.text = argument, .word = true});
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        Token token{.text = argument, .name = argument};
        if (const auto equals = argument.find('=');
            argument.starts_with("--") && equals != std::string_view::npos) {
            token.name = argument.substr(0, equals);
            token.value = argument.substr(equals + 1);
        }
        token.option = optionNamed(token.name);
        if (token.option != nullptr && !token.option->valueName.empty() && !token.value &&
            i + 1 < arguments.size()) {
            token.value = std::string_view(arguments[++i]);
        }
        out.push_back(token);
    }
    return out;
}

// The refusal of one option for the command, or "" once it is taken.
std::string takeOption(CommandLine& line, const Token& token, const CommandSpec& command, unsigned& seen)
{
    const OptionSpec& option = *token.option;
    const std::string name = quotedArgument(option.name);
    if ((option.commands & command.bit) == 0) {
        if (command.name.empty()) {
            return withHint("option " + name + " is for " + commandsNamed(option.commands), kTryHelp);
        }
        return withHint("option " + name + " is not for " + commandsNamed(command.bit), kTryHelp);
    }
    const auto bit = 1U << static_cast<unsigned>(&option - std::begin(kOptions));
    if ((seen & bit) != 0 && !option.repeats) {
        return withHint("option " + name + " is given twice", kTryHelp);
    }
    seen |= bit;
    if (option.valueName.empty() && token.value) {
        return withHint("option " + name + " takes no value", kTryHelp);
    }
    if (!option.valueName.empty() && !token.value) {
        return withHint("option " + name + " needs a value", kTryHelp);
    }
    return option.take(line, token.value.value_or(std::string_view()));
}

std::string readLine(CommandLine& line, const std::vector<Token>& read)
{
    const CommandSpec* command = &kCommands[0];
    std::vector<std::string_view> words;
    for (const Token& token : read) {
        if (token.word) {
            words.push_back(token.text);
        }
    }
    std::span<const std::string_view> commandWords(words);
    if (!words.empty()) {
        const auto* named = std::find_if(std::begin(kCommands) + 1, std::end(kCommands),
                                         [&](const CommandSpec& each) { return each.name == words.front(); });
        if (named != std::end(kCommands)) {
            command = named;
            commandWords = commandWords.subspan(1);
        }
    }
    line.action = command->action;
    line.command = command;
    unsigned seen = 0;
    for (const Token& token : read) {
        if (token.word) {
            continue;
        }
        if (token.option == nullptr) {
            return withHint("unknown option " + quotedArgument(token.text), kTryHelp);
        }
        if (std::string why = takeOption(line, token, *command, seen); !why.empty()) {
            return why;
        }
    }
    return command->take(line, commandWords);
}

// ---- The options as the manual page lists them ----
//
// Written out while compiling into this file's object, where the build reads
// them (cmake/facts.cmake) to lay out the manual page's list of options, so
// that the manual and the usage both come from the table: a line of the
// limits, "ENCOUNTERS-FACTS most_stretches=N most_seed=N END", then one line
// an option, "ENCOUNTERS-OPTION name|short|value|commands|help END", with
// the commands it is for by name ("-" for the program alone; none where it
// is for all of them) and the help's line breaks as spaces.

constexpr std::string_view kFactMarks = "ENCOUNTERS-FACTS most_stretches= most_seed= END\n";
constexpr std::string_view kOptionMarks = "ENCOUNTERS-OPTION |||| END\n";

consteval std::size_t manualLinesRoom()
{
    std::size_t room = kFactMarks.size() + 2 * FixedText<0>::kMostDigits;
    for (const OptionSpec& option : kOptions) {
        room += kOptionMarks.size() + option.name.size() + 1 + option.valueName.size() + option.help.size();
        for (const CommandSpec& command : kCommands) {
            room += command.name.size() + 2;
        }
    }
    return room;
}

using ManualLines = FixedText<manualLinesRoom()>;

consteval void appendManualOption(ManualLines& lines, const OptionSpec& option)
{
    lines.append("ENCOUNTERS-OPTION ");
    lines.append(option.name);
    lines.append("|");
    if (option.shortName != 0) {
        lines.append({&option.shortName, 1});
    }
    lines.append("|");
    lines.append(option.valueName);
    lines.append("|");
    unsigned every = 0;
    for (const CommandSpec& command : kCommands) {
        every |= command.bit;
    }
    bool first = true;
    for (const CommandSpec& command : kCommands) {
        if (option.commands != every && (option.commands & command.bit) != 0) {
            lines.append(first ? "" : ",");
            lines.append(command.name.empty() ? "-" : command.name);
            first = false;
        }
    }
    lines.append("|");
    for (const char c : option.help) {
        if (c == '|') {
            throw "an option's help holds a |, which the manual's line keeps for itself";
        }
        lines.append(c == '\n' ? std::string_view(" ") : std::string_view(&c, 1));
    }
    lines.append(" END\n");
}

consteval ManualLines manualLines()
{
    ManualLines lines;
    lines.append("ENCOUNTERS-FACTS most_stretches=");
    lines.appendNumber(static_cast<std::uint64_t>(kMostStretches));
    lines.append(" most_seed=");
    lines.appendNumber(kMostSeed);
    lines.append(" END\n");
    for (const OptionSpec& option : kOptions) {
        appendManualOption(lines, option);
    }
    return lines;
}

}  // namespace

// Defined, and so written into the object, though the program never reads it.
extern constexpr ManualLines kManualOptions = manualLines();

std::span<const OptionSpec> commandLineOptions()
{
    return kOptions;
}

std::span<const CommandSpec> commandLineCommands()
{
    return kCommands;
}

CommandLine parseCommandLine(std::span<const char* const> arguments)
{
    const std::vector<Token> read = tokens(arguments);
    CommandLine line;
    // --help, then --version, anywhere before "--", answer whatever else is given.
    for (const CommandLine::Action answer : {CommandLine::Action::Help, CommandLine::Action::Version}) {
        const std::string_view name = answer == CommandLine::Action::Help ? "--help" : "--version";
        if (std::any_of(read.begin(), read.end(), [&](const Token& token) {
                return token.option != nullptr && token.option->name == name;
            })) {
            line.action = answer;
            return line;
        }
    }
    line.refusal = readLine(line, read);
    if (!line.refusal.empty()) {
        line.action = CommandLine::Action::Refuse;
    }
    return line;
}

namespace {

// "--seed S", as the usage names an option.
std::string optionWords(const OptionSpec& option)
{
    std::string out(option.name);
    if (!option.valueName.empty()) {
        out += ' ';
        out += option.valueName;
    }
    return out;
}

std::string synopses()
{
    std::string out;
    for (const CommandSpec& command : kCommands) {
        std::string line = out.empty() ? "Usage: encounters" : "       encounters";
        for (const std::string_view part : {command.name, command.synopsis}) {
            if (!part.empty()) {
                line += ' ';
                line += part;
            }
        }
        // Broken before an option where the line would pass 80 columns, the
        // rest indented under the command.
        const std::size_t indent = std::string_view("       encounters ").size();
        std::size_t lineStart = 0;
        for (const OptionSpec& option : kOptions) {
            if (!option.answers && (option.commands & command.bit) != 0) {
                const std::string words = " [" + optionWords(option) + ']';
                if (line.size() - lineStart + words.size() > kUsageWidth) {
                    line += '\n' + std::string(indent - 1, ' ');
                    lineStart = line.size() - indent + 1;
                }
                line += words;
            }
        }
        out += line + '\n';
    }
    out += "       encounters --help | --version\n";
    return out;
}

// Where an option's help names the most stretches, written from
// kMostStretches.
constexpr std::string_view kMostMark = "{most}";

std::string optionLines()
{
    std::size_t width = 0;
    for (const OptionSpec& option : kOptions) {
        width = std::max(width, optionWords(option).size());
    }
    std::string out;
    for (const OptionSpec& option : kOptions) {
        std::string line = "  ";
        line += option.shortName != 0 ? std::string{'-', option.shortName, ',', ' '} : std::string(4, ' ');
        const std::string words = optionWords(option);
        line += words + std::string(width - words.size() + 2, ' ');
        const std::string indent(line.size(), ' ');
        std::string help(option.help);
        if (const auto mark = help.find(kMostMark); mark != std::string::npos) {
            std::string most;
            appendDecimal(most, static_cast<std::uint64_t>(kMostStretches));
            help.replace(mark, kMostMark.size(), most);
        }
        for (bool first = true; !help.empty(); first = false) {
            const auto end = help.find('\n');
            out += first ? line : indent;
            out += help.substr(0, end);
            out += '\n';
            help = end == std::string::npos ? std::string() : help.substr(end + 1);
        }
    }
    return out;
}

}  // namespace

std::string usageText()
{
    std::string text = synopses();
    text +=
        "\n"
        "A referee's aid for a fantasy role-playing game set in Middle-earth: pick\n"
        "the region and the ground the party crosses, and it rolls whether anything\n"
        "is met on that stretch and shows what.\n"
        "\n"
        "Keys: on a menu, the letter of a line chooses it and 0 ends the program;\n"
        "on the screens after a choice, l rolls again and any other key goes back\n"
        "to the region menu. It needs a ";
    text += kWindowName;
    text +=
        " of 80 x 24 or more.\n"
        "\n"
        "roll prints stretches of travel as the screens show them, leg after leg\n"
        "of a journey, all from one seed. A LEG is REGION SUBAREA [N]: N stretches\n"
        "(else --stretches N, else 1) through a sub-area. REGION and SUBAREA are a\n"
        "key as the menus take it (roll c b) or the start of a name, case, accents\n"
        "and punctuation aside (roll mirkwood \"around dol\" 3 then c c 2).\n"
        "list shows every region's sub-areas and their keys, or one region's; with\n"
        "a sub-area, the chance of each entry it can show on one stretch.\n"
        "\n"
        "A tables file of your own adds entries, secondary rolls, sub-areas and\n"
        "regions, and changes a built-in entry's body or number appearing or a\n"
        "sub-area's chance, banner or table; --tables lays it over the built-in\n"
        "tables. check says what files add and change, or every fault in them,\n"
        "one line each; export writes the tables (all, a region's or a\n"
        "sub-area's) in the same format, to start a file from.\n"
        "\n";
    text += optionLines();
    text +=
        "\n"
        "Options go before or after the command alike, --opt=value as well as\n"
        "--opt value; -- ends the options.\n"
        "\n"
        "The manual: ";
    text += kManualWhere;
    text += '\n';
    return text;
}

std::string versionText()
{
    std::string text = "encounters ";
    text += kProgramVersion;
    text += '\n';
    return text;
}
