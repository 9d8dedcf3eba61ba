// The command line's sheets: regions and sub-areas found by key or name,
// journeys rolled with the screens' own stretch stepper, and the sheets made
// from them in each format, checked against what the interactive program
// shows for the same seed and keys.
#include "cli/sheets.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/journey.hpp"
#include "cli/lookup.hpp"
#include "console/random_source.hpp"
#include "console/screen_text.hpp"
#include "content/entries/encounter_entry.hpp"
#include "content/regions/region_catalogue.hpp"
#include "screens/main_menu.hpp"
#include "support/case_names.hpp"
#include "support/json_lines.hpp"
#include "support/scripted.hpp"

namespace {

const SubArea& subAreaOf(char region, char key)
{
    const Lookup<SubArea> found = findSubAreaNamed(*findRegion(region), std::string(1, key));
    EXPECT_NE(found.found, nullptr) << found.error;
    return *found.found;
}

Leg legOf(char region, char key, long stretches)
{
    return {.region = findRegion(region), .subArea = &subAreaOf(region, key), .stretches = stretches};
}

struct Rolled {
    long leg;
    bool encounter;
    const EncounterEntry* entry;
    StretchRolls rolls;
    std::vector<std::string> lines;
};

std::vector<Rolled> rolledJourney(RandomSource& random, const std::vector<Leg>& legs,
                                  bool everyEncounter = false)
{
    std::vector<Rolled> out;
    rollJourney(random, legs, everyEncounter, [&](const JourneyStretch& stretch) {
        EXPECT_EQ(stretch.number, static_cast<long>(out.size()) + 1);
        out.push_back({stretch.leg, stretch.shown.encounter, stretch.shown.entry, stretch.shown.rolls,
                       screenLines(stretch.screen, 2, false)});
    });
    return out;
}

std::vector<Rolled> rolled(RandomSource& random, const SubArea& subArea, long count)
{
    // The region does not change what is rolled; the first is as good as any.
    return rolledJourney(random, {{.region = &kRegions[0], .subArea = &subArea, .stretches = count}});
}

struct Sheet {
    std::vector<LegRequest> legs;
    std::uint64_t seed = 0;
    SheetFormat format = SheetFormat::Text;
    bool colours = false;
    bool everyEncounter = false;
};

std::string sheet(const Sheet& named, std::string* error = nullptr)
{
    const RollRequest request{.legs = named.legs,
                              .seed = named.seed,
                              .format = named.format,
                              .colours = named.colours,
                              .everyStretchAnEncounter = named.everyEncounter};
    std::string text;
    const std::string why = writeRollSheet(request, [&](std::string_view piece) { text += piece; });
    if (error != nullptr) {
        *error = why;
    }
    return text;
}

// The interactive program under the same seed, with the keys a referee
// presses to travel on as the sheet does: within a leg, l after an
// encounter, and after a no-encounter screen a key back to the menu and the
// sub-area again, for a new check; for a new leg, a key back to the menu and
// the new sub-area's key. The first leg's region is chosen on the main menu
// (and a leg in another region opened from its menu, as Far Harad's j opens
// Suza Sumar). Notes the screen each stretch shows.
std::vector<std::vector<std::string>> shownInteractively(std::uint64_t seed, std::u32string_view menuKeys,
                                                         const std::vector<Leg>& legs,
                                                         const std::vector<Rolled>& sheet)
{
    class Recording final : public Display {
    public:
        std::deque<std::pair<Key, bool>> keys;  // each key, and whether the screen after it is a stretch
        std::vector<std::vector<std::string>> stretches;
        bool stretchShown = false;

        void show(const Screen& /*screen*/) override {}
        void playTone(int /*hertz*/, int /*milliseconds*/) override {}
        Key readKey(const Screen& screen) override
        {
            if (stretchShown) {
                stretches.push_back(screenLines(screen, 2, false));
            }
            if (keys.empty()) {
                throw InputEnded{};
            }
            const auto [next, showsStretch] = keys.front();
            keys.pop_front();
            stretchShown = showsStretch;
            return next;
        }
    } display;
    std::size_t menuKey = 0;
    display.keys.emplace_back(menuKeys[menuKey++], false);
    for (std::size_t i = 0; i < sheet.size(); ++i) {
        const auto key = static_cast<Key>(legs[static_cast<std::size_t>(sheet[i].leg - 1)].subArea->key);
        const bool sameLeg = i > 0 && sheet[i].leg == sheet[i - 1].leg;
        if (sameLeg && sheet[i - 1].encounter) {
            display.keys.emplace_back(U'l', true);
            continue;
        }
        if (i > 0) {
            display.keys.emplace_back(U'x', false);
        }
        if (!sameLeg && i > 0 &&
            legs[static_cast<std::size_t>(sheet[i].leg - 1)].region !=
                legs[static_cast<std::size_t>(sheet[i - 1].leg - 1)].region) {
            display.keys.emplace_back(menuKeys[menuKey++], false);  // the line that opens the next region
        }
        display.keys.emplace_back(key, true);
    }
    Console console(display);
    console.setForeground(Colour::LightGrey);
    Xoshiro256Random random(seed);
    try {
        runMainMenu(console, random);
    } catch (const InputEnded&) {
    }
    return display.stretches;
}

struct SameAsInteractiveCase {
    const char* name;
    std::vector<Leg> legs;
    std::u32string menuKeys;  // the main menu's key, then each key that opens a leg's region
    std::uint64_t seed;
};

void PrintTo(const SameAsInteractiveCase& c, std::ostream* out)
{
    *out << c.name;
}

class SameAsTheScreens : public ::testing::TestWithParam<SameAsInteractiveCase> {};

// Stretch for stretch, the sheet shows what the program shows for the same
// seed and keys; enough stretches that both screens and the Waterhole's
// second roll come up.
TEST_P(SameAsTheScreens, StretchForStretch)
{
    const SameAsInteractiveCase& c = GetParam();
    Xoshiro256Random random(c.seed);
    const std::vector<Rolled> sheet = rolledJourney(random, c.legs);
    const std::vector<std::vector<std::string>> shown = shownInteractively(c.seed, c.menuKeys, c.legs, sheet);
    ASSERT_EQ(shown.size(), sheet.size());
    std::size_t encounters = 0;
    for (std::size_t i = 0; i < sheet.size(); ++i) {
        EXPECT_EQ(sheet[i].lines, shown[i]) << "stretch " << i + 1;
        encounters += sheet[i].encounter ? 1 : 0;
    }
    EXPECT_GT(encounters, 0U);
    EXPECT_LT(encounters, sheet.size());
}

INSTANTIATE_TEST_SUITE_P(
    Journeys, SameAsTheScreens,
    ::testing::Values(SameAsInteractiveCase{"AroundDolGuldur", {legOf('c', 'b', 40)}, U"c", 42},
                      SameAsInteractiveCase{"GwaithloPlainWithAGap", {legOf('e', 'a', 40)}, U"e", 7},
                      SameAsInteractiveCase{"WaterholeMissesThenHits", {legOf('h', 'f', 40)}, U"h", 1},
                      SameAsInteractiveCase{"FarHaradsKeyL", {legOf('g', 'l', 40)}, U"g", 2026},
                      SameAsInteractiveCase{
                          "LargestSeed", {legOf('c', 'b', 40)}, U"c", 18446744073709551615ULL},
                      SameAsInteractiveCase{"ThreeLegsThroughMirkwood",
                                            {legOf('c', 'a', 12), legOf('c', 'b', 15), legOf('c', 'c', 12)},
                                            U"c",
                                            42},
                      SameAsInteractiveCase{"FromFarHaradToTheWaterhole",
                                            {legOf('g', 'a', 10), legOf('h', 'f', 20), legOf('h', 'a', 10)},
                                            U"gj",
                                            3}),
    byName<SameAsInteractiveCase>);

// A journey across regions is its legs rolled one after another from the
// same draws: each leg as a journey of its own from where the last one left
// the source.
TEST(Journey, IsItsLegsOneAfterAnotherFromTheSameDraws)
{
    const std::vector<Leg> legs = {legOf('c', 'b', 7), legOf('a', 'a', 5), legOf('h', 'f', 9)};
    Xoshiro256Random whole(99);
    const std::vector<Rolled> journey = rolledJourney(whole, legs);
    Xoshiro256Random apart(99);
    std::vector<Rolled> oneByOne;
    for (const Leg& leg : legs) {
        for (Rolled& each : rolledJourney(apart, {leg})) {
            oneByOne.push_back(std::move(each));
        }
    }
    ASSERT_EQ(journey.size(), 21U);
    ASSERT_EQ(oneByOne.size(), journey.size());
    for (std::size_t i = 0; i < journey.size(); ++i) {
        EXPECT_EQ(journey[i].lines, oneByOne[i].lines) << "stretch " << i + 1;
        EXPECT_EQ(journey[i].leg, i < 7 ? 1 : i < 12 ? 2 : 3);
    }
    EXPECT_EQ(whole.next(), apart.next()) << "the same draws taken in all";
}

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
    if (c.entry == nullptr) {
        EXPECT_EQ(one[0].entry, nullptr);
    } else {
        ASSERT_NE(one[0].entry, nullptr);
        EXPECT_EQ(one[0].entry->key, c.entry);
    }
    EXPECT_EQ(random.remaining(), 0U) << "every scripted draw made";
}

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
    ASSERT_TRUE(waterhole.rerollSkipsCheck);
    std::vector<ScriptedRandom::Draw> draws;
    const std::vector<Rolled> three = rolled(random, waterhole, 3);
    EXPECT_FALSE(three[0].encounter);
    EXPECT_TRUE(three[1].encounter);
    EXPECT_TRUE(three[2].encounter);
    ASSERT_EQ(random.draws().size(), 4U);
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

