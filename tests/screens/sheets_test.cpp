// The command line's side of the screens: regions and sub-areas found by
// key or name, stretches rolled with the screens' own procedures, and the
// sheets made from them, checked against what the interactive program shows
// for the same seed and keys.
#include "screens/sheets.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "console/random_source.hpp"
#include "console/screen_text.hpp"
#include "content/entries/encounter_entry.hpp"
#include "content/regions/region_catalogue.hpp"
#include "screens/catalogue_lookup.hpp"
#include "screens/main_menu.hpp"
#include "screens/stretches.hpp"
#include "support/case_names.hpp"
#include "support/json_reader.hpp"
#include "support/scripted.hpp"

namespace {

// Takes keys that the catalogue holds. The lookup's own error is reported before the pointer is
// used; ASSERT is not an option in a function that returns a value. The reference is to the
// SubArea pointed at, not to the local Lookup.
const SubArea& subAreaOf(char region, char key)
{
    const Lookup<SubArea> found = findSubAreaNamed(*findRegion(region), std::string(1, key));
    EXPECT_NE(found.found, nullptr) << found.error;
    return *found.found;
}

// What the tests keep of a stretch once the callback has returned. An encounter with a null entry
// is a valid combination: the check hit, but the table roll fell into a gap.
struct Rolled {
    bool encounter;
    const EncounterEntry* entry;
    std::vector<std::string> lines;
};

// Rolls count stretches through rollStretches and collects them in order. The random source is the
// caller's, so its leftover or recorded draws can be checked afterwards.
std::vector<Rolled> rolled(RandomSource& random, const SubArea& subArea, long count)
{
    std::vector<Rolled> out;
    rollStretches(random, subArea, count, [&](const Stretch& stretch) {
        // Before the push, the size is the number of stretches already seen, so the first must be
        // numbered 1 and the rest must follow without a gap.
        EXPECT_EQ(stretch.number, static_cast<long>(out.size()) + 1);
        // shownInteractively turns its screens into lines with the same arguments. Both places
        // have to change together, or the comparison between sheet and program breaks.
        out.push_back({stretch.encounter, stretch.entry, screenLines(stretch.screen, 2, false)});
    });
    return out;
}

// Joins the pieces handed to the writer in the order they come. The returned reason is empty on
// success; a caller that passes no error pointer ignores it.
std::string sheet(const RollRequest& request, std::string* error = nullptr)
{
    std::string text;
    const std::string why = writeRollSheet(request, [&](std::string_view piece) { text += piece; });
    if (error != nullptr) {
        *error = why;
    }
    return text;
}

// The interactive program under the same seed, with the keys a referee
// presses to travel on as the sheet does: l after an encounter, and after a
// no-encounter screen a key back to the menu and the sub-area again, for a
// new check. Notes the screen each stretch shows.
std::vector<std::vector<std::string>> shownInteractively(std::uint64_t seed, char region, char key,
                                                         const std::vector<Rolled>& sheet)
{
    // Stands in for both screen and keyboard. A read comes with the screen then on show, which is
    // the answer to the key before it, so whether to record it is remembered from one read to the
    // next in stretchShown.
    class Recording final : public Display {
    public:
        std::deque<std::pair<Key, bool>> keys;  // each key, and whether the screen after it is a stretch
        std::vector<std::vector<std::string>> stretches;
        bool stretchShown = false;

        void show(const Screen& /*screen*/) override {}
        void playTone(int /*hertz*/, int /*milliseconds*/) override {}
        Key readKey(const Screen& screen) override
        {
            // Recording has to come before the test for an empty queue. The last stretch's screen
            // arrives with the read that finds no keys left, so the other order would lose it and
            // leave 39 of 40 stretches.
            if (stretchShown) {
                stretches.push_back(screenLines(screen, 2, false));
            }
            if (keys.empty()) {
                throw InputEnded{};
            }
            // The pair is copied, not referenced, because pop_front destroys the element it came
            // from.
            const auto [next, showsStretch] = keys.front();
            keys.pop_front();
            stretchShown = showsStretch;
            return next;
        }
    } display;
    // The first key picks the region on the main menu and the second the sub-area. That already
    // shows stretch 1, which is why the loop below starts at index 1.
    display.keys = {{static_cast<Key>(region), false}, {static_cast<Key>(key), true}};
    for (std::size_t i = 1; i < sheet.size(); ++i) {
        // The keys that lead to a stretch depend on how the one before it ended. For region c,
        // sub-area b and the results miss, hit, miss, the queue becomes c, b, x, b, l: x and b
        // after the miss, l after the hit.
        if (sheet[i - 1].encounter) {
            display.keys.emplace_back(U'l', true);
        } else {
            display.keys.emplace_back(U'x', false);
            display.keys.emplace_back(static_cast<Key>(key), true);
        }
    }
    Console console(display);
    console.setForeground(Colour::LightGrey);
    // A generator of its own, started from the same seed. The two sides agree only if the program
    // and the sheet make the same draws in the same order.
    Xoshiro256Random random(seed);
    try {
        runMainMenu(console, random);
    } catch (const InputEnded&) {
    }
    return display.stretches;
}

struct SameAsInteractiveCase {
    const char* name;
    char region;
    char key;
    std::uint64_t seed;
};

void PrintTo(const SameAsInteractiveCase& c, std::ostream* out)
{
    *out << c.name;
}

class SheetStretches : public ::testing::TestWithParam<SameAsInteractiveCase> {};

// Stretch for stretch, the sheet shows what the program shows for the same
// seed and keys; enough stretches that both screens and the Waterhole's
// second roll come up.
TEST_P(SheetStretches, AreTheProgramsScreens)
{
    const SameAsInteractiveCase& c = GetParam();
    constexpr long kStretches = 40;
    Xoshiro256Random random(c.seed);
    // The sheet has to be rolled first, since its hits and misses decide which keys the
    // interactive run gets. If the program then came to another result, the later keys would lead
    // elsewhere and the lines would differ.
    const std::vector<Rolled> sheet = rolled(random, subAreaOf(c.region, c.key), kStretches);
    const std::vector<std::vector<std::string>> shown = shownInteractively(c.seed, c.region, c.key, sheet);
    // An assertion and not an expectation, because the loop below indexes shown by the sheet's
    // positions.
    ASSERT_EQ(shown.size(), sheet.size());
    int encounters = 0;
    for (std::size_t i = 0; i < sheet.size(); ++i) {
        EXPECT_EQ(sheet[i].lines, shown[i]) << "stretch " << i + 1;
        encounters += sheet[i].encounter ? 1 : 0;
    }
    // The two bounds require at least one hit and one miss, so a seed that gave only one kind of
    // screen could not pass for a full comparison.
    EXPECT_GT(encounters, 0);
    EXPECT_LT(encounters, kStretches);
}

// LargestSeed is the highest value a 64-bit unsigned integer can hold, and shows that the seed
// reaches the generator without being cut or turned negative. It needs the ULL suffix because it
// does not fit a signed type.
INSTANTIATE_TEST_SUITE_P(SubAreas, SheetStretches,
                         ::testing::Values(SameAsInteractiveCase{"AroundDolGuldur", 'c', 'b', 42},
                                           SameAsInteractiveCase{"GwaithloPlainWithAGap", 'e', 'a', 7},
                                           SameAsInteractiveCase{"WaterholeMissesThenHits", 'h', 'f', 1},
                                           SameAsInteractiveCase{"FarHaradsKeyL", 'g', 'l', 2026},
                                           SameAsInteractiveCase{"LargestSeed", 'c', 'b',
                                                                 18446744073709551615ULL}),
                         byName<SameAsInteractiveCase>);

// The draws state exactly what a stretch may consume, since the test also requires that none are
// left over.
struct EntryCase {
    const char* name;
    std::vector<std::uint32_t> draws;  // check, table, and the entry's own
    bool encounter;
    const char* entry;  // nullptr: none shown
};

void PrintTo(const EntryCase& c, std::ostream* out)
{
    *out << c.name;
}

class StretchEntry : public ::testing::TestWithParam<EntryCase> {};

// The entry a stretch reports is the one its draws pick: straight from the
// table, through a secondary roll, or none for a gap or a miss.
TEST_P(StretchEntry, IsTheOneTheDrawsPick)
{
    const EntryCase& c = GetParam();
    ScriptedRandom random;
    for (const std::uint32_t draw : c.draws) {
        random.push(draw);
    }
    const std::vector<Rolled> one = rolled(random, subAreaOf('e', 'a'), 1);
    ASSERT_EQ(one.size(), 1U);
    EXPECT_EQ(one[0].encounter, c.encounter);
    // A null entry is handled apart because the key cannot be compared with a null C string.
    if (c.entry == nullptr) {
        EXPECT_EQ(one[0].entry, nullptr);
    } else {
        ASSERT_NE(one[0].entry, nullptr);
        EXPECT_EQ(one[0].entry->key, c.entry);
    }
    EXPECT_EQ(random.remaining(), 0U) << "every scripted draw made";
}

// In the first case 1 hits, 65 picks the trolls and 2 goes to the entry. In the second 91 leads to
// a further roll, and the draws 50 and 1 finish at Wargs. In the third 66 lies in a gap, so the
// encounter stands without an entry. A miss stops after its single draw.
INSTANTIATE_TEST_SUITE_P(GwaithloPlain, StretchEntry,
                         ::testing::Values(EntryCase{"FromTheTable", {1, 65, 2}, true, "Hill Trolls #1"},
                                           EntryCase{"ThroughASecondaryRoll", {1, 91, 50, 1}, true, "Wargs"},
                                           EntryCase{"GapShowsNone", {1, 66}, true, nullptr},
                                           EntryCase{"Miss", {100}, false, nullptr}),
                         byName<EntryCase>);

TEST(StretchesAtTheWaterhole, RollTheTableAgainAfterAnEncounter)
{
    // Miss (check 100), then a check that hits (1) and its table roll, then
    // the table again at once with no check.
    ScriptedRandom random({100, 1, 1, 1});
    const SubArea& waterhole = subAreaOf('h', 'f');
    // The script rests on this flag. If the third stretch made a check of its own, the three
    // stretches would need five draws and not four.
    ASSERT_TRUE(waterhole.rerollSkipsCheck);
    std::vector<ScriptedRandom::Draw> draws;
    const std::vector<Rolled> three = rolled(random, waterhole, 3);
    EXPECT_FALSE(three[0].encounter);
    EXPECT_TRUE(three[1].encounter);
    EXPECT_TRUE(three[2].encounter);
    ASSERT_EQ(random.draws().size(), 4U);
    // The values cannot tell the rolls apart, as the last three are all 1, so the bounds are
    // compared. Draws 0 and 1 are the checks, and draws 2 and 3 must share the range of the table.
    EXPECT_EQ(random.draws()[2].hi, random.draws()[3].hi) << "the third stretch draws the table, no check";
    EXPECT_EQ(random.draws()[0].hi, 100U);
    EXPECT_EQ(random.draws()[1].hi, 100U);
}

struct NamesCase {
    const char* name;
    const char* region;
    const char* subArea;
    const char* regionKey;
    const char* subAreaKey;
};

void PrintTo(const NamesCase& c, std::ostream* out)
{
    *out << c.name;
}

class Names : public ::testing::TestWithParam<NamesCase> {};

// The header of a sheet names its region and sub-area, so equal text under one seed means that the
// name and the key led to the same place.
TEST_P(Names, GiveTheSameRollAsKeys)
{
    const NamesCase& c = GetParam();
    std::string error;
    const std::string byName =
        sheet({.region = c.region, .subArea = c.subArea, .stretches = 8, .seed = 99}, &error);
    EXPECT_EQ(error, "");
    const std::string byKey =
        sheet({.region = c.regionKey, .subArea = c.subAreaKey, .stretches = 8, .seed = 99});
    // Two refused requests would both give empty text and compare equal, so the sheet made by key
    // has to hold something.
    EXPECT_FALSE(byKey.empty());
    EXPECT_EQ(byName, byKey);
}

// A name matches when its folded form begins the folded label. "Around--Dol  GULDUR, for 3" folds
// to "around dol guldur for 3", which begins the label of b on the Mirkwood menu.
INSTANTIATE_TEST_SUITE_P(
    Cases, Names,
    ::testing::Values(NamesCase{"Prefixes", "mirkwood", "around dol", "c", "b"},
                      NamesCase{"CaseAndPunctuation", "MIRK", "Around--Dol  GULDUR, for 3", "c", "b"},
                      NamesCase{"PunctuationInTheName", "dunfearan dunland", "gwaithlo", "e", "a"},
                      NamesCase{"UmlautTyped", "greater", "Tür", "i", "g"},
                      NamesCase{"UmlautAsItsPlainLetter", "greater harad", "tur beterka", "i", "g"},
                      NamesCase{"AcuteAsItsPlainLetter", "GREATER HARAD;", "sara", "i", "h"},
                      NamesCase{"CapitalUmlaut", "greater", "TÜR", "i", "g"},
                      NamesCase{"OnFarHaradsMenu", "far harad", "mirror", "g", "l"}),
    byName<NamesCase>);

struct RefusalCase {
    const char* name;
    const char* region;
    const char* subArea;
    const char* error;
};

void PrintTo(const RefusalCase& c, std::ostream* out)
{
    *out << c.name;
}

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, SayWhyInOneLineAndWriteNothing)
{
    const RefusalCase& c = GetParam();
    std::string error;
    // The empty text shows that nothing was written before the refusal, not even a header. The
    // number of stretches is left at its default, since neither lookup depends on it.
    EXPECT_EQ(sheet({.region = c.region, .subArea = c.subArea, .seed = 1}, &error), "");
    EXPECT_EQ(error, c.error);
}

