// The parser, by a table of argument lists: what each line asks for, or the
// one line that refuses it.
#include "cli/command_line.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/case_names.hpp"
#include "support/parsed_line.hpp"

namespace {

using Action = CommandLine::Action;

struct LegSeen {
    std::string region;
    std::string subArea;
    long stretches;

    friend bool operator==(const LegSeen&, const LegSeen&) = default;
};

void PrintTo(const LegSeen& leg, std::ostream* out)
{
    *out << leg.region << ' ' << leg.subArea << ' ' << leg.stretches;
}

std::vector<LegSeen> legsOf(const CommandLine& line)
{
    std::vector<LegSeen> legs;
    for (const LegRequest& leg : line.legs) {
        legs.push_back({std::string(leg.region), std::string(leg.subArea), leg.stretches});
    }
    return legs;
}

struct ParseCase {
    const char* name;
    std::vector<std::string> arguments;
    Action action;
    std::optional<std::uint64_t> seed = std::nullopt;
    std::vector<LegSeen> legs = {};
    std::optional<std::string> region = std::nullopt;   // list
    std::optional<std::string> subArea = std::nullopt;  // list
    SheetFormat format = SheetFormat::Text;
    bool everyEncounter = false;
};

void PrintTo(const ParseCase& c, std::ostream* out)
{
    *out << c.name;
}

class Parse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(Parse, ReadsWhatTheLineAsksFor)
{
    const ParseCase& c = GetParam();
    const CommandLine line = parsed(c.arguments);
    EXPECT_EQ(line.refusal, "");
    EXPECT_EQ(line.action, c.action);
    if (c.action == Action::Help || c.action == Action::Version) {
        return;  // nothing else is read
    }
    EXPECT_EQ(line.seed, c.seed);
    EXPECT_EQ(legsOf(line), c.legs);
    EXPECT_EQ(line.region.has_value(), c.region.has_value());
    if (line.region && c.region) {
        EXPECT_EQ(*line.region, *c.region);
    }
    EXPECT_EQ(line.subArea.has_value(), c.subArea.has_value());
    if (line.subArea && c.subArea) {
        EXPECT_EQ(*line.subArea, *c.subArea);
    }
    EXPECT_EQ(line.format, c.format);
    EXPECT_EQ(line.everyStretchAnEncounter, c.everyEncounter);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Parse,
    ::testing::Values(
        ParseCase{"Nothing", {}, Action::Run}, ParseCase{"Seed", {"--seed", "42"}, Action::Run, 42},
        ParseCase{"SeedAfterEquals", {"--seed=18446744073709551615"}, Action::Run, 18446744073709551615ULL},
        ParseCase{"SeedTakesAValueLikeAnOption", {"--seed", "0"}, Action::Run, 0},
        ParseCase{"Help", {"--help"}, Action::Help},
        ParseCase{"HelpWinsOverAnExtra", {"--help", "extra"}, Action::Help},
        ParseCase{"HelpWinsOverAFault", {"--bogus", "roll", "-h"}, Action::Help},
        ParseCase{"HelpAfterRoll", {"roll", "zz", "-h"}, Action::Help},
        ParseCase{"HelpBeforeVersion", {"-V", "--help"}, Action::Help},
        ParseCase{"VersionWithRoll", {"roll", "c", "b", "--version"}, Action::Version},
        ParseCase{"VersionWithList", {"list", "-V"}, Action::Version},
        ParseCase{"Roll", {"roll", "c", "b"}, Action::Roll, std::nullopt, {{"c", "b", 1}}},
        ParseCase{"RollStretches",
                  {"roll", "c", "b", "--stretches", "7"},
                  Action::Roll,
                  std::nullopt,
                  {{"c", "b", 7}}},
        ParseCase{"OptionsBeforeTheCommand",
                  {"--seed", "3", "--stretches=2", "roll", "c", "b", "--json"},
                  Action::Roll,
                  3,
                  {{"c", "b", 2}},
                  std::nullopt,
                  std::nullopt,
                  SheetFormat::Json},
        ParseCase{"Journey",
                  {"roll", "c", "a", "3", "then", "c", "b", "2", "then", "mirkwood", "skaurils", "1"},
                  Action::Roll,
                  std::nullopt,
                  {{"c", "a", 3}, {"c", "b", 2}, {"mirkwood", "skaurils", 1}}},
        ParseCase{"JourneyStretchesForLegsWithoutN",
                  {"roll", "c", "a", "then", "h", "f", "5", "--stretches", "4"},
                  Action::Roll,
                  std::nullopt,
                  {{"c", "a", 4}, {"h", "f", 5}}},
        ParseCase{"DashDashEndsTheOptions",
                  {"roll", "--seed", "1", "--", "-x", "--json"},
                  Action::Roll,
                  1,
                  {{"-x", "--json", 1}}},
        ParseCase{
            "DashDashHidesHelp", {"roll", "c", "--", "-h"}, Action::Roll, std::nullopt, {{"c", "-h", 1}}},
        ParseCase{"ALoneDashIsAWord", {"roll", "-", "b"}, Action::Roll, std::nullopt, {{"-", "b", 1}}},
        ParseCase{"Formats",
                  {"roll", "c", "b", "--format", "markdown"},
                  Action::Roll,
                  std::nullopt,
                  {{"c", "b", 1}},
                  std::nullopt,
                  std::nullopt,
                  SheetFormat::Markdown},
        ParseCase{"FormatAfterEquals",
                  {"roll", "c", "b", "--format=compact", "--encounter"},
                  Action::Roll,
                  std::nullopt,
                  {{"c", "b", 1}},
                  std::nullopt,
                  std::nullopt,
                  SheetFormat::Compact,
                  true},
        ParseCase{"List", {"list"}, Action::List},
        ParseCase{"ListRegion", {"list", "c"}, Action::List, std::nullopt, {}, "c"},
        ParseCase{"ListChances",
                  {"--json", "list", "c", "b"},
                  Action::List,
                  std::nullopt,
                  {},
                  "c",
                  "b",
                  SheetFormat::Json}),
    byName<ParseCase>);

struct RefusalCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* refusal;
};