TEST_P(Names, GiveTheSameRollAsKeys)
{
    const NamesCase& c = GetParam();
    std::string error;
    const std::string byName = sheet({.legs = {{c.region, c.subArea, 8}}, .seed = 99}, &error);
    EXPECT_EQ(error, "");
    const std::string byKey = sheet({.legs = {{c.regionKey, c.subAreaKey, 8}}, .seed = 99});
    EXPECT_FALSE(byKey.empty());
    EXPECT_EQ(byName, byKey);
}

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
    EXPECT_EQ(sheet({.legs = {{c.region, c.subArea, 1}}, .seed = 1}, &error), "");
    EXPECT_EQ(error, c.error);
}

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
    EXPECT_EQ(foldedName("Tür Beterka, ½ mile"), "tur beterka mile");
    EXPECT_EQ(foldedName("  SÁRA--Bask;"), "sara bask");
    EXPECT_EQ(foldedName("Straße Æsir Øre"), "strasse aesir ore");
    EXPECT_EQ(foldedName("1/4"), "1 4");
    EXPECT_EQ(foldedName("»½;"), "");
}

// A refusal names nothing of the sheet: a later leg not found refuses the
// whole journey before any stretch is written.
TEST(RollSheet, ALaterLegNotFoundWritesNothing)
{
    std::string error;
    EXPECT_EQ(sheet({.legs = {{"c", "b", 3}, {"c", "z", 1}}, .seed = 1}, &error), "");
    EXPECT_EQ(error, "the Mirkwood menu has no key 'z'; try 'encounters list c'");
}