// A single character is looked up as a key and anything else as the start of a name, so "k" and
// "gondor" are refused in different words. "fa" fits two regions and "far" only one. A link is not
// followed: by key or by name, the answer is the request to use for the region it opens.
INSTANTIATE_TEST_SUITE_P(
    Cases, Refusals,
    ::testing::Values(
        RefusalCase{"UnknownRegionKey", "k", "a",
                    "no region has the key 'k' (the keys are a to j); try 'encounters list'"},
        RefusalCase{"UnknownRegionName", "gondor", "a",
                    "no region's name starts with 'gondor'; try 'encounters list'"},
        RefusalCase{"EmptyName", "", "a", "no region's name starts with ''; try 'encounters list'"},
        RefusalCase{"AmbiguousRegion", "fa", "a",
                    "'fa' fits more than one region: b (Fangorn), g (Far Harad)"},
        RefusalCase{"UnknownSubAreaKey", "c", "z",
                    "the Mirkwood menu has no key 'z'; try 'encounters list c'"},
        RefusalCase{"RegionWithoutSemicolon", "j", "z",
                    "the Rohan menu has no key 'z'; try 'encounters list j'"},
        RefusalCase{"UnknownSubAreaName", "c", "the",
                    "no sub-area of Mirkwood starts with 'the'; try 'encounters list c'"},
        RefusalCase{
            "AmbiguousSubArea", "g", "the",
            "'the' fits more than one line of the Far Harad menu: a (The Katedrala for 1/5 miles or 1 hour "
            "one roll), b (The Port for 1/5 miles or 1/2 hours one roll), h (The Gaj for 5 miles or 4 hours "
            "one roll)"},
        RefusalCase{"LinkByKey", "g", "j",
                    "j on the Far Harad menu opens another region, h (Suza Sumar, rainforest): name it as "
                    "'encounters roll h SUBAREA'"},
        RefusalCase{"LinkByName", "far", "rain forest",
                    "j on the Far Harad menu opens another region, h (Suza Sumar, rainforest): name it as "
                    "'encounters roll h SUBAREA'"}),
    byName<RefusalCase>);

