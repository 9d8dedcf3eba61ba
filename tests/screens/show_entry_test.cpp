/*
 * Draws encounter entries on a screen with scripted random numbers and checks the rows, the cursor
 * and the draws made. Each test takes an entry, from the catalogue or built on the spot, passes it
 * to entryOnEncounterScreen and reads the Screen that comes back, where the entry starts on row 3.
 * The parameterised suite compares entries in full. The single tests cover redirects, a line as
 * wide as the screen, an entry too long for it and the drawn number.
 */
#include "screens/show_entry.hpp"

#include <gtest/gtest.h>

#include "content/entries/entry_catalogue.hpp"
#include "screens/command_bar.hpp"
#include "support/entry_screen.hpp"
#include "support/scripted.hpp"

namespace {

// The expected rows follow one another from row 3, with an empty string for a blank row. The
// number is both the scripted draw and the figure expected in the title.
struct GivenEntry {
    const char* key;
    std::uint32_t number;  // 0: the entry draws none
    std::vector<std::string> rowsFromThree;
};

// Failures name the case rather than dumping its bytes.
void PrintTo(const GivenEntry& given, std::ostream* out)
{
    *out << given.key;
}

class GivenInFull : public ::testing::TestWithParam<GivenEntry> {};

TEST_P(GivenInFull, FillsTheRowsFromRowThree)
{
    const GivenEntry& given = GetParam();
    const EncounterEntry* entry = findEntry(given.key);
    ASSERT_NE(entry, nullptr);
    ScriptedRandom random;
    if (given.number != 0) {
        random.push(given.number);
    }
    const Screen screen = entryOnEncounterScreen(*entry, random);
    // An entry without a number must not draw at all, since a needless draw would shift the random
    // numbers of whatever is rolled next.
    EXPECT_EQ(random.draws().size(), given.number != 0 ? 1U : 0U);
    // Row 3 holds the first string, hence the 2. Bandits lists ten rows, so its last is row 12,
    // and row 13 has to be blank.
    const int last = 2 + static_cast<int>(given.rowsFromThree.size());
    EXPECT_EQ(rows(screen, 3, last), given.rowsFromThree);
    EXPECT_EQ(trimmedRow(screen, last + 1), "");
    EXPECT_EQ(screen.at(1, 3).foreground, Colour::LightRed);
}

// The number stands between the category and the name. An entry without one keeps the spaces on
// both sides of it, which is why "Animals,  Cave animals" has two.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, GivenInFull,
    ::testing::Values(GivenEntry{"Baboons",
                                 7,
                                 {"Animals, 7 Baboons", "", "Level 3", "Size is small-medium,",
                                  "Speed is MD/FA,", "Hits are 50", "AT is No/3", "DB is 35",
                                  "Attacks are 40SBi/45SGr/-", "Aggressive."}},
                      GivenEntry{"Bandits",
                                 6,
                                 {"Other Men, 6 Bandits", "", "Level 3", "Hits are 30", "AT is Sl/10",
                                  "DB is 20", "Attacks are melee 30ls and missle 30ls", "Movement is 5",
                                  "Use tactics to surround robbered. Usually leader is higher level and",
                                  "use better weapons and armor than others"}},
                      GivenEntry{"Cave animals",
                                 0,
                                 {"Animals,  Cave animals", "",
                                  "Cave animals will tkae the form of normal animal encounters outside."}},
                      GivenEntry{"Hut/Shieling",
                                 0,
                                 {"Settlements Etc,  Hut/Shieling",
                                  "Somebodys Hut. Maybe there are somebody or someone living."}},
                      GivenEntry{"Gnats",
                                 281,
                                 {"Animals, 281 Gnats", "", "Level 0", "Size is tiny,", "Speed is FA/MD,",
                                  "Hits are 1", "AT is No/1", "DB is 40", "Attacks are 10TBi/disease/-",
                                  "Nocturnal. Carry Weeping Fever."}}),
    [](const auto& info) {
        std::string name;
        for (const char c : std::string(info.param.key)) {
            // Test names may hold only letters, digits and underscores, so "Hut/Shieling" becomes
            // HutShieling. The cast is needed because isalnum is undefined for a negative char.
            if (std::isalnum(static_cast<unsigned char>(c))) {
                name += c;
            }
        }
        return name;
    });

