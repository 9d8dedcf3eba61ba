/*
 * Turns the argument list into a CommandLine and composes the texts the program prints about it.
 * parseCommandLine hands the arguments to a Reader, which walks them once from left to right,
 * writes the seed, stretches and json settings straight into the line, and keeps the mode, the
 * help and version flags and the positionals to itself. After read() has finished,
 * parseCommandLine turns those into the action, region and sub-area. An empty refusal means no
 * fault so far, so each fault needs a non-empty text. The region and sub-area are views into the
 * caller's strings, which must outlive the result.
 */
#include "app/command_line.hpp"

#include <limits>
#include <vector>

#include "app/version.hpp"

namespace {

// Run stands for a line that starts with neither roll nor list; the mode decides which options and
// how many positionals are accepted.
enum class Mode { Run, Roll, List };

// Wrapped in std::string wherever it is appended with +, because a string and a string_view have
// no such operator here.
constexpr std::string_view kTryHelp = "; try 'encounters --help'";

std::string quoted(std::string_view text)
{
    std::string out = "'";
    out += text;
    out += '\'';
    return out;
}

// A whole number of decimal digits alone, up to most; nothing otherwise.
std::optional<std::uint64_t> wholeNumber(std::string_view text, std::uint64_t most)
{
    // Without this an empty value, as in --seed=, would pass the loop untouched and count as 0.
    if (text.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tested before multiplying, so value can neither pass most nor wrap around. With most
        // 1000000, the text 1000001 reaches value 100000 and digit 1: (1000000 - 1) / 10 is 99999,
        // which is less, so it is turned down. The subtraction needs most to be at least 9.
        if (value > (most - digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    return value;
}

// Run has no name to give; notFor is reached only in the other two modes.
std::string_view modeName(Mode mode)
{
    return mode == Mode::Roll ? "'encounters roll'" : mode == Mode::List ? "'encounters list'" : "";
}

// Reads one line of arguments; the first fault ends it.
class Reader {
public:
    Reader(std::span<const char* const> arguments, CommandLine& line) : line_(line)
    {
        for (const char* argument : arguments) {
            arguments_.emplace_back(argument);
        }
    }

    void read()
    {
        // The mode is settled before any option is read, since the options check it. Only the
        // first argument can name it: in --json roll the mode stays Run and --json is refused.
        if (!arguments_.empty() && (arguments_[0] == "roll" || arguments_[0] == "list")) {
            mode_ = arguments_[0] == "roll" ? Mode::Roll : Mode::List;
            next_ = 1;
        }
        while (next_ < arguments_.size() && line_.refusal.empty()) {
            readOne(arguments_[next_++]);
        }
        // Help and version skip the count below, so roll --help needs no region.
        if (!line_.refusal.empty() || help_ || version_) {
            return;
        }
        if (mode_ == Mode::Roll && positionals_.size() < 2) {
            refuse(
                "roll needs a region and a sub-area (encounters roll REGION SUBAREA); "
                "try 'encounters list'");
        }
    }

    [[nodiscard]] Mode mode() const { return mode_; }
    [[nodiscard]] bool help() const { return help_; }
    [[nodiscard]] bool version() const { return version_; }
    [[nodiscard]] const std::vector<std::string_view>& positionals() const { return positionals_; }

private:
    // Keeps the first reason, so a later check on the same argument can call this without hiding
    // it.
    void refuse(std::string why)
    {
        if (line_.refusal.empty()) {
            line_.refusal = std::move(why);
        }
    }

    void readOne(std::string_view argument)
    {
        // A lone dash counts as a positional, not as an option.
        if (!argument.starts_with('-') || argument == "-") {
            readPositional(argument);
            return;
        }
        std::string_view name = argument;
        std::optional<std::string_view> value;
        // Only long options are split at the equals sign: --seed=42 gives --seed and 42, while
        // -h=1 stays whole and ends as an unknown option.
        if (const auto equals = argument.find('=');
            argument.starts_with("--") && equals != std::string_view::npos) {
            name = argument.substr(0, equals);
            value = argument.substr(equals + 1);
        }
        if (name == "--help" || name == "-h") {
            help_ = true;
        } else if (name == "--version" || name == "-V") {
            if (mode_ == Mode::Run) {
                version_ = true;
            } else {
                refuse(notFor("--version"));
            }
        } else if (name == "--seed") {
            readSeed(value);
        } else if (name == "--stretches") {
            readStretches(value);
        } else if (name == "--json") {
            readJson();
        } else {
            refuse("unknown option " + quoted(argument) + std::string(kTryHelp));
            return;
        }
        // The seed and stretches readers take the value themselves. For the others even an empty
        // one, as in --json=, is refused.
        if (value && name != "--seed" && name != "--stretches") {
            refuse("option " + quoted(name) + " takes no value" + std::string(kTryHelp));
        }
    }

    std::string notFor(std::string_view option) const
    {
        return "option " + quoted(option) + " is not for " + std::string(modeName(mode_)) +
               std::string(kTryHelp);
    }

    // The option's value: after its equals sign, or the next argument.
    std::optional<std::string_view> valueOf(std::string_view option, std::optional<std::string_view> value)
    {
        if (value) {
            return value;
        }
        // next_ already points past the option here, so reaching the size means nothing follows
        // it.
        if (next_ == arguments_.size()) {
            refuse("option " + quoted(option) + " needs a value" + std::string(kTryHelp));
            return std::nullopt;
        }
        // The next argument is taken whatever it looks like, and is not read again as an option:
        // --seed --json is refused because --json is no number.
        return arguments_[next_++];
    }

    // Marks an option as seen; a second use is refused even when it repeats the same value.
    bool once(bool& seen, std::string_view option)
    {
        if (seen) {
            refuse("option " + quoted(option) + " is given twice" + std::string(kTryHelp));
            return false;
        }
        seen = true;
        return true;
    }

    void readSeed(std::optional<std::string_view> value)
    {
        if (mode_ == Mode::List) {
            refuse(notFor("--seed"));
            return;
        }
        const std::optional<std::string_view> text = valueOf("--seed", value);
        // The value is fetched first, so a repeated option with nothing after it is told as
        // lacking a value.
        if (!text || !once(seedSeen_, "--seed")) {
            return;
        }
        line_.seed = wholeNumber(*text, std::numeric_limits<std::uint64_t>::max());
        if (!line_.seed) {
            refuse("--seed takes a whole number from 0 to 18446744073709551615, not " + quoted(*text));
        }
    }

    void readStretches(std::optional<std::string_view> value)
    {
        if (mode_ != Mode::Roll) {
            refuse(mode_ == Mode::Run
                       ? "option '--stretches' is for 'encounters roll'" + std::string(kTryHelp)
                       : notFor("--stretches"));
            return;
        }
        const std::optional<std::string_view> text = valueOf("--stretches", value);
        if (!text || !once(stretchesSeen_, "--stretches")) {
            return;
        }
        const std::optional<std::uint64_t> count = wholeNumber(*text, kMostStretches);
        // Zero passes wholeNumber, which has only an upper limit, so it is caught here. The limit
        // in the message is written out and must follow kMostStretches.
        if (!count || *count == 0) {
            refuse("--stretches takes a whole number from 1 to 1000000, not " + quoted(*text));
            return;
        }
        line_.stretches = static_cast<long>(*count);
    }

    void readJson()
    {
        if (mode_ == Mode::Run) {
            refuse("option '--json' is for 'encounters roll' and 'encounters list'" + std::string(kTryHelp));
            return;
        }
        if (once(jsonSeen_, "--json")) {
            line_.json = true;
        }
    }

    void readPositional(std::string_view argument)
    {
        // Run allows no positional, so a mistyped command word is refused as an unexpected
        // argument.
        const std::size_t most = mode_ == Mode::Roll ? 2 : mode_ == Mode::List ? 1 : 0;
        if (positionals_.size() == most) {
            refuse("unexpected argument " + quoted(argument) + std::string(kTryHelp));
            return;
        }
        positionals_.push_back(argument);
    }

    CommandLine& line_;
    std::vector<std::string_view> arguments_;
    std::size_t next_ = 0;
    Mode mode_ = Mode::Run;
    bool help_ = false;
    bool version_ = false;
    bool seedSeen_ = false;
    bool stretchesSeen_ = false;
    bool jsonSeen_ = false;
    std::vector<std::string_view> positionals_;
};

}  // namespace

CommandLine parseCommandLine(std::span<const char* const> arguments)
{
    CommandLine line;
    Reader reader(arguments, line);
    reader.read();
    // The order of these tests sets the precedence: a refusal beats help even when --help came
    // first, and help beats the version.
    if (!line.refusal.empty()) {
        line.action = CommandLine::Action::Refuse;
    } else if (reader.help()) {
        line.action = CommandLine::Action::Help;
    } else if (reader.version()) {
        line.action = CommandLine::Action::Version;
    } else if (reader.mode() == Mode::Roll) {
        line.action = CommandLine::Action::Roll;
        // Both positionals exist, because read() refuses a roll with fewer than two.
        line.region = reader.positionals()[0];
        line.subArea = reader.positionals()[1];
    } else if (reader.mode() == Mode::List) {
        line.action = CommandLine::Action::List;
        // With no positional the region stays unset, which is how a list of every region is told
        // from a list of one.
        if (!reader.positionals().empty()) {
            line.region = reader.positionals()[0];
        }
    }
    return line;
}

std::string usageText()
{
    std::string text =
        "Usage: encounters [--seed S]\n"
        "       encounters roll REGION SUBAREA [--stretches N] [--seed S] [--json]\n"
        "       encounters list [REGION] [--json]\n"
        "       encounters --help | --version\n"
        "\n"
        "A referee's aid for a fantasy role-playing game set in Middle-earth: pick\n"
        "the region and the ground the party crosses, and it rolls whether anything\n"
        "is met on that stretch and shows what.\n"
        "\n"
        "Keys: on a menu, the letter of a line chooses it and 0 ends the program;\n"
        "on the screens after a choice, l rolls again and any other key goes back\n"
        "to the region menu. It needs a ";
    // The window name and manual place are defined in another source file, so they are appended at
    // run time rather than joined to the literals.
    text += kWindowName;
    text +=
        " of 80 x 24 or more.\n"
        "\n"
        "roll prints stretches of travel through a sub-area as its screens show\n"
        "them, each under a line naming it and its seed, and ends. REGION and\n"
        "SUBAREA are a key as the menus take it (roll c b) or the start of a name,\n"
        "case, accents and punctuation aside (roll mirkwood \"around dol\").\n"
        "list shows every region's sub-areas and their keys, or one region's.\n"
        "\n"
        "  -h, --help         show this help and exit\n"
        "  -V, --version      show the name and version and exit\n"
        "      --seed S       start the dice from S (0 to 18446744073709551615): the\n"
        "                     same seed and keys give the same screens; without it\n"
        "                     the clock gives one, which roll prints\n"
        "      --stretches N  roll N stretches, 1 to 1000000 (default 1)\n"
        "      --json         print JSON Lines, one object a stretch or region\n"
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

std::string refusalText(std::string_view refusal)
{
    std::string text = "encounters: ";
    text += refusal;
    text += '\n';
    return text;
}