TEST(FoldedName, TakesCaseAccentsAndPunctuationAlike)
{
    // A run of spaces, punctuation and signs such as ½ becomes one space, so the comma, the ½ and
    // the spaces around them leave a single gap before "mile".
    EXPECT_EQ(foldedName("Tür Beterka, ½ mile"), "tur beterka mile");
    EXPECT_EQ(foldedName("  SÁRA--Bask;"), "sara bask");
    // One letter may fold to two, ß to ss and Æ to ae, so the folded name can have more letters
    // than the original.
    EXPECT_EQ(foldedName("Straße Æsir Øre"), "strasse aesir ore");
    EXPECT_EQ(foldedName("1/4"), "1 4");
    // Separators at either end are dropped, so a name made of nothing else folds to an empty
    // string.
    EXPECT_EQ(foldedName("»½;"), "");
}

TEST(RollSheet, SameSeedGivesTheSameBytesAndAnotherSeedOtherStretches)
{
    const RollRequest request{.region = "c", .subArea = "b", .stretches = 30, .seed = 42};
    // Two separate calls: state carried from one to the next, such as a generator not started
    // afresh from the seed, would make them differ.
    EXPECT_EQ(sheet(request), sheet(request));
    RollRequest other = request;
    other.seed = 43;
    EXPECT_NE(sheet(request), sheet(other));
}