TEST(RollSheet, SameSeedGivesTheSameBytesAndAnotherSeedOtherStretches)
{
    const Sheet request{.legs = {{"c", "b", 30}}, .seed = 42};
    EXPECT_EQ(sheet(request), sheet(request));
    Sheet other = request;
    other.seed = 43;
    EXPECT_NE(sheet(request), sheet(other));
}

TEST(RollSheet, TextIsAHeaderAndTheRowsOfEachStretch)
{
    Xoshiro256Random random(5);
    const std::vector<Rolled> stretches = rolled(random, subAreaOf('c', 'b'), 3);
    std::string expected;
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        expected += i == 0 ? "" : "\n";
        expected += "# c b: stretch " + std::to_string(i + 1) +
                    ", seed 5\n# Mirkwood, Around Dol Guldur for 3 miles or 3 hours one roll\n";
        for (const std::string& line : stretches[i].lines) {
            expected += line + "\n";
        }
    }
    EXPECT_EQ(sheet({.legs = {{"c", "b", 3}}, .seed = 5}), expected);
    EXPECT_EQ(expected.find('\x1b'), std::string::npos);
}

TEST(RollSheet, HeaderNamesTheRegionWithoutTheSemicolonOfItsMenuLine)
{
    const std::string text = sheet({.legs = {{"j", "a", 1}}, .seed = 5});
    EXPECT_NE(text.find("\n# Rohan, "), std::string::npos) << text;
}

