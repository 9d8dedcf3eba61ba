// The command line's tables: --tables, --no-built-in, check and export as
// the parser reads them, and the round trip the format is judged by: the
// whole catalogue exported and loaded back, alone or over the built-in
// tables, gives the same sheets and chances for the same seeds on every
// sub-area as the built-in catalogue.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.hpp"
#include "cli/sheets.hpp"
#include "content/catalogue/catalogue.hpp"
#include "content/files/tables_export.hpp"
#include "content/files/tables_file.hpp"
#include "support/case_names.hpp"
#include "support/parsed_line.hpp"

namespace {

using Action = CommandLine::Action;

struct TablesLine {
    const char* name;
    std::vector<std::string> arguments;
    Action action;
    std::vector<std::string> tables = {};
    bool noBuiltIn = false;
    std::optional<std::string> region = std::nullopt;
    std::optional<std::string> subArea = std::nullopt;
};

const TablesLine kTablesLines[] = {
    {"TablesForTheProgram", {"--tables", "a.toml"}, Action::Run, {"a.toml"}},
    {"LaterTablesOverEarlier", {"--tables=a.toml", "--tables", "b.toml"}, Action::Run, {"a.toml", "b.toml"}},
    {"TablesForRoll", {"roll", "k", "a", "--tables", "a.toml"}, Action::Roll, {"a.toml"}},
    {"TablesForList", {"--tables", "a.toml", "list"}, Action::List, {"a.toml"}},
    {"NoBuiltIn", {"--no-built-in", "--tables", "a.toml"}, Action::Run, {"a.toml"}, true},
    {"Check", {"check", "a.toml", "b.toml"}, Action::Check, {"a.toml", "b.toml"}},
    {"CheckAlone", {"check", "--no-built-in", "a.toml"}, Action::Check, {"a.toml"}, true},
    {"ExportAll", {"export"}, Action::Export},
    {"ExportRegion", {"export", "mirkwood"}, Action::Export, {}, false, "mirkwood"},
    {"ExportSubAreaOfLoaded",
     {"export", "k", "a", "--tables", "a.toml"},
     Action::Export,
     {"a.toml"},
     false,
     "k",
     "a"},
};

class TablesLines : public testing::TestWithParam<TablesLine> {};

TEST_P(TablesLines, ReadWhatTheyAskFor)
{
    const TablesLine& c = GetParam();
    const CommandLine line = parsed(c.arguments);
    EXPECT_EQ(line.refusal, "");
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(std::vector<std::string>(line.tables.begin(), line.tables.end()), c.tables);
    EXPECT_EQ(line.noBuiltIn, c.noBuiltIn);
    EXPECT_EQ(line.region.has_value() ? std::optional<std::string>(*line.region) : std::nullopt, c.region);
    EXPECT_EQ(line.subArea.has_value() ? std::optional<std::string>(*line.subArea) : std::nullopt, c.subArea);
}

INSTANTIATE_TEST_SUITE_P(Lines, TablesLines, testing::ValuesIn(kTablesLines), byName<TablesLine>);

struct TablesRefusal {
    const char* name;
    std::vector<std::string> arguments;
    const char* refusal;
};

const TablesRefusal kTablesRefusals[] = {
    {"CheckWithoutFiles",
     {"check"},
     "check needs the tables files to check (encounters check FILE...); try 'encounters --help'"},
    {"CheckTakesNoTablesOption",
     {"check", "a.toml", "--tables", "b.toml"},
     "option '--tables' is not for 'encounters check'; try 'encounters --help'"},
    {"TablesWithoutFile", {"--tables"}, "option '--tables' needs a value; try 'encounters --help'"},
    {"TablesEmpty", {"--tables="}, "option '--tables' needs a file's name; try 'encounters --help'"},
    {"NoBuiltInTwice",
     {"--no-built-in", "--no-built-in"},
     "option '--no-built-in' is given twice; try 'encounters --help'"},
    {"ExportOfThreeWords", {"export", "c", "a", "b"}, "unexpected argument 'b'; try 'encounters --help'"},
    {"SeedWithExport",
     {"export", "--seed", "1"},
     "option '--seed' is not for 'encounters export'; try 'encounters --help'"},
};

class TablesRefusals : public testing::TestWithParam<TablesRefusal> {};

TEST_P(TablesRefusals, SayWhyInOneLine)
{
    const CommandLine line = parsed(GetParam().arguments);
    EXPECT_EQ(line.action, Action::Refuse);
    EXPECT_EQ(line.refusal, GetParam().refusal);
}

INSTANTIATE_TEST_SUITE_P(Lines, TablesRefusals, testing::ValuesIn(kTablesRefusals), byName<TablesRefusal>);

std::string sheetOf(const Catalogue& catalogue, char region, char subArea, SheetFormat format)
{
    const std::string regionKey(1, region);
    const std::string subAreaKey(1, subArea);
    const LegRequest legs[] = {{.region = regionKey, .subArea = subAreaKey, .stretches = 12}};
    std::string sheet;
    const RollRequest request{.legs = legs, .seed = 1234, .format = format, .catalogue = &catalogue};
    const std::string refusal = writeRollSheet(request, [&sheet](std::string_view piece) { sheet += piece; });
    EXPECT_EQ(refusal, "");
    return sheet;
}

std::string chancesOf(const Catalogue& catalogue, char region, char subArea)
{
    const std::string regionKey(1, region);
    const std::string subAreaKey(1, subArea);
    std::string sheet;
    const ListRequest request{.region = regionKey, .subArea = subAreaKey, .catalogue = &catalogue};
    EXPECT_EQ(writeCatalogueList(request, [&sheet](std::string_view piece) { sheet += piece; }), "");
    return sheet;
}

// Every sub-area's sheets (text, with the screens' lines, and JSON, with the
// draws) and chances from the loaded catalogue are the built-in one's.
void expectSameSheets(const Catalogue& loaded)
{
    int subAreas = 0;
    const Catalogue& builtIn = Catalogue::builtIn();
    for (const Region& region : builtIn.regions()) {
        for (const MenuLine& line : region.menuLines) {
            if (line.kind != MenuLineKind::Item) {
                continue;
            }
            const char key = line.subArea.key;
            for (const SheetFormat format : {SheetFormat::Text, SheetFormat::Json}) {
                EXPECT_EQ(sheetOf(loaded, region.key, key, format), sheetOf(builtIn, region.key, key, format))
                    << region.key << ' ' << key;
            }
            EXPECT_EQ(chancesOf(loaded, region.key, key), chancesOf(builtIn, region.key, key));
            ++subAreas;
        }
    }
    EXPECT_EQ(subAreas, 72);
    std::string listed;
    std::string builtInListed;
    EXPECT_EQ(writeCatalogueList({.catalogue = &loaded}, [&](std::string_view p) { listed += p; }), "");
    EXPECT_EQ(writeCatalogueList({}, [&](std::string_view p) { builtInListed += p; }), "");
    EXPECT_EQ(listed, builtInListed);
}

TEST(TablesRoundTrip, TheExportAloneGivesTheSameSheetsOnEverySubArea)
{
    const std::string text = exportTables(builtInCatalogueView());
    LoadedTables loaded = loadTables(std::vector<TablesFile>{{"all.toml", text}}, TablesBase::Nothing);
    ASSERT_TRUE(loaded.catalogue);
    expectSameSheets(*loaded.catalogue);
}

TEST(TablesRoundTrip, TheExportOverTheBuiltInTablesGivesTheSameSheets)
{
    const std::string text = exportTables(builtInCatalogueView());
    LoadedTables loaded = loadTables(std::vector<TablesFile>{{"all.toml", text}}, TablesBase::BuiltIn);
    ASSERT_TRUE(loaded.catalogue);
    expectSameSheets(*loaded.catalogue);
}

// The sample file of the repository: what it adds, rolled.
TEST(SampleTables, AddsARegionThatRollsItsOwnEntries)
{
    std::ifstream in(ENCOUNTERS_SOURCE_DIR "/examples/greyfen_vale.toml", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(text.empty());
    LoadedTables loaded =
        loadTables(std::vector<TablesFile>{{"greyfen_vale.toml", text}}, TablesBase::BuiltIn);
    ASSERT_TRUE(loaded.catalogue);
    const Catalogue& catalogue = *loaded.catalogue;
    ASSERT_EQ(catalogue.regions().size(), 11U);
    EXPECT_EQ(catalogue.regions().back().mainMenuLabel, "Greyfen Vale");
    EXPECT_EQ(catalogue.findRegion('c')->menuLines[0].subArea.encounterChance, 40);
    // Every stretch an encounter: each of its rows comes up in 200 stretches.
    const LegRequest legs[] = {{.region = "k", .subArea = "a", .stretches = 200}};
    std::string sheet;
    const RollRequest request{.legs = legs,
                              .seed = 5,
                              .format = SheetFormat::Compact,
                              .everyStretchAnEncounter = true,
                              .catalogue = &catalogue};
    EXPECT_EQ(writeRollSheet(request, [&sheet](std::string_view piece) { sheet += piece; }), "");
    for (const char* met :
         {"Reed Cutters (Men", "Marsh Herons (Animals; Level 1", "Fen Adders (Animals; Level 2",
          "Fen Wights (Undead; Level 6, Hits 70)", "Mist", "the roll"}) {
        EXPECT_NE(sheet.find(met), std::string::npos) << met << "\n" << sheet.substr(0, 400);
    }
}

}  // namespace
