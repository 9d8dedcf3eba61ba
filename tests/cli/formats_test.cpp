// The formats of roll's sheet: the same journey and seed give the same
// stretches in each, headers within 80 columns, gaps said, and the draws in
// JSON.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cli/lookup.hpp"
#include "cli/sheets.hpp"
#include "support/catalogue_walk.hpp"
#include "support/json_lines.hpp"
#include "text/utf8.hpp"

namespace {

std::string rolled(std::vector<LegRequest> legs, std::uint64_t seed, SheetFormat format,
                   bool everyEncounter = false)
{
    std::string text;
    const RollRequest request{
        .legs = legs, .seed = seed, .format = format, .everyStretchAnEncounter = everyEncounter};
    const std::string why = writeRollSheet(request, [&](std::string_view piece) { text += piece; });
    EXPECT_EQ(why, "");
    return text;
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

const std::vector<LegRequest> kJourney = {{"c", "b", 6}, {"far harad", "the port", 8}, {"e", "a", 30}};

// A seed under which the journey's last leg rolls into its table's gap.
std::uint64_t seedWithAGap(std::vector<Json>& lines)
{
    for (std::uint64_t seed = 0; seed < 1000; ++seed) {
        lines = readJsonLines(rolled(kJourney, seed, SheetFormat::Json));
        for (const Json& line : lines) {
            if (line["gap"].get<bool>()) {
                return seed;
            }
        }
    }
    ADD_FAILURE() << "no seed below 1000 rolls into a gap";
    return 0;
}

std::string gapSentence(const Json& stretch)
{
    return "the roll " + std::to_string(stretch["rolls"]["table"].get<int>()) +
           " names nothing on this table";
}

// Text: each stretch a header and the screen's rows, the gap said below.
TEST(Formats, TextHoldsTheStretchesOfTheJson)
{
    std::vector<Json> json;
    const std::uint64_t seed = seedWithAGap(json);
    const std::vector<std::string> text = linesOf(rolled(kJourney, seed, SheetFormat::Text));
    std::vector<std::string> expected;
    for (const Json& stretch : json) {
        if (stretch["stretch"] != 1) {
            expected.emplace_back();
        }
        expected.push_back("# " + stretch["region"].get<std::string>() + ' ' +
                           stretch["subArea"].get<std::string>() + ": stretch " +
                           std::to_string(stretch["stretch"].get<int>()) + ", leg " +
                           std::to_string(stretch["leg"].get<int>()) + ", seed " + std::to_string(seed));
        std::string names = "# " + stretch["regionName"].get<std::string>() + ", " +
                            stretch["subAreaLabel"].get<std::string>();
        expected.push_back(names);
        for (const std::string& line : jsonStrings(stretch["lines"])) {
            expected.push_back(line);
        }
        if (stretch["gap"].get<bool>()) {
            expected.push_back(gapSentence(stretch));
        }
    }
    EXPECT_EQ(text, expected);
}

// Compact: a header a leg, then one line a stretch: its number, keys and
// what it met.
TEST(Formats, CompactHoldsOneLineAStretch)
{
    std::vector<Json> json;
    const std::uint64_t seed = seedWithAGap(json);
    const std::vector<std::string> compact = linesOf(rolled(kJourney, seed, SheetFormat::Compact));
    std::size_t at = 0;
    int leg = 0;
    for (const Json& stretch : json) {
        if (stretch["leg"] != leg) {
            leg = stretch["leg"].get<int>();
            if (leg > 1) {
                ASSERT_EQ(compact.at(at++), "");
            }
            EXPECT_EQ(compact.at(at++),
                      "# leg " + std::to_string(leg) + ", " + stretch["region"].get<std::string>() + ' ' +
                          stretch["subArea"].get<std::string>() + ", seed " + std::to_string(seed));
            EXPECT_EQ(compact.at(at++), "# " + stretch["regionName"].get<std::string>() + ", " +
                                            stretch["subAreaLabel"].get<std::string>());
        }
        const std::string line = compact.at(at++);
        const std::string start = std::to_string(stretch["stretch"].get<int>()) + "  " +
                                  stretch["region"].get<std::string>() + ' ' +
                                  stretch["subArea"].get<std::string>() + "  ";
        ASSERT_TRUE(line.starts_with(start)) << line;
        const std::string what = line.substr(start.size());
        if (!stretch["encounter"].get<bool>()) {
            EXPECT_EQ(what, "nothing met");
        } else if (stretch["gap"].get<bool>()) {
            EXPECT_EQ(what, gapSentence(stretch));
        } else {
            // The title line as the screen shows it, its category moved after
            // the name: "Animals, 5 Wolves" gives "5 Wolves (Animals; ...)".
            const std::vector<std::string> lines = jsonStrings(stretch["lines"]);
            std::string title;
            for (const std::string& each : lines) {
                if (!each.empty()) {
                    title = each;
                    break;
                }
            }
            const std::size_t comma = title.find(", ");
            const std::string named = comma == std::string::npos ? title : title.substr(comma + 2);
            EXPECT_TRUE(what.starts_with(named)) << what << " | " << title;
        }
    }
    EXPECT_EQ(at, compact.size());
}

TEST(Formats, CompactGivesTheCategoryLevelAndHits)
{
    // Around Dol Guldur, every stretch an encounter: Wolves show all three.
    const std::string compact = rolled({{"c", "b", 30}}, 4, SheetFormat::Compact, true);
    EXPECT_NE(compact.find(" Wolves (Animals; Level 3, Hits 65)\n"), std::string::npos) << compact;
    EXPECT_NE(compact.find("  Rain (Hazards)\n"), std::string::npos) << "no level or hits for notes alone";
}

// Markdown: a heading a leg and a stretch, each screen in a fenced block
// line for line (rendered and read back by the end-to-end tests).
TEST(Formats, MarkdownHoldsEachScreenInAFencedBlock)
{
    std::vector<Json> json;
    const std::uint64_t seed = seedWithAGap(json);
    const std::vector<std::string> markdown = linesOf(rolled(kJourney, seed, SheetFormat::Markdown));
    std::vector<std::string> expected = {"# Journey, seed " + std::to_string(seed)};
    int leg = 0;
    for (const Json& stretch : json) {
        if (stretch["leg"] != leg) {
            leg = stretch["leg"].get<int>();
            expected.emplace_back();
            expected.push_back("## Leg " + std::to_string(leg) + ": ");  // the names follow, escaped
        }
        expected.emplace_back();
        expected.push_back("### Stretch " + std::to_string(stretch["stretch"].get<int>()));
        expected.emplace_back();
        const std::vector<std::string> lines = jsonStrings(stretch["lines"]);
        if (!lines.empty()) {
            expected.emplace_back("```text");
            expected.insert(expected.end(), lines.begin(), lines.end());
            expected.emplace_back("```");
        }
        if (stretch["gap"].get<bool>()) {
            if (!lines.empty()) {
                expected.emplace_back();
            }
            expected.push_back(gapSentence(stretch));
        }
    }
    ASSERT_EQ(markdown.size(), expected.size());
    for (std::size_t i = 0; i < markdown.size(); ++i) {
        if (expected[i].starts_with("## Leg ")) {
            EXPECT_TRUE(markdown[i].starts_with(expected[i])) << markdown[i];
        } else {
            EXPECT_EQ(markdown[i], expected[i]) << "line " << i + 1;
        }
    }
}

// The header lines, in the worst case: the widest stretch and leg numbers
// and seed, for every sub-area; the names read back whole from them.
TEST(Formats, HeadersFitEightyColumnsForEverySubArea)
{
    std::size_t checked = 0;
    for (const Region& region : kRegions) {
        for (const MenuLine& line : region.menuLines) {
            if (line.kind != MenuLineKind::Item) {
                continue;
            }
            const SubArea& subArea = line.subArea;
            const std::string names = std::string(regionName(region)) + ", " + std::string(subArea.label);
            for (const std::string& header :
                 {textStretchHeader(region, subArea, 1'000'000, 1'000'000, true, 18446744073709551615ULL),
                  compactLegHeader(region, subArea, 1'000'000, 18446744073709551615ULL)}) {
                const std::vector<std::string> lines = linesOf(header);
                ASSERT_GE(lines.size(), 2U);
                std::string readBack;
                for (std::size_t i = 0; i < lines.size(); ++i) {
                    EXPECT_LE(cellCount(lines[i]), kSheetWidth) << lines[i];
                    ASSERT_TRUE(lines[i].starts_with("# ")) << lines[i];
                    if (i > 1) {
                        readBack += ' ';
                    }
                    if (i > 0) {
                        readBack += lines[i].substr(2);
                    }
                }
                EXPECT_EQ(readBack, names);
            }
            ++checked;
        }
    }
    EXPECT_EQ(checked, 72U);
}

// The draws in JSON let a sheet be checked by hand: the check against the
// chance, the table's roll against the rows.
TEST(Formats, JsonRollsAreTheDrawsMade)
{
    const std::vector<Json> lines = readJsonLines(rolled({{"c", "b", 200}}, 7, SheetFormat::Json));
    const SubArea& aroundDolGuldur = subAreaOf('c', 'b');
    for (const Json& line : lines) {
        const Json& rolls = line["rolls"];
        ASSERT_TRUE(rolls["check"].is_number()) << "each stretch here starts with the check";
        const int check = rolls["check"].get<int>();
        EXPECT_EQ(line["encounter"].get<bool>(), check <= aroundDolGuldur.encounterChance);
        if (!line["encounter"].get<bool>()) {
            EXPECT_TRUE(rolls["table"].is_null());
            EXPECT_TRUE(rolls["number"].is_null());
            continue;
        }
        const int table = rolls["table"].get<int>();
        const TableRow* row = findRow(aroundDolGuldur.table.rows, table);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(line["entry"], row->target.entry->key);
        EXPECT_TRUE(rolls["secondary"].is_null()) << "no row here names a secondary roll";
        EXPECT_EQ(rolls["number"].is_number(), row->target.entry->showsNumber());
    }
}

// --encounter: no check, the table every stretch.
TEST(Formats, EveryStretchAnEncounterDrawsNoCheck)
{
    const std::vector<Json> lines =
        readJsonLines(rolled({{"c", "b", 30}, {"h", "f", 30}}, 11, SheetFormat::Json, true));
    ASSERT_EQ(lines.size(), 60U);
    for (const Json& line : lines) {
        EXPECT_TRUE(line["encounter"].get<bool>());
        EXPECT_TRUE(line["rolls"]["check"].is_null());
        EXPECT_TRUE(line["rolls"]["table"].is_number());
    }
}

}  // namespace