TEST(RollSheet, TextIsAHeaderAndTheRowsOfEachStretch)
{
    Xoshiro256Random random(5);
    const std::vector<Rolled> stretches = rolled(random, subAreaOf('c', 'b'), 3);
    std::string expected;
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        // The empty line goes between stretches, so there is none before the first header and none
        // after the last row.
        expected += i == 0 ? "" : "\n";
        expected += "# Mirkwood (c), Around Dol Guldur for 3 miles or 3 hours one roll (b): stretch " +
                    std::to_string(i + 1) + ", seed 5\n";
        for (const std::string& line : stretches[i].lines) {
            expected += line + "\n";
        }
    }
    EXPECT_EQ(sheet({.region = "c", .subArea = "b", .stretches = 3, .seed = 5}), expected);
    // Colours were not asked for, so no escape character may appear. Checking expected is enough,
    // as the line above has compared it with the sheet.
    EXPECT_EQ(expected.find('\x1b'), std::string::npos);
}

TEST(RollSheet, HeaderNamesTheRegionWithoutTheSemicolonOfItsMenuLine)
{
    const std::string text = sheet({.region = "j", .subArea = "a", .stretches = 1, .seed = 5});
    EXPECT_TRUE(text.starts_with("# Rohan (j), ")) << text;
}