// A journey's text names each stretch's leg and numbers the stretches
// through the journey.
TEST(RollSheet, TextOfAJourneyNumbersItsStretchesThroughItsLegs)
{
    const std::string text = sheet({.legs = {{"c", "b", 2}, {"mirkwood", "skaurils", 1}}, .seed = 5});
    EXPECT_NE(text.find("# c b: stretch 1, leg 1, seed 5\n"), std::string::npos) << text;
    EXPECT_NE(text.find("# c b: stretch 2, leg 1, seed 5\n"), std::string::npos) << text;
    EXPECT_NE(text.find("# c c: stretch 3, leg 2, seed 5\n# Mirkwood, Skaurils March"), std::string::npos)
        << text;
}

// With colours each line carries the screen's colours and ends reset; with
// the sequences taken out it is the plain line.
TEST(RollSheet, ColoursTakenOutLeaveThePlainText)
{
    const Sheet plain{.legs = {{"c", "b", 6}}, .seed = 42};
    Sheet coloured = plain;
    coloured.colours = true;
    const std::string text = sheet(coloured);
    EXPECT_NE(text.find("\x1b[0;91;40m"), std::string::npos)
        << "light red, as the encounter screen draws entries";
    EXPECT_NE(text.find("\x1b[0;93;40mAfter"), std::string::npos) << "the yellow banner";
    std::string stripped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\x1b') {
            i = text.find('m', i);
            continue;
        }
        stripped += text[i];
    }
    EXPECT_EQ(stripped, sheet(plain));
}

// Each line of JSON is one object with every field, matching the stretches
// themselves, the draws among them.
TEST(RollSheet, JsonLinesParseAndCarryEveryField)
{
    constexpr long kStretches = 25;
    const std::string json = sheet(
        {.legs = {{"h", "f", kStretches}}, .seed = 18446744073709551615ULL, .format = SheetFormat::Json});
    Xoshiro256Random random(18446744073709551615ULL);
    const std::vector<Rolled> stretches = rolled(random, subAreaOf('h', 'f'), kStretches);
    const std::vector<Json> lines = readJsonLines(json);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kStretches));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Json& line = lines[i];
        const Rolled& expected = stretches[i];
        EXPECT_EQ(line.size(), 13U);
        EXPECT_EQ(line["region"], "h");
        EXPECT_EQ(line["regionName"], "Suza Sumar, rainforest");
        EXPECT_EQ(line["regionMenuLine"], "Suza Sumar, rainforest");
        EXPECT_EQ(line["subArea"], "f");
        EXPECT_EQ(line["subAreaLabel"], "Waterhole for 1 hour one roll");
        EXPECT_EQ(line["leg"], 1);
        EXPECT_EQ(line["stretch"], i + 1);
        EXPECT_EQ(line["seed"], "18446744073709551615");
        EXPECT_EQ(line["encounter"], expected.encounter);
        EXPECT_EQ(line["gap"], expected.encounter && expected.entry == nullptr);
        if (expected.entry == nullptr) {
            EXPECT_TRUE(line["entry"].is_null());
        } else {
            EXPECT_EQ(line["entry"], expected.entry->key);
        }
        const Json& rolls = line["rolls"];
        EXPECT_EQ(rolls.size(), 4U);
        const auto same = [](const Json& value, std::optional<std::uint32_t> drawn) {
            return drawn ? value == *drawn : value.is_null();
        };
        EXPECT_TRUE(same(rolls["check"], expected.rolls.check)) << rolls;
        EXPECT_TRUE(same(rolls["table"], expected.rolls.table)) << rolls;
        EXPECT_TRUE(same(rolls["secondary"], expected.rolls.secondary)) << rolls;
        EXPECT_TRUE(same(rolls["number"], expected.rolls.number)) << rolls;
        EXPECT_EQ(jsonStrings(line["lines"]), expected.lines);
    }
}

