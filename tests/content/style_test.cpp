// The house style of the entries' notes (CONTENT_STYLE.md), checked over every
// line of every entry in the catalogue: the characters the screen may show, the
// forms the guide rules out, and a note for every poison or disease an Attacks
// line names. Lines handed down with the tables keep their own form; the few of
// them that use a ruled-out form are listed below, each with its reason.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "content/entries/entry_catalogue.hpp"
#include "text/utf8.hpp"

namespace {

// One text of one entry, as the checks see it.
struct EntryLine {
    std::string_view key;
    std::string_view text;
};

// Every text an entry shows: its title parts, its body lines and, for a
// redirect, its one text.
std::vector<EntryLine> shownTexts()
{
    std::vector<EntryLine> out;
    for (const auto group : kEntryCatalogue) {
        for (const EncounterEntry& entry : group) {
            out.push_back({entry.key, entry.categoryText});
            out.push_back({entry.key, entry.nameText});
            for (const std::string_view line : entry.bodyLines) {
                out.push_back({entry.key, line});
            }
            out.push_back({entry.key, entry.redirectText});
        }
    }
    return out;
}

// The lines the forms are checked on: body lines and redirect texts.
std::vector<EntryLine> noteLines()
{
    std::vector<EntryLine> out;
    for (const auto group : kEntryCatalogue) {
        for (const EncounterEntry& entry : group) {
            for (const std::string_view line : entry.bodyLines) {
                out.push_back({entry.key, line});
            }
            if (!entry.redirectText.empty()) {
                out.push_back({entry.key, entry.redirectText});
            }
        }
    }
    return out;
}

// Beyond printable ASCII the screen shows these seven characters and no others.
bool isAllowedCharacter(char32_t ch)
{
    constexpr std::u32string_view kBeyondAscii =
        U"\u00BB\u00BD\u00FC\u00E1\u00FA\u00F3\u00EF";  // » ½ ü á ú ó ï
    return (ch >= U' ' && ch <= U'~') || kBeyondAscii.find(ch) != std::u32string_view::npos;
}

// The first character of a text that may not be shown, or 0 if there is none.
// A malformed UTF-8 byte decodes as U+FFFD and is refused like any other.
char32_t firstRefusedCharacter(std::string_view text)
{
    while (!text.empty()) {
        const char32_t ch = takeUtf8(text);
        if (!isAllowedCharacter(ch)) {
            return ch;
        }
    }
    return 0;
}

// A form the guide rules out, and what to write instead.
struct Form {
    const char* name;
    std::regex pattern;
};

Form form(const char* name, const char* pattern, bool ignoreCase = true)
{
    auto flags = std::regex::ECMAScript;
    if (ignoreCase) {
        flags |= std::regex::icase;
    }
    return {name, std::regex(pattern, flags)};
}

const std::vector<Form>& ruledOutForms()
{
    static const std::vector<Form> kForms = {
        // "Round" is ruled out as a span of combat, not as a shape ("a round
        // mouth") or a place ("coils round it").
        form("combat rounds are written rnd, rnds, /rnd", R"(\brounds\b)"),
        form("combat rounds are written rnd, rnds, /rnd",
             R"(\b(per|each|every|full|one|first|next)\s+round\b)"),
        form("combat rounds are written rnd, rnds, /rnd",
             R"(\ba round(\s*[.,;:]|\s*$|\s+(from|after|until|to|of|for|in|or|and|on)\b))"),
        form("levels are written 'level 6', not '6th level'", R"(\b\d+(st|nd|rd|th) level\b)"),
        form("a poison names its kind: 'a level 5 nerve poison'", R"(\blevel \d+ poison\b)"),
        form("levels are not shortened to lvl", R"(\blvl\b)"),
        form("Constitution is written CO", R"(\bconstitution\b)"),
        form("Constitution is written CO", R"(\bCon\b)", false),
        form("spell points are Mana points", R"(\b(power|spell) points?\b)"),
        form("spell points are Mana points", R"(\bPP\b)", false),
        form("money is digits and gp, sp, bp, cp", R"(\b(gold|silver|bronze|copper) pieces?\b)"),
        form("money is digits and gp, sp, bp, cp", R"(\b\d+ (gold|silver|bronze|copper)\b)"),
        form("money is digits and gp, sp, bp, cp", R"(\bcoppers\b)"),
        form("a herb line opens with 'Herb code is', not mid-sentence", R"(herb code is)", false),
        form("a herb line gives its code before its price", R"(\bCosts\b.*\bHerb code is\b)", false),
        form("distances and weights are words: feet, pounds", R"(\b(ft|lbs?)\b)", false),
        form("distances and weights are '8 feet long', not '8-foot'",
             R"(\b\d+(\.\d+)?-(foot|feet|pound|pounds|mile|miles|inch|yard)\b)"),
        form("numbers are digits", R"(\b(two|three|four|five|six|seven|eight|nine|ten|eleven|twelve|twenty|)"
                                   R"(thirty|forty|fifty|hundred)\b)"),
        form("ranges are written 2-5", R"(\d+ to \d)"),
        form("ranges are written 2-5", R"(\d+ - \d)"),
        form("peoples are written in ASCII: Dunedain", "D\u00FAnedain", false),
        form("peoples are written in ASCII: Druedain", "Dr\u00FAedain", false),
        form("peoples are written in ASCII: Numenoreans", "N\u00FAmen\u00F3rean", false),
        form("the great beasts of Harad are mumakil", "m\u00FBmakil", false),
        form("Uruk-Hai is written with a capital H", R"(\bUruk-hai\b)", false),
        form("spelling is American: armor, colored, behavior",
             R"(\w*(armour|colour|behaviour|honour|favour)\w*)"),
        form("spelling is American: paralyze, defense, center, rumor, neighbor",
             R"(\b(paralys(e|es|ed|ing)|defence|offence|centres?|rumours?|neighbours?\w*)\b)"),
        form("spelling keeps grey", R"(\bgray\b)"),
        // A penalty names what it applies to before how long it lasts:
        // "-20 to all actions for 1-10 rnds", not "-20 for 1-10 rnds".
        form("a penalty names what it applies to: '-25 to all actions for 1-10 hours'",
             R"((^|[^\w-])[-+]\d+ (for|until)\b)"),
        form("a penalty names what it applies to: '-25 to all actions for 1-10 hours'",
             R"(\([-+]\d+\)|\bby [-+]\d+)"),
        // A stock effect with no rule behind it: what does a failed roll do,
        // and for how long?
        form("fear says what a failed roll does: 'resist fear or flee for 1-10 rnds'",
             R"(\b(causes?|radiates?|inspires?) (fear|terror)\b)"),
        form("a weakness or a festering wound says what it does: '-20 to all actions'",
             R"(\b(weakness|festers?)\b(?!.*[-+]\d+ to\b))"),
        form("a margin of failure is written 'by more than 50'", R"(\bby \d+ or more\b)"),
        form("mud banks are two words", R"(\bmudbanks?\b)"),
        form("critical tables keep their capital: Crush criticals",
             R"(\b(crush|slash|puncture|impact|heat|cold|grapple|unbalancing) criticals?\b)", false),
    };
    return kForms;
}

// A handed-down line that has a ruled-out form and keeps it.
struct GivenLine {
    std::string_view key;
    std::string_view line;
    std::string_view reason;
};

const GivenLine kGivenLines[] = {
    {"Arnathrach", "Rare member of Nathrach family. 6th level muscle poison.",
     "its one note came down with the tables, the poison's level written as an ordinal"},
    {"Nagoz", "Uruk-hai/Variag Thief. +10 broadsword, +5 chain.",
     "its one note came down with the tables, Uruk-hai in small letters"},
    {"Normal Patrol #1", "Use shield, movement is 15. Walks in two units of 5",
     "a line handed down with the tables, the number of units in words"},
    {"Patrol", "Patrol includes one 5th level Uruk-Hai orc as leader.",
     "its one note came down with the tables, the leader's level written as an ordinal"},
};

bool isGiven(const EntryLine& line)
{
    return std::any_of(std::begin(kGivenLines), std::end(kGivenLines), [&](const GivenLine& given) {
        return given.key == line.key && given.line == line.text;
    });
}

// The names of the ruled-out forms a line holds.
std::vector<std::string> formsIn(std::string_view line)
{
    std::vector<std::string> found;
    for (const Form& ruledOut : ruledOutForms()) {
        if (std::regex_search(line.begin(), line.end(), ruledOut.pattern)) {
            found.emplace_back(ruledOut.name);
        }
    }
    return found;
}

std::string joinedNames(const std::vector<std::string>& names)
{
    std::string out;
    for (const std::string& name : names) {
        out += out.empty() ? "" : "; ";
        out += name;
    }
    return out;
}

TEST(ContentStyle, EveryTextShowsOnlyAsciiAndTheSevenOtherCharacters)
{
    for (const EntryLine& line : shownTexts()) {
        const char32_t refused = firstRefusedCharacter(line.text);
        if (refused != 0) {
            ADD_FAILURE() << line.key << ": U+" << std::hex << std::uppercase
                          << static_cast<unsigned>(refused) << " in \"" << line.text << "\"";
        }
    }
}

TEST(ContentStyle, NoAuthoredLineUsesARuledOutForm)
{
    for (const EntryLine& line : noteLines()) {
        if (isGiven(line)) {
            continue;
        }
        const std::vector<std::string> found = formsIn(line.text);
        if (!found.empty()) {
            ADD_FAILURE() << line.key << ": \"" << line.text << "\": " << joinedNames(found);
        }
    }
}

// A line of 80 cells fills its row, and the line end after it leaves an empty
// row that the entry's shape does not have. Across all letter groups only
// Green Asp's fever line is meant to do that; every other line stays within 79.
TEST(ContentStyle, OnlyGreenAspHasALineThatFillsItsRow)
{
    std::vector<std::string> fullRows;
    for (const EntryLine& line : noteLines()) {
        if (cellCount(line.text) >= 80) {
            fullRows.emplace_back(line.key);
        }
    }
    EXPECT_EQ(fullRows, std::vector<std::string>{"Green Asp"});
}

// The exemptions stay exact: each names a line the catalogue still holds and
// that still has a ruled-out form, so none outlives the line it was made for.
TEST(ContentStyle, EveryExemptedLineIsInTheCatalogueAndNeedsItsExemption)
{
    const std::vector<EntryLine> lines = noteLines();
    for (const GivenLine& given : kGivenLines) {
        const bool held = std::any_of(lines.begin(), lines.end(), [&](const EntryLine& line) {
            return line.key == given.key && line.text == given.line;
        });
        EXPECT_TRUE(held) << given.key << ": \"" << given.line << "\" is no longer in the catalogue";
        EXPECT_FALSE(formsIn(given.line).empty())
            << given.key << ": \"" << given.line << "\" has no ruled-out form left (" << given.reason << ")";
    }
}

// An attack the Attacks line names as poison or disease is one the notes
// describe: a poison with its level and kind, a disease by name or as a fever.
// Otherwise the referee has an attack he cannot run.
struct Harm {
    const char* word;
    std::regex described;
};

const std::vector<Harm>& attackHarms()
{
    static const std::vector<Harm> kHarms = {
        {"poison",
         std::regex(
             R"(\blevel \d+ \w+ poison|\b\d+(st|nd|rd|th) level \w+ poison|\bpoison of the \w+'s level)",
             std::regex::ECMAScript | std::regex::icase)},
        {"disease", std::regex(R"(\bdisease\b|\bfever\b)", std::regex::ECMAScript | std::regex::icase)},
    };
    return kHarms;
}

bool isAttacksLine(std::string_view line)
{
    return line.starts_with("Attacks are ") || line.starts_with("Attacks is ") ||
           line.starts_with("Attack is ");
}

// The harms an entry's Attacks line names that no other line of it describes.
std::vector<std::string> undescribedHarms(const EncounterEntry& entry)
{
    std::vector<std::string> missing;
    for (const std::string_view attacks : entry.bodyLines) {
        if (!isAttacksLine(attacks)) {
            continue;
        }
        for (const Harm& harm : attackHarms()) {
            const std::regex named(std::string(R"(\b)") + harm.word, std::regex::icase);
            if (!std::regex_search(attacks.begin(), attacks.end(), named)) {
                continue;
            }
            const bool described =
                std::any_of(entry.bodyLines.begin(), entry.bodyLines.end(), [&](std::string_view line) {
                    return !isAttacksLine(line) &&
                           std::regex_search(line.begin(), line.end(), harm.described);
                });
            if (!described) {
                missing.emplace_back(harm.word);
            }
        }
    }
    return missing;
}

TEST(ContentStyle, EveryPoisonOrDiseaseAnAttacksLineNamesIsDescribed)
{
    for (const auto group : kEntryCatalogue) {
        for (const EncounterEntry& entry : group) {
            const std::vector<std::string> missing = undescribedHarms(entry);
            if (!missing.empty()) {
                ADD_FAILURE() << entry.key << ": its Attacks line names " << joinedNames(missing)
                              << " that no note describes";
            }
        }
    }
}

TEST(ContentStyle, TheHarmCheckFindsAnAttackTheNotesLeaveOut)
{
    const EncounterEntry undescribed{
        .key = "sample",
        .bodyLines = {"Level 0", "Attacks are 15TSt/poison/-", "Will not normally attack unless provoked"}};
    const EncounterEntry unnamedKind{
        .key = "sample", .bodyLines = {"Attacks are 15TSt/poison/-", "Each sting is a level 2 poison."}};
    const EncounterEntry described{
        .key = "sample",
        .bodyLines = {"Attacks are 20TSt/poison/-",
                      "Each sting is a level 2 circulatory poison: -10 for 1 hour."}};
    const EncounterEntry givenForm{
        .key = "sample", .bodyLines = {"Attacks is 60LBi/poison/-", "Rare kin. 6th level muscle poison."}};
    const EncounterEntry fever{
        .key = "sample", .bodyLines = {"Attacks are 10TBi/disease/-", "Nocturnal. Carry Weeping Fever."}};
    const EncounterEntry noFever{.key = "sample", .bodyLines = {"Attacks are 10TBi/disease/-", "Nocturnal."}};
    const EncounterEntry both{.key = "sample",
                              .bodyLines = {"Attacks are 5TBi/poison/disease", "Poisonous."}};
    const EncounterEntry plain{.key = "sample", .bodyLines = {"Attacks are 5TSt/-/-", "Poisonous to eat."}};

    EXPECT_EQ(undescribedHarms(undescribed), std::vector<std::string>{"poison"});
    EXPECT_EQ(undescribedHarms(unnamedKind), std::vector<std::string>{"poison"});
    EXPECT_TRUE(undescribedHarms(described).empty());
    EXPECT_TRUE(undescribedHarms(givenForm).empty());
    EXPECT_TRUE(undescribedHarms(fever).empty());
    EXPECT_EQ(undescribedHarms(noFever), std::vector<std::string>{"disease"});
    EXPECT_EQ(undescribedHarms(both), (std::vector<std::string>{"poison", "disease"}));
    EXPECT_TRUE(undescribedHarms(plain).empty());
}

// The checks themselves: each refuses what the guide rules out and lets its
// own forms through.
struct Sample {
    const char* line;
    bool refused;
};

const Sample kSamples[] = {
    {"Stunned for 3 rounds.", true},
    {"Drains 1 CO a round from a living victim.", true},
    {"Drains 5 hits a round.", true},
    {"A swarm does 1 hit per round.", true},
    {"Each round spent that close calls for a new roll.", true},
    {"Tearing one loose takes a full round.", true},
    {"Stunned for 3 rnds; drains 1 CO/rnd.", false},
    {"The houses stand around a yard, all year round.", false},
    {"Long and grey, with a round sucking mouth.", false},
    {"It throws its coils round its prey.", false},
    {"Its bite is a 5th level nerve poison.", true},
    {"Its bite is a 2nd level disease.", true},
    {"Its bite is a level 5 nerve poison.", false},
    {"Each sting is a level 2 poison.", true},
    {"Elite are 6th level.", true},
    {"Elite are level 6.", false},
    {"Casts as a 20th level caster.", true},
    {"Casts as a level 20 caster.", false},
    {"Drains 1-5 Constitution.", true},
    {"Drains 1-5 Con.", true},
    {"The cone of the hill.", false},
    {"Has 12 power points.", true},
    {"Has 12 PP.", true},
    {"Has 12 Mana points.", false},
    {"A pelt fetches 2-5 silver pieces.", true},
    {"A pelt fetches 12 silver.", true},
    {"A few coppers a sack.", true},
    {"A pelt fetches 2-5 sp; a few cp a sack.", false},
    {"A silver ring and a gold chain.", false},
    {"The leaf, herb code is c-F-3, costs 5 sp.", true},
    {"Costs 5 sp a leaf. Herb code is c-F-3.", true},
    {"Herb code is c-F-3. Costs 5 sp a leaf.", false},
    {"It is 8 ft long.", true},
    {"It weighs 200 lb.", true},
    {"An 8-foot snake.", true},
    {"It is 8 feet long and weighs 200 pounds.", false},
    {"It guards three eggs.", true},
    {"Up to Twenty of them.", true},
    {"It guards 3 eggs; often it hunts alone.", false},
    {"Men stand 6 to 6\u00BD feet tall.", true},
    {"It drains 2 - 5 hits.", true},
    {"Men stand 6-6\u00BD feet tall; AT is No/1 - SL/4.", false},
    {"Descended from the D\u00FAnedain.", true},
    {"The N\u00FAmen\u00F3reans of old.", true},
    {"Herds of m\u00FBmakil.", true},
    {"Picked Uruk-hai of the lair.", true},
    {"Uruk-Hai orc as Captain; Dunedain, Numenoreans, mumakil.", false},
    {"Leather armour, coloured cloth.", true},
    {"Odd behaviour.", true},
    {"Leather armor, colored cloth, odd behavior.", false},
    {"Its bite paralyses for 1-10 hours.", true},
    {"A rumour from the centre of town; the neighbours' defence.", true},
    {"Its bite paralyzes; failed resistance means paralysis.", false},
    {"A rumor from the center of town; the neighbors' defense.", false},
    {"A gray wolf.", true},
    {"A grey wolf.", false},
    {"Darts carry a level 3 muscle poison: -20 for 1-10 rnds.", true},
    {"Failing, -50 until dawn.", true},
    {"Slow and clumsy on land (-30).", true},
    {"Every hit dulls the blade by -5.", true},
    {"Darts: -20 to all actions for 1-10 rnds; on land it is at -30.", false},
    {"Met by day, roll 1-100 for the cause.", false},
    {"A fear roll at +10; failure: flee for 1-5 rnds; AT is No/1 - SL/4.", false},
    {"Cause fear, see in the dark.", true},
    {"Radiate terror within 100 feet.", true},
    {"Resist their fear or flee for 1-10 rnds; it fears fire.", false},
    {"Their bite may carry a disease: fever and weakness for 1-10 days.", true},
    {"A wound festers unless cured in a day.", true},
    {"A scratch festers: -10 to all actions for 1-5 days.", false},
    {"Failure by 50 or more kills.", true},
    {"Failure by more than 50 kills; 5 or more failed rolls faint.", false},
    {"Snipe run along the mudbanks.", true},
    {"Snipe run along the mud banks.", false},
    {"Those caught take crush criticals.", true},
    {"Those caught take Crush criticals; the blow gives a critical.", false},
};

TEST(ContentStyle, TheFormChecksRefuseWhatTheGuideRulesOut)
{
    for (const Sample& sample : kSamples) {
        EXPECT_EQ(!formsIn(sample.line).empty(), sample.refused) << "\"" << sample.line << "\"";
    }
}

TEST(ContentStyle, TheCharacterCheckRefusesAllButTheSevenBeyondAscii)
{
    EXPECT_EQ(firstRefusedCharacter("Plain text, 2-5 hits; \u00BB \u00BD \u00FC \u00E1 \u00FA \u00F3 \u00EF"),
              0U);
    EXPECT_EQ(firstRefusedCharacter("m\u00FBmakil"), U'\u00FB');
    EXPECT_EQ(firstRefusedCharacter("caf\u00E9"), U'\u00E9');
    EXPECT_EQ(firstRefusedCharacter("\u201Cquoted\u201D"), U'\u201C');
    EXPECT_EQ(firstRefusedCharacter("a \u2013 dash"), U'\u2013');
    EXPECT_EQ(firstRefusedCharacter("a\ttab"), U'\t');
    EXPECT_EQ(firstRefusedCharacter("broken \xC3"), U'\uFFFD');
}

}  // namespace