void PrintTo(const RefusalCase& c, std::ostream* out)
{
    *out << c.name;
}

class Refuse : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refuse, SaysWhyInOneLine)
{
    const RefusalCase& c = GetParam();
    const CommandLine line = parsed(c.arguments);
    EXPECT_EQ(line.action, Action::Refuse);
    EXPECT_EQ(line.refusal, c.refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Refuse,
    ::testing::Values(
        RefusalCase{"UnknownOption", {"-x"}, "unknown option '-x'; try 'encounters --help'"},
        RefusalCase{"Extra", {"extra"}, "unexpected argument 'extra'; try 'encounters --help'"},
        RefusalCase{"ListOfTwoRegionsAndMore",
                    {"list", "c", "b", "a"},
                    "unexpected argument 'a'; try 'encounters --help'"},
        RefusalCase{"RollWithoutSubArea",
                    {"roll", "c"},
                    "roll needs a region and a sub-area for each leg (encounters roll REGION SUBAREA [N] "
                    "[then ...]); try 'encounters list'"},
        RefusalCase{"RollWithNothing",
                    {"roll"},
                    "roll needs a region and a sub-area for each leg (encounters roll REGION SUBAREA [N] "
                    "[then ...]); try 'encounters list'"},
        RefusalCase{"JourneyEndingInThen",
                    {"roll", "c", "b", "then"},
                    "roll needs a region and a sub-area for each leg (encounters roll REGION SUBAREA [N] "
                    "[then ...]); try 'encounters list'"},
        RefusalCase{"ExtraAfterALeg",
                    {"roll", "c", "b", "2", "d"},
                    "unexpected argument 'd' after a leg's REGION SUBAREA [N] (legs are joined by 'then'); "
                    "try 'encounters --help'"},
        RefusalCase{"LegOfNoStretches",
                    {"roll", "c", "b", "0"},
                    "a leg's N takes a whole number from 1 to 1000000, not '0'"},
        RefusalCase{"LegNotANumber",
                    {"roll", "c", "b", "d"},
                    "a leg's N takes a whole number from 1 to 1000000, not 'd'"},
        RefusalCase{"JourneyTooLong",
                    {"roll", "c", "b", "1000000", "then", "c", "a", "1"},
                    "a journey rolls at most 1000000 stretches in all, not 1000001"},
        RefusalCase{"StretchesZero",
                    {"roll", "c", "b", "--stretches", "0"},
                    "--stretches takes a whole number from 1 to 1000000, not '0'"},
        RefusalCase{"StretchesTooMany",
                    {"roll", "c", "b", "--stretches=1000001"},
                    "--stretches takes a whole number from 1 to 1000000, not '1000001'"},
        RefusalCase{"SeedTooLarge",
                    {"--seed", "18446744073709551616"},
                    "--seed takes a whole number from 0 to 18446744073709551615, not '18446744073709551616'"},
        RefusalCase{"SeedNegative",
                    {"--seed", "-1"},
                    "--seed takes a whole number from 0 to 18446744073709551615, not '-1'"},
        RefusalCase{
            "SeedEmpty", {"--seed="}, "--seed takes a whole number from 0 to 18446744073709551615, not ''"},
        RefusalCase{"SeedWithoutValue", {"--seed"}, "option '--seed' needs a value; try 'encounters --help'"},
        RefusalCase{"SeedTwice",
                    {"--seed", "1", "--seed=2"},
                    "option '--seed' is given twice; try 'encounters --help'"},
        RefusalCase{"SeedWithList",
                    {"list", "--seed", "1"},
                    "option '--seed' is not for 'encounters list'; try 'encounters --help'"},
        RefusalCase{"SeedWithListBeforeIt",
                    {"--seed", "1", "list"},
                    "option '--seed' is not for 'encounters list'; try 'encounters --help'"},
        RefusalCase{
            "JsonWithoutRollOrList",
            {"--json"},
            "option '--json' is for 'encounters roll' and 'encounters list'; try 'encounters --help'"},
        RefusalCase{"StretchesWithoutRoll",
                    {"--stretches", "2"},
                    "option '--stretches' is for 'encounters roll'; try 'encounters --help'"},
        RefusalCase{"EncounterWithList",
                    {"list", "--encounter"},
                    "option '--encounter' is not for 'encounters list'; try 'encounters --help'"},
        RefusalCase{"ValueForAFlag",
                    {"list", "--json=yes"},
                    "option '--json' takes no value; try 'encounters --help'"},
        RefusalCase{"FormatUnknown",
                    {"roll", "c", "b", "--format", "html"},
                    "--format takes text, compact, markdown or json, not 'html'"},
        RefusalCase{"FormatAndJson",
                    {"roll", "c", "b", "--format", "text", "--json"},
                    "the format is given twice (--format and --json); try 'encounters --help'"},
        RefusalCase{"ListInMarkdown",
                    {"list", "--format", "markdown"},
                    "'encounters list' is written as text or json; try 'encounters --help'"},
        RefusalCase{"HelpAfterDashDashIsAWord",
                    {"--", "--help"},
                    "unexpected argument '--help'; try 'encounters --help'"},
        RefusalCase{"CommandAfterDashDashStillACommand",
                    {"--", "list", "x", "y", "z"},
                    "unexpected argument 'z'; try 'encounters --help'"}),
    byName<RefusalCase>);

// The usage comes from the tables: every option is named in it with its
// value, and under a command's line exactly where it belongs.
TEST(Usage, NamesEveryOptionOfTheTableWhereItBelongs)
{
    const std::string usage = usageText();
    for (const OptionSpec& option : commandLineOptions()) {
        if (option.shortName != 0) {
            continue;  // below, with its short form
        }
        std::string named(option.name);
        if (!option.valueName.empty()) {
            named += ' ';
            named += option.valueName;
        }
        EXPECT_NE(usage.find("  " + named + "  "), std::string::npos) << named;
    }
    EXPECT_NE(usage.find("  -h, --help  "), std::string::npos);
    EXPECT_NE(usage.find("  -V, --version  "), std::string::npos);
    EXPECT_NE(usage.find("Usage: encounters [--seed S] [--tables FILE] [--no-built-in]\n"), std::string::npos)
        << usage;
    EXPECT_NE(
        usage.find("\n       encounters list [REGION [SUBAREA]] [--format F] [--json] [--tables FILE]\n"),
        std::string::npos)
        << usage;
    EXPECT_NE(usage.find("\n       encounters check FILE... [--no-built-in]\n"), std::string::npos) << usage;
    std::size_t start = 0;
    while (start < usage.size()) {
        const std::size_t end = usage.find('\n', start);
        EXPECT_LE(end - start, 80U) << usage.substr(start, end - start);
        start = end + 1;
    }
}

}  // namespace