// The region's name without the semicolon of its menu line, which is kept
// in a field of its own.
TEST(RollSheet, JsonNamesTheRegionWithoutTheSemicolon)
{
    const std::vector<Json> lines =
        readJsonLines(sheet({.legs = {{"i", "a", 1}}, .format = SheetFormat::Json}));
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0]["regionName"], "Greater Harad");
    EXPECT_EQ(lines[0]["regionMenuLine"], "Greater Harad;");
}

std::string list(std::optional<std::string_view> region, bool json, std::string* error = nullptr)
{
    std::string text;
    const ListRequest request{.region = region, .format = json ? SheetFormat::Json : SheetFormat::Text};
    const std::string why = writeCatalogueList(request, [&](std::string_view piece) { text += piece; });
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
        EXPECT_NE(text.find(std::string(1, region.key) + "  " + std::string(regionName(region)) + "\n"),
                  std::string::npos);
        for (const MenuLine& line : region.menuLines) {
            if (line.kind == MenuLineKind::Item) {
                ++items;
                const std::string row = "   " + std::string(1, line.subArea.key) + "  " +
                                        std::string(line.subArea.label) + " (encounter chance " +
                                        std::to_string(line.subArea.encounterChance) + " in 100)\n";
                EXPECT_NE(text.find(row), std::string::npos) << row;
            }
        }
    }
    EXPECT_EQ(items, subAreaCount());
    EXPECT_NE(text.find("   j  Rain Forest Suza Sumar for 4 miles or 3 hours one roll (opens h (Suza Sumar, "
                        "rainforest))\n"),
              std::string::npos);
    EXPECT_EQ(text.find(';'), std::string::npos) << "no region named with its menu line's semicolon";
    EXPECT_EQ(list("mirk", false), list("c", false));
    EXPECT_NE(text.find(list("c", false)), std::string::npos);
}

TEST(CatalogueList, JsonHasOneObjectARegion)
{
    const std::vector<Json> lines = readJsonLines(list(std::nullopt, true));
    ASSERT_EQ(lines.size(), std::size(kRegions));
    std::size_t subAreas = 0;
    std::size_t links = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Json& line = lines[i];
        const Region& region = kRegions[i];
        EXPECT_EQ(line["region"], std::string(1, region.key));
        EXPECT_EQ(line["regionName"], regionName(region));
        EXPECT_EQ(line["regionMenuLine"], region.mainMenuLabel);
        for (const Json& subArea : line["subAreas"]) {
            const Lookup<SubArea> found = findSubAreaNamed(region, subArea["subArea"].get<std::string>());
            ASSERT_NE(found.found, nullptr);
            EXPECT_EQ(subArea["subAreaLabel"], found.found->label);
            EXPECT_EQ(subArea["encounterChance"], found.found->encounterChance);
            ++subAreas;
        }
        for (const Json& link : line["links"]) {
            EXPECT_EQ(link["opensRegion"], "h");
            EXPECT_EQ(link["opensRegionName"], "Suza Sumar, rainforest");
            ++links;
        }
    }
    EXPECT_EQ(subAreas, subAreaCount());
    EXPECT_EQ(links, 1U);
}

TEST(CatalogueList, RefusesARegionNotFound)
{
    std::string error;
    EXPECT_EQ(list("fa", false, &error), "");
    EXPECT_EQ(error, "'fa' fits more than one region: b (Fangorn), g (Far Harad)");
}

}  // namespace