TEST(ShowEntry, RedirectWritesItsTextAndNoLineEnd)
{
    const struct {
        const char* key;
        const char* text;
    } redirects[] = {
        {"Roll at Honnin Dwelling", "You see soon Honnin Dwelling so roll once at Honnin Dwelling chart!"},
        {"Roll at Suza Sumar Ruin", "You see soon Ruin so roll once at Suza Sumar->Ruin chart!"},
        {"Roll at Honnin Shrine", "You see soon Honnin Shrine so roll once at Honnin Shrine chart!"},
        {"Roll at Waterhole", "You see soon Waterhole so roll once at Waterhole chart!"},
    };
    for (const auto& [key, text] : redirects) {
        const EncounterEntry* entry = findEntry(key);
        ASSERT_NE(entry, nullptr) << key;
        EXPECT_EQ(entry->kind, EntryKind::Redirect);
        ScriptedRandom random;
        const Screen screen = entryOnEncounterScreen(*entry, random);
        EXPECT_EQ(trimmedRow(screen, 3), text);
        EXPECT_EQ(screen.cursorRow(), 3);
        // Columns count from 1, so after a text of n cells the cursor stands at n + 1. Still being
        // on row 3 shows that no line end followed.
        EXPECT_EQ(screen.cursorColumn(), 1 + static_cast<int>(cellCount(text))) << "right after \"chart!\"";
        // A redirect only tells the reader which chart to roll on; it makes no roll itself.
        EXPECT_TRUE(random.draws().empty());
    }
}

TEST(ShowEntry, NoteOfEightyCharactersIsFollowedByAnEmptyRow)
{
    // The 80 characters fill row 5 to its edge, which already carries the cursor to row 6. The
    // line end after the note then moves it on to row 7, leaving row 6 blank.
    const std::string note(80, 'n');
    const EncounterEntry entry{.key = "Wide", .categoryText = "Tests, ", .bodyLines = {note, "after"}};
    ScriptedRandom random;
    const Screen screen = entryOnEncounterScreen(entry, random);
    EXPECT_EQ(trimmedRow(screen, 5), note);
    EXPECT_EQ(trimmedRow(screen, 6), "");
    EXPECT_EQ(trimmedRow(screen, 7), "after");
}

TEST(ShowEntry, LongEntryScrollsTheBarOffTheTop)
{
    // Title, empty row and 21 body lines fill rows 3 to 25; the line end after
    // the last one scrolls the whole screen up by one row.
    BodyLines body{"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11",
                   "12", "13", "14", "15", "16", "17", "18", "19", "20", "21"};
    const EncounterEntry entry{.key = "Long", .categoryText = "Tests, ", .bodyLines = body};
    ScriptedRandom random;
    const Screen screen = entryOnEncounterScreen(entry, random);
    EXPECT_EQ(trimmedRow(screen, 1), "");
    // After the scroll each line stands one row higher than it was written: the title moves from
    // row 3 to 2, and body line n from row n + 4 to n + 3, so "21" ends on row 24.
    EXPECT_EQ(trimmedRow(screen, 2), "Tests,  Long");
    EXPECT_EQ(trimmedRow(screen, 4), "1");
    EXPECT_EQ(trimmedRow(screen, 24), "21");
    EXPECT_EQ(trimmedRow(screen, 25), "");
    EXPECT_EQ(screen.cursorRow(), 25);
}

TEST(ShowEntry, NumberIsDrawnOverBothBoundsAndWrittenInFull)
{
    const EncounterEntry entry{
        .key = "Flyers #2", .categoryText = "Animals, ", .countMin = 1, .countMax = 999};
    // The upper bound is scripted so that the title has to show three digits. The recorded lo and
    // hi then prove that the range asked for includes both 1 and 999.
    ScriptedRandom random{999};
    const Screen screen = entryOnEncounterScreen(entry, random);
    ASSERT_EQ(random.draws().size(), 1U);
    EXPECT_EQ(random.draws()[0].lo, 1U);
    EXPECT_EQ(random.draws()[0].hi, 999U);
    // The mark belongs to the key, which tells entries of the same name apart, and is cut off with
    // the space before it when the title is written.
    EXPECT_EQ(trimmedRow(screen, 3), "Animals, 999 Flyers") << "the #n mark is not shown";
}

}  // namespace