// With colours each line carries the screen's colours and ends reset; with
// the sequences taken out it is the plain line.
TEST(RollSheet, ColoursTakenOutLeaveThePlainText)
{
    const RollRequest plain{.region = "c", .subArea = "b", .stretches = 6, .seed = 42};
    // A copy with one field changed, so a difference between the two sheets can come only from the
    // colours.
    RollRequest coloured = plain;
    coloured.colours = true;
    const std::string text = sheet(coloured);
    // In terminal colour codes 0 resets, 91 is bright red text, 93 bright yellow and 40 a black
    // background.
    EXPECT_NE(text.find("\x1b[0;91;40m"), std::string::npos)
        << "light red, as the encounter screen draws entries";
    EXPECT_NE(text.find("\x1b[0;93;40mAfter"), std::string::npos) << "the yellow banner";
    std::string stripped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\x1b') {
            // Jumps to the m that closes the colour sequence, and the loop's own step then moves
            // past it. In "\x1b[0;93;40mAfter" the index goes from 0 to 9, and copying resumes
            // with the A at 10.
            i = text.find('m', i);
            continue;
        }
        stripped += text[i];
    }
    EXPECT_EQ(stripped, sheet(plain));
}

// Each line of --json is one object with every field, matching the
// stretches themselves.
TEST(RollSheet, JsonLinesParseAndCarryEveryField)
{
    constexpr long kStretches = 25;
    const std::string json = sheet({.region = "h",
                                    .subArea = "f",
                                    .stretches = kStretches,
                                    .seed = 18446744073709551615ULL,
                                    .json = true});
    // Rolls the same stretches again from the same seed, as the source for the expected values.
    // The Waterhole is used here, so its table rolls without a check are covered too.
    Xoshiro256Random random(18446744073709551615ULL);
    const std::vector<Rolled> stretches = rolled(random, subAreaOf('h', 'f'), kStretches);
    std::size_t start = 0;
    long number = 0;
    while (start < json.size()) {
        const std::size_t end = json.find('\n', start);
        ASSERT_NE(end, std::string::npos) << "every line ends in a newline";
        const std::optional<JsonValue> line = JsonReader::read(json.substr(start, end - start));
        ASSERT_TRUE(line.has_value()) << json.substr(start, end - start);
        // Here number is still the zero-based index; after the increment it is the stretch number
        // the line must carry, so the first line is compared with element 0 and says 1. With more
        // lines than stretches, at() throws instead of reading past the end.
        const Rolled& expected = stretches.at(static_cast<std::size_t>(number));
        ++number;
        // The nine fields are those read below, so an additional one fails as well as a missing
        // one.
        EXPECT_EQ(line->object()->size(), 9U);
        EXPECT_EQ(*line->member("region")->string(), "h");
        EXPECT_EQ(*line->member("regionName")->string(), "Suza Sumar, rainforest");
        EXPECT_EQ(*line->member("subArea")->string(), "f");
        EXPECT_EQ(*line->member("subAreaLabel")->string(), "Waterhole for 1 hour one roll");
        EXPECT_EQ(*line->member("stretch")->number(), static_cast<double>(number));
        // The seed is written as a string because a double holds whole numbers exactly only up to
        // 2 to the power of 53, and this one would lose its last digits.
        EXPECT_EQ(*line->member("seed")->string(), "18446744073709551615");
        EXPECT_EQ(*line->member("encounter")->boolean(), expected.encounter);
        if (expected.entry == nullptr) {
            // The field stays in the object with a null value after a miss or a gap; it is not
            // left out.
            EXPECT_TRUE(line->member("entry")->isNull());
        } else {
            EXPECT_EQ(*line->member("entry")->string(), expected.entry->key);
        }
        std::vector<std::string> lines;
        for (const JsonValue& row : *line->member("lines")->array()) {
            lines.push_back(*row.string());
        }
        EXPECT_EQ(lines, expected.lines);
        start = end + 1;
    }
    // The loop stops without complaint when the text ends early, so the number of lines has to be
    // checked on its own.
    EXPECT_EQ(number, kStretches);
}

