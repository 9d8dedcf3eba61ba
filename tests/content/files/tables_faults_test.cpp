// A table of bad files: each kind of fault with the exact place it is
// reported at and what it says, every fault of a file reported (not only the
// first), and what the loader does with several files.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/catalogue/catalogue.hpp"
#include "content/files/tables_file.hpp"
#include "content/files/toml_subset.hpp"
#include "support/case_names.hpp"

namespace {

struct BadFile {
    const char* name;
    std::string text;
    std::vector<std::string> faults;  // as the program writes them, one a line
};

std::string repeated(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

LoadedTables load(std::vector<TablesFile> files, TablesBase base = TablesBase::BuiltIn)
{
    return loadTables(files, base);
}

std::vector<std::string> faultLines(const LoadedTables& loaded)
{
    std::vector<std::string> lines;
    for (const TablesFault& fault : loaded.faults) {
        lines.push_back(describeFault(fault));
    }
    return lines;
}

// clang-format off
const BadFile kBadFiles[] = {
    {"AccentedBareKey",
     "[entry.Tür]\n",
     {"t.toml:1:9: error: a bare key cannot hold U+00FC 'ü'; put the whole key in quotes (\"...\")"}},
    {"HeaderWithoutKey",
     "[=\n",
     {"t.toml:1:2: error: a key is missing here; write a name of letters, digits, _ and -, or a name in quotes"}},
    {"KeyGivenTwice",
     "[entry.\"X\"]\ncategory = \"a\"\ncategory = \"b\"\n",
     {"t.toml:3:1: error: the key 'category' is given twice in this table (first at line 2); give each key once"}},
    {"MisspeltField",
     "[entry.\"X\"]\nbdy = [\"a\"]\n",
     {"t.toml:2:1: error: unknown key 'bdy' in an entry; did you mean 'body'?"}},
    {"EntryNotFound",
     "[region.c.area.a]\nrows = [\n    { roll = \"01-40\", entry = \"Hill Trol #1\" },\n"
     "    { roll = \"41-00\", entry = \"Mist\" },\n]\n",
     {"t.toml:3:31: error: no entry 'Hill Trol #1'; did you mean 'Hill Trolls #1'?"}},
    {"RowsOverlap",
     "[region.c.area.a]\nrows = [\n    { roll = \"01-40\", entry = \"Mist\" },\n"
     "    { roll = \"40-00\", entry = \"Rain\" },\n]\n",
     {"t.toml:4:5: error: this row takes rolls an earlier row holds; start it after the earlier row ends, "
      "or mark it \"shadowed\""}},
    {"RollsInAGap",
     "[region.c.area.a]\nrows = [\n    { roll = \"01-40\", entry = \"Mist\" },\n"
     "    { roll = \"45-00\", entry = \"Rain\" },\n]\n",
     {"t.toml:4:5: error: rolls before this row (or after the last) are held by no row; add a row of nothing "
      "for them, such as { roll = \"41-45\" }"}},
    {"NumberBackwards",
     "[entry.\"X\"]\nnumber = \"12-2\"\n",
     {"t.toml:2:10: error: the number appearing '12-2' is not a range of 1 to 999; write it as \"2-12\", \"1\" "
      "or \"none\""}},
    // 81 letters of two bytes each: too wide in characters, not in bytes.
    {"LineTooWide",
     "[entry.\"X\"]\nbody = [\n    \"ok\",\n    \"" + repeated("é", 81) + "\",\n]\n",
     {"t.toml:4:5: error: the line is wider than the screen's 80 columns; break it into two lines (entry 'X')"}},
    // The column counts characters: ü is one.
    {"CharacterBeyondLatin1",
     "[entry.\"X\"]\nbody = [\"Püshel’s\"]\n",
     {"t.toml:2:16: error: the character U+2019 '’' cannot be shown; use printable ASCII and the letters and "
      "signs of Latin-1 (U+00A0 to U+00FF)"}},
    {"NotUtf8",
     "[entry.\"X\"]\nname = \"T\xfc" "r\"\n",
     {"t.toml:2:10: error: the file is not UTF-8 text (the byte 0xFC); save it as UTF-8, the usual choice of "
      "text editors"}},
    {"LeadingZero",
     "[region.c.area.a]\nchance = 05\n",
     {"t.toml:2:10: error: a whole number cannot start with 0; delete the leading zeros (a roll such as "
      "\"01-40\" is written as text in quotes)"}},
    {"EveryFaultOfAFile",
     "[entry.\"X\"]\nbdy = 1\nnumber = \"a\"\n[entry.\"Y\"]\nbody = \"x\"\n",
     {"t.toml:2:1: error: unknown key 'bdy' in an entry; did you mean 'body'?",
      "t.toml:3:10: error: the number appearing 'a' is not a range of 1 to 999; write it as \"2-12\", \"1\" or "
      "\"none\"",
      "t.toml:5:8: error: the key 'body' takes a list of texts in [ ]; write it as one"}},
    {"SecondaryNamesSecondary",
     "[roll.\"R\"]\nrows = [\n    { roll = \"01-00\", secondary = \"Woses\" },\n]\n",
     {"t.toml:3:23: error: a secondary roll's rows name entries only; write entry = \"KEY\""}},
    {"RollNamedOtherwise",
     "[roll.\"Woses / Mist\"]\nrows = [\n    { roll = \"01-50\", entry = \"Mist\" },\n"
     "    { roll = \"51-00\", entry = \"Woses\" },\n]\n",
     {"t.toml:1:7: error: a secondary roll is named by its entries' keys joined by ' / '; name it \"Mist / "
      "Woses\""}},
    {"RegionKeyWithAGap",
     "[region.m]\nlabel = \"M\"\ntitle = \"M!\"\nmenu = [{ text = \"x\" }]\n",
     {"t.toml:1:9: error: the regions' keys run a, b, c and on without a gap; give the region the next free "
      "key of the main menu"}},
    {"LinkToNoRegion",
     "[region.k]\nlabel = \"K\"\ntitle = \"K!\"\nmenu = [{ link = \"a\", label = \"Nowhere\", opens = \"q\" }]\n",
     {"t.toml:4:9: error: the link opens no other region; name the key of another region on the main menu"}},
    {"InlineTableOverLines",
     "[region.c.area.a]\nrows = [{ roll = \"01-00\",\n  entry = \"Mist\" }]\n",
     {"t.toml:2:26: error: a table in { } must be whole on one line; close it with } before the line ends",
      "t.toml:3:18: error: more on the line after its value; put one key and its value on a line"}},
    {"DottedKey",
     "a.b = 1\n",
     {"t.toml:1:2: error: dotted keys are not part of this format; give the table a [header] of its own"}},
    {"LoneCarriageReturn",
     "a = 1\rb = 2\n",
     {"t.toml:1:6: error: a carriage return alone; end lines with LF or CR LF"}},
    {"TableGivenTwice",
     "[entry.\"X\"]\n[entry.\"X\"]\n",
     {"t.toml:2:8: error: the table [X] is given twice (first at line 1); give each table once"}},
    {"ChanceAndBannerAtOnce",
     "[region.c.area.a]\nchance = 101\nbanner = \"" + std::string(81, 'x') + "\"\n",
     {"t.toml:2:10: error: the chance is 101; write 0 to 100",
      "t.toml:3:10: error: the banner is wider than the screen's 80 columns; shorten it"}},
    {"RollAbove100",
     "[region.c.area.a]\nrows = [\n    { roll = \"01-40\", entry = \"Mist\" },\n"
     "    { roll = \"41-101\", entry = \"Rain\" },\n]\n",
     {"t.toml:4:14: error: the roll '41-101' is not a range of 1 to 100; write it as \"01-40\", \"91-00\" or "
      "\"07\""}},
    {"OutsideTheSubset",
     "title = \"\"\"x\"\"\"\nn = 1.5\ns = \"a\\tb\"\n",
     {"t.toml:1:9: error: texts over several lines (''' or \"\"\") are not part of this format; write a list "
      "of lines in [ ]",
      "t.toml:2:5: error: only whole numbers written in decimal are part of this format; write a whole number",
      "t.toml:3:7: error: the escape \\t stands for a control character, which a screen line cannot hold; "
      "delete it"}},
    {"MenuNamesNoArea",
     "[region.k]\nlabel = \"K\"\ntitle = \"K!\"\nmenu = [{ area = \"a\" }]\n",
     {"t.toml:4:9: error: the menu names the area 'a', which is given nowhere; add it as [region.k.area.a]"}},
    {"NewRegionHalfGiven",
     "[region.k.area.a]\nchance = 10\n",
     {"t.toml:1:9: error: the new region 'k' needs a label, a title and a menu; give it all three",
      "t.toml:1:16: error: the new area 'a' needs a label and rows; give it both"}},
    {"RedirectTooWide",
     "[entry.\"X\"]\nredirect = \"" + std::string(81, 'x') + "\"\n",
     {"t.toml:2:12: error: the title line (category, number and name, or the redirect) is wider than the "
      "screen's 80 columns; shorten it (entry 'X')"}},
    {"UnknownMark",
     "[region.c.area.a]\nrows = [\n    { roll = \"01-00\", entry = \"Mist\", mark = \"shaded\" },\n]\n",
     {"t.toml:3:46: error: unknown mark 'shaded'; write \"above roll\", \"shadowed\" or \"holds no roll\""}},
    {"NestedTooDeep",
     "x = " + repeated("[", 20) + "1" + repeated("]", 20) + "\n",
     {"t.toml:1:21: error: lists and tables are nested too deep here; nest them at most 16 deep"}},
    {"TopLevelKeys",
     "entry = 1\nregions = 2\n",
     {"t.toml:1:1: error: 'entry' is a table; write it as a header such as [entry.\"KEY\"]",
      "t.toml:2:1: error: unknown key 'regions' in the top of a file; did you mean 'region'?"}},
};
// clang-format on

class TablesFaults : public testing::TestWithParam<BadFile> {};

TEST_P(TablesFaults, EachIsReportedWhereItStands)
{
    const LoadedTables loaded = load({{.name = "t.toml", .text = GetParam().text}});
    EXPECT_EQ(faultLines(loaded), GetParam().faults);
    EXPECT_FALSE(loaded.catalogue);
}

INSTANTIATE_TEST_SUITE_P(BadFiles, TablesFaults, testing::ValuesIn(kBadFiles), byName<BadFile>);

TEST(TablesFiles, AFileOverFourMebibytesIsOneFault)
{
    const std::string big(kMostTablesFileBytes + 1, '#');
    EXPECT_EQ(faultLines(load({{.name = "big.toml", .text = big}})),
              std::vector<std::string>{
                  "big.toml:1:1: error: the file is larger than 4 MiB; split it into smaller files"});
    const std::string justFits = std::string(kMostTablesFileBytes - 1, '#') + "\n";
    EXPECT_TRUE(load({{.name = "fits.toml", .text = justFits}}).catalogue);
}

TEST(TablesFiles, EachFileNamesItsOwnFaultsAndLaterFilesGoOverEarlierOnes)
{
    const std::string first = "[entry.\"Mist\"]\nnumber = \"2-3\"\nbody = [\"first\"]\n";
    const std::string second = "[entry.\"Mist\"]\nbody = [\"second\"]\n";
    const LoadedTables loaded =
        load({{.name = "one.toml", .text = first}, {.name = "two.toml", .text = second}});
    ASSERT_TRUE(loaded.catalogue);
    const EncounterEntry* mist = loaded.catalogue->findEntry("Mist");
    ASSERT_NE(mist, nullptr);
    EXPECT_EQ(mist->countMax, 3);  // from the first file, which the second leaves alone
    ASSERT_EQ(mist->bodyLines.size(), 1U);
    EXPECT_EQ(mist->bodyLines[0], "second");
    EXPECT_EQ(loaded.changes, (std::vector<std::string>{"one.toml: changes entry 'Mist' (number, body)",
                                                        "two.toml: changes entry 'Mist' (body)"}));

    const LoadedTables bad =
        load({{.name = "one.toml", .text = first}, {.name = "two.toml", .text = "[=\n"}});
    EXPECT_EQ(faultLines(bad),
              std::vector<std::string>{"two.toml:1:2: error: a key is missing here; write a name "
                                       "of letters, digits, _ and -, or a name in quotes"});
}

TEST(TablesFiles, WithoutTheBuiltInContentNothingBuiltInIsFound)
{
    const std::string text =
        "[region.a]\nlabel = \"A\"\ntitle = \"A!\"\nmenu = [{ area = \"a\" }]\n"
        "[region.a.area.a]\nlabel = \"Here\"\nchance = 10\nbanner = \"After..\"\n"
        "rows = [{ roll = \"01-00\", entry = \"Mist\" }]\n";
    EXPECT_EQ(faultLines(load({{.name = "t.toml", .text = text}}, TablesBase::Nothing)),
              std::vector<std::string>{
                  "t.toml:9:35: error: no entry 'Mist'; add it as [entry.\"Mist\"] or name one "
                  "that exists"});
    const std::string withMist = text + "[entry.\"Mist\"]\ncategory = \"Weather, \"\n";
    const LoadedTables loaded = load({{.name = "t.toml", .text = withMist}}, TablesBase::Nothing);
    ASSERT_TRUE(loaded.catalogue) << faultLines(loaded).front();
    ASSERT_EQ(loaded.catalogue->regions().size(), 1U);
    EXPECT_EQ(loaded.catalogue->view().entryCount(), 1U);
}

TEST(TablesFiles, NoFileIsTheBuiltInCatalogue)
{
    const LoadedTables loaded = load({});
    ASSERT_TRUE(loaded.catalogue);
    EXPECT_TRUE(sameContent(loaded.catalogue->view(), builtInCatalogueView()));
}

}  // namespace
