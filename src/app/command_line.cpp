#include "app/command_line.hpp"

#include "app/version.hpp"

CommandLine parseCommandLine(std::span<const char* const> arguments)
{
    bool help = false;
    bool version = false;
    for (const char* argument : arguments) {
        const std::string_view text = argument;
        if (text == "--help" || text == "-h") {
            help = true;
        } else if (text == "--version" || text == "-V") {
            version = true;
        } else {
            return {.action = CommandLine::Action::Refuse, .notUnderstood = text};
        }
    }
    if (help) {
        return {.action = CommandLine::Action::Help};
    }
    return {.action = version ? CommandLine::Action::Version : CommandLine::Action::Run};
}

std::string usageText()
{
    std::string text =
        "Usage: encounters [--help | --version]\n"
        "\n"
        "A referee's aid for a fantasy role-playing game set in Middle-earth: pick\n"
        "the region and the ground the party crosses, and it rolls whether anything\n"
        "is met on that stretch and shows what.\n"
        "\n"
        "Keys: on a menu, the letter of a line chooses it and 0 ends the program;\n"
        "on the screens after a choice, l rolls again and any other key goes back\n"
        "to the region menu. It needs a terminal of 80 x 24 or more.\n"
        "\n"
        "  -h, --help     show this help and exit\n"
        "  -V, --version  show the name and version and exit\n"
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

std::string refusalText(std::string_view notUnderstood)
{
    const bool option = notUnderstood.starts_with('-');
    std::string text = "encounters: ";
    text += option ? "unknown option '" : "unexpected argument '";
    text += notUnderstood;
    text += "'; try 'encounters --help'\n";
    return text;
}