// Counterpart of sheet for the catalogue. Without a region it lists them all; with one, the text
// may be a key or the start of a name.
std::string list(std::optional<std::string_view> region, bool json, std::string* error = nullptr)
{
    std::string text;
    const std::string why = writeCatalogueList(region, json, [&](std::string_view piece) { text += piece; });
    if (error != nullptr) {
        *error = why;
    }
    return text;
}

TEST(CatalogueList, NamesEverySubAreaAndLink)
{
    const std::string text = list(std::nullopt, false);
    std::size_t items = 0;
    for (const Region& region : kRegions) {
        EXPECT_NE(text.find(std::string(1, region.key) + "  " + std::string(region.mainMenuLabel) + "\n"),
                  std::string::npos);
        for (const MenuLine& line : region.menuLines) {
            if (line.kind == MenuLineKind::Item) {
                ++items;
                // The whole row is searched for, from its indent to the newline, so extra text on
                // either side of the chance would be noticed.
                const std::string row = "   " + std::string(1, line.subArea.key) + "  " +
                                        std::string(line.subArea.label) + " (encounter chance " +
                                        std::to_string(line.subArea.encounterChance) + " in 100)\n";
                EXPECT_NE(text.find(row), std::string::npos) << row;
            }
        }
    }
    EXPECT_EQ(items, subAreaCount());
    // A link has no encounter chance; its row names the region it opens and that region's key
    // instead.
    EXPECT_NE(text.find("   j  Rain Forest Suza Sumar for 4 miles or 3 hours one roll (opens Suza Sumar, "
                        "rainforest (h))\n"),
              std::string::npos);
    EXPECT_EQ(list("mirk", false), list("c", false));
    // The list of one region has to appear unchanged inside the full list, so both must be laid
    // out in the same way.
    EXPECT_NE(text.find(list("c", false)), std::string::npos);
}

TEST(CatalogueList, JsonHasOneObjectARegion)
{
    const std::string json = list(std::nullopt, true);
    std::size_t start = 0;
    std::size_t regions = 0;
    std::size_t subAreas = 0;
    std::size_t links = 0;
    while (start < json.size()) {
        const std::size_t end = json.find('\n', start);
        const std::optional<JsonValue> line = JsonReader::read(json.substr(start, end - start));
        ASSERT_TRUE(line.has_value()) << json.substr(start, end - start);
        // Lines and regions are paired by position, so the output has to keep the order of
        // kRegions.
        const Region& region = kRegions[regions++];
        EXPECT_EQ(*line->member("region")->string(), std::string(1, region.key));
        EXPECT_EQ(*line->member("regionName")->string(), region.mainMenuLabel);
        for (const JsonValue& subArea : *line->member("subAreas")->array()) {
            // Each listed key is looked up again, which shows that it can be used to name that
            // sub-area and that label and chance belong to it.
            const Lookup<SubArea> found = findSubAreaNamed(region, *subArea.member("subArea")->string());
            ASSERT_NE(found.found, nullptr);
            EXPECT_EQ(*subArea.member("subAreaLabel")->string(), found.found->label);
            EXPECT_EQ(*subArea.member("encounterChance")->number(), found.found->encounterChance);
            ++subAreas;
        }
        for (const JsonValue& link : *line->member("links")->array()) {
            EXPECT_EQ(*link.member("opensRegion")->string(), "h");
            EXPECT_EQ(*link.member("opensRegionName")->string(), "Suza Sumar, rainforest");
            ++links;
        }
        start = end + 1;
    }
    EXPECT_EQ(regions, std::size(kRegions));
    EXPECT_EQ(subAreas, subAreaCount());
    // The one link is j of Far Harad. Links have an array of their own, so they do not disturb the
    // count of sub-areas above.
    EXPECT_EQ(links, 1U);
}

TEST(CatalogueList, RefusesARegionNotFound)
{
    std::string error;
    EXPECT_EQ(list("fa", false, &error), "");
    EXPECT_EQ(error, "'fa' fits more than one region: b (Fangorn), g (Far Harad)");
}

}  // namespace
