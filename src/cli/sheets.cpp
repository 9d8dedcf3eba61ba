#include "cli/sheets.hpp"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "cli/chances.hpp"
#include "cli/journey.hpp"
#include "cli/lookup.hpp"
#include "cli/messages.hpp"
#include "console/random_source.hpp"
#include "console/screen_text.hpp"
#include "content/catalogue/catalogue.hpp"
#include "content/entries/encounter_entry.hpp"
#include "text/decimal.hpp"
#include "text/json.hpp"
#include "text/utf8.hpp"

namespace {

// Row 1 is the command bar, which a sheet leaves out.
constexpr int kFirstSheetRow = 2;

std::string keysOf(const Region& region, const SubArea& subArea)
{
    return std::string{region.key, ' ', subArea.key};
}

// "Mirkwood, Around Dol Guldur for 3 miles or 3 hours one roll".
std::string namesOf(const Region& region, const SubArea& subArea)
{
    std::string names(regionName(region));
    names += ", ";
    names += subArea.label;
    return names;
}

// Appends text as lines of at most kSheetWidth characters, each starting
// with prefix, broken at a space (a word longer than a line is broken
// inside it).
void appendWrapped(std::string& out, std::string_view prefix, std::string_view text)
{
    const std::size_t room = kSheetWidth - cellCount(prefix);
    while (!text.empty()) {
        std::size_t end = text.size();
        if (cellCount(text) > room) {
            std::size_t cells = 0;
            std::size_t cut = 0;
            std::size_t space = std::string_view::npos;
            while (cut < text.size() && cells < room) {
                std::string_view rest = text.substr(cut);
                const std::size_t before = rest.size();
                if (rest.front() == ' ') {
                    space = cut;
                }
                static_cast<void>(takeUtf8(rest));
                cut += before - rest.size();
                ++cells;
            }
            if (cut < text.size() && text[cut] == ' ') {
                space = cut;
            }
            end = space != std::string_view::npos && space > 0 ? space : cut;
        }
        out += prefix;
        out += text.substr(0, end);
        out += '\n';
        text = text.substr(end);
        while (text.starts_with(' ')) {
            text.remove_prefix(1);
        }
    }
}

std::string gapText(const StretchShown& shown)
{
    std::string text = "the roll ";
    appendDecimal(text, static_cast<std::uint64_t>(shown.rolls.table.value_or(0)));
    text += " names nothing on this table";
    return text;
}

void appendSeedOf(std::string& out, std::uint64_t seed)
{
    out += "seed ";
    appendDecimal(out, seed);
}

bool inGap(const StretchShown& shown)
{
    return shown.encounter && shown.entry == nullptr;
}

// The first word after the label on the first body line that starts with
// it ("Level 3", "Hits are 65,"), or "".
std::string_view bodyValue(const EncounterEntry& entry, std::initializer_list<std::string_view> labels)
{
    for (const std::string_view line : entry.bodyLines) {
        for (const std::string_view label : labels) {
            if (line.starts_with(label)) {
                std::string_view value = line.substr(label.size());
                value = value.substr(0, value.find(' '));
                while (value.ends_with(',') || value.ends_with('.') || value.ends_with(';')) {
                    value.remove_suffix(1);
                }
                return value;
            }
        }
    }
    return {};
}

// A stretch on one line: "5 Wolves (Animals; Level 3, Hits 65)".
std::string compactWhat(const StretchShown& shown, const Screen& screen)
{
    if (!shown.encounter) {
        return "nothing met";
    }
    if (shown.entry == nullptr) {
        return gapText(shown);
    }
    const EncounterEntry& entry = *shown.entry;
    // The title line: the first the screen shows below the command bar.
    std::string title;
    for (const std::string& line : screenLines(screen, kFirstSheetRow, false)) {
        if (!line.empty()) {
            title = line;
            break;
        }
    }
    if (entry.kind == EntryKind::Redirect) {
        return title;
    }
    std::string_view category = entry.categoryText;
    std::string_view named = std::string_view(title).substr(std::min(category.size(), title.size()));
    while (named.starts_with(' ')) {
        named.remove_prefix(1);
    }
    while (category.ends_with(' ') || category.ends_with(',')) {
        category.remove_suffix(1);
    }
    std::string stats;
    if (const std::string_view level = bodyValue(entry, {"Level "}); !level.empty()) {
        stats += "Level ";
        stats += level;
    }
    if (const std::string_view hits = bodyValue(entry, {"Hits are ", "Hits is "}); !hits.empty()) {
        stats += stats.empty() ? "Hits " : ", Hits ";
        stats += hits;
    }
    std::string out(named.empty() ? std::string_view(title) : named);
    if (!category.empty() && !stats.empty()) {
        out += " (" + std::string(category) + "; " + stats + ')';
    } else if (!category.empty() || !stats.empty()) {
        out += " (" + (category.empty() ? stats : std::string(category)) + ')';
    }
    return out;
}

// Characters Markdown gives a meaning, escaped where a heading shows text.
std::string markdownEscaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        if (std::string_view("\\`*_{}[]()<>#+-.!|~&").find(c) != std::string_view::npos) {
            out += '\\';
        }
        out += c;
    }
    return out;
}

// A fence longer than any run of backticks in the lines.
std::string fenceFor(const std::vector<std::string>& lines)
{
    std::size_t longest = 0;
    for (const std::string& line : lines) {
        std::size_t run = 0;
        for (const char c : line) {
            run = c == '`' ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return std::string(std::max<std::size_t>(3, longest + 1), '`');
}

class SheetWriter {
public:
    SheetWriter(const RollRequest& request, std::size_t legs, const SheetOut& out)
        : request_(request), legs_(legs), out_(out)
    {
    }

    void write(const JourneyStretch& stretch)
    {
        switch (request_.format) {
        case SheetFormat::Text:
            text(stretch);
            break;
        case SheetFormat::Compact:
            compact(stretch);
            break;
        case SheetFormat::Markdown:
            markdown(stretch);
            break;
        case SheetFormat::Json:
            json(stretch);
            break;
        }
        lastLeg_ = stretch.leg;
    }

private:
    [[nodiscard]] bool newLeg(const JourneyStretch& stretch) const { return stretch.leg != lastLeg_; }

    void appendSeed(std::string& out) const { appendSeedOf(out, request_.seed); }

    // Each tables file the sheet was rolled with, on a line of its own.
    void appendTables(std::string& out, std::string_view prefix) const
    {
        for (const TablesSource& source : request_.tables) {
            out += prefix;
            out += "tables " + source.file + ", digest " + source.digest + '\n';
        }
    }

    void text(const JourneyStretch& stretch)
    {
        std::string out = stretch.number > 1 ? "\n" : "";
        if (stretch.number == 1) {
            appendTables(out, "# ");
        }
        out += textStretchHeader(stretch.region, stretch.subArea, stretch.number, stretch.leg, legs_ > 1,
                                 request_.seed);
        for (const std::string& line : screenLines(stretch.screen, kFirstSheetRow, request_.colours)) {
            out += line;
            out += '\n';
        }
        if (inGap(stretch.shown)) {
            out += gapText(stretch.shown) + '\n';
        }
        out_(out);
    }

    void compact(const JourneyStretch& stretch)
    {
        std::string out;
        if (stretch.number == 1) {
            appendTables(out, "# ");
        }
        if (newLeg(stretch)) {
            out += stretch.number > 1 ? "\n" : "";
            out += compactLegHeader(stretch.region, stretch.subArea, stretch.leg, request_.seed);
        }
        appendDecimal(out, static_cast<std::uint64_t>(stretch.number));
        out += "  " + keysOf(stretch.region, stretch.subArea) + "  ";
        out += compactWhat(stretch.shown, stretch.screen);
        out += '\n';
        out_(out);
    }

    void markdown(const JourneyStretch& stretch)
    {
        std::string out;
        if (stretch.number == 1) {
            out += "# Journey, ";
            appendSeed(out);
            out += "\n";
            for (const TablesSource& source : request_.tables) {
                out += "\nRolled with the tables " + markdownEscaped(source.file) + ", digest " +
                       source.digest + ".\n";
            }
        }
        if (newLeg(stretch)) {
            out += "\n## Leg ";
            appendDecimal(out, static_cast<std::uint64_t>(stretch.leg));
            out += ": " + markdownEscaped(namesOf(stretch.region, stretch.subArea)) + " \\(" +
                   keysOf(stretch.region, stretch.subArea) + "\\)\n";
        }
        out += "\n### Stretch ";
        appendDecimal(out, static_cast<std::uint64_t>(stretch.number));
        out += "\n\n";
        const std::vector<std::string> lines = screenLines(stretch.screen, kFirstSheetRow, false);
        if (!lines.empty()) {
            const std::string fence = fenceFor(lines);
            out += fence + "text\n";
            for (const std::string& line : lines) {
                out += line + '\n';
            }
            out += fence + '\n';
        }
        if (inGap(stretch.shown)) {
            out += lines.empty() ? "" : "\n";
            out += markdownEscaped(gapText(stretch.shown));
            out += '\n';
        }
        out_(out);
    }

    void json(const JourneyStretch& stretch)
    {
        const StretchRolls& rolls = stretch.shown.rolls;
        const std::string drawn = JsonObject()
                                      .number("check", rolls.check)
                                      .number("table", rolls.table)
                                      .number("secondary", rolls.secondary)
                                      .number("number", rolls.number)
                                      .done();
        std::string seed;
        appendDecimal(seed, request_.seed);
        const std::string_view* entry = stretch.shown.entry != nullptr ? &stretch.shown.entry->key : nullptr;
        const std::vector<std::string> lines = screenLines(stretch.screen, kFirstSheetRow, false);
        JsonObject object;
        object.string("region", std::string_view(&stretch.region.key, 1))
            .string("regionName", regionName(stretch.region))
            .string("regionMenuLine", stretch.region.mainMenuLabel)
            .string("subArea", std::string_view(&stretch.subArea.key, 1))
            .string("subAreaLabel", stretch.subArea.label)
            .number("leg", static_cast<std::uint64_t>(stretch.leg))
            .number("stretch", static_cast<std::uint64_t>(stretch.number))
            // A string: most JSON readers keep only 53 bits of a number.
            .string("seed", seed)
            .boolean("encounter", stretch.shown.encounter)
            .string("entry", entry)
            .boolean("gap", inGap(stretch.shown))
            .raw("rolls", drawn)
            .strings("lines", lines);
        if (!request_.tables.empty()) {
            std::string tables = "[";
            for (const TablesSource& source : request_.tables) {
                tables += tables.size() > 1 ? "," : "";
                tables += JsonObject().string("file", source.file).string("digest", source.digest).done();
            }
            object.raw("tables", tables + "]");
        }
        out_(object.done() + '\n');
    }

    const RollRequest& request_;
    std::size_t legs_;
    const SheetOut& out_;
    long lastLeg_ = 0;
};

std::string regionText(const Region& region, const Catalogue& catalogue)
{
    std::string text(1, region.key);
    text += "  ";
    text += regionName(region);
    text += '\n';
    for (const MenuLine& line : region.menuLines) {
        if (!line.isChoice()) {
            continue;
        }
        text += "   ";
        text += line.itemKey();
        text += "  ";
        text += line.itemLabel();
        if (line.kind == MenuLineKind::Item) {
            text += " (encounter chance ";
            appendDecimal(text, static_cast<unsigned>(line.subArea.encounterChance));
            text += " in 100)";
        } else {
            const Region& opened = *catalogue.findRegion(line.opensRegion);
            text += " (opens " + keyed(opened.key, regionName(opened)) + ')';
        }
        text += '\n';
    }
    return text;
}

std::string regionJson(const Region& region, const Catalogue& catalogue)
{
    std::string subAreas;
    std::string links;
    for (const MenuLine& line : region.menuLines) {
        if (line.kind == MenuLineKind::Item) {
            subAreas += subAreas.empty() ? "" : ",";
            subAreas +=
                JsonObject()
                    .string("subArea", std::string_view(&line.subArea.key, 1))
                    .string("subAreaLabel", line.subArea.label)
                    .number("encounterChance", static_cast<std::uint64_t>(line.subArea.encounterChance))
                    .done();
        } else if (line.kind == MenuLineKind::Link) {
            const Region& opened = *catalogue.findRegion(line.opensRegion);
            links += links.empty() ? "" : ",";
            links += JsonObject()
                         .string("key", std::string_view(&line.key, 1))
                         .string("label", line.text)
                         .string("opensRegion", std::string_view(&opened.key, 1))
                         .string("opensRegionName", regionName(opened))
                         .done();
        }
    }
    return JsonObject()
               .string("region", std::string_view(&region.key, 1))
               .string("regionName", regionName(region))
               .string("regionMenuLine", region.mainMenuLabel)
               .raw("subAreas", "[" + subAreas + "]")
               .raw("links", "[" + links + "]")
               .done() +
           '\n';
}

// A sub-area's entries and their chances on one stretch.
void writeChances(const Region& region, const SubArea& subArea, SheetFormat format, const SheetOut& out)
{
    const std::vector<Outcome> outcomes = stretchOutcomes(subArea);
    std::string text;
    if (format != SheetFormat::Json) {
        text += "# " + keysOf(region, subArea) + ": the chances of one stretch\n";
        appendWrapped(text, "# ", namesOf(region, subArea));
    }
    // As text, the fractions and the percentages each in a column as wide as
    // its widest.
    std::size_t chanceWidth = 0;
    std::size_t percentWidth = 0;
    for (const Outcome& outcome : outcomes) {
        chanceWidth = std::max(chanceWidth, chanceText(outcome.chance).size());
        percentWidth = std::max(percentWidth, percentText(outcome.chance).size());
    }
    for (const Outcome& outcome : outcomes) {
        const std::string chance = chanceText(outcome.chance);
        const std::string percent = percentText(outcome.chance);
        if (format == SheetFormat::Json) {
            text += JsonObject()
                        .string("entry", outcome.entry != nullptr ? &outcome.entry->key : nullptr)
                        .string("chance", chance)
                        .raw("percent", percent)
                        .done() +
                    '\n';
            continue;
        }
        text += chance + std::string(chanceWidth - chance.size() + 2, ' ');
        text += std::string(percentWidth - percent.size(), ' ') + percent + "%  ";
        text += outcome.entry != nullptr ? std::string(outcome.entry->key) : std::string("nothing");
        text += '\n';
    }
    out(text);
}

}  // namespace

std::string textStretchHeader(const Region& region, const SubArea& subArea, long stretch, long leg,
                              bool severalLegs, std::uint64_t seed)
{
    std::string out = "# " + keysOf(region, subArea) + ": stretch ";
    appendDecimal(out, static_cast<std::uint64_t>(stretch));
    if (severalLegs) {
        out += ", leg ";
        appendDecimal(out, static_cast<std::uint64_t>(leg));
    }
    out += ", ";
    appendSeedOf(out, seed);
    out += '\n';
    appendWrapped(out, "# ", namesOf(region, subArea));
    return out;
}

std::string compactLegHeader(const Region& region, const SubArea& subArea, long leg, std::uint64_t seed)
{
    std::string out = "# leg ";
    appendDecimal(out, static_cast<std::uint64_t>(leg));
    out += ", " + keysOf(region, subArea) + ", ";
    appendSeedOf(out, seed);
    out += '\n';
    appendWrapped(out, "# ", namesOf(region, subArea));
    return out;
}

std::string writeRollSheet(const RollRequest& request, const SheetOut& out)
{
    const Catalogue& catalogue = request.catalogue != nullptr ? *request.catalogue : Catalogue::builtIn();
    std::vector<Leg> legs;
    legs.reserve(request.legs.size());
    for (const LegRequest& named : request.legs) {
        const Lookup<Region> region = findRegionNamed(named.region, catalogue);
        if (region.found == nullptr) {
            return region.error;
        }
        const Lookup<SubArea> subArea = findSubAreaNamed(*region.found, named.subArea, catalogue);
        if (subArea.found == nullptr) {
            return subArea.error;
        }
        legs.push_back({.region = region.found, .subArea = subArea.found, .stretches = named.stretches});
    }
    Xoshiro256Random random(request.seed);
    SheetWriter writer(request, legs.size(), out);
    rollJourney(random, legs, request.everyStretchAnEncounter,
                [&](const JourneyStretch& stretch) { writer.write(stretch); });
    return {};
}

std::string writeCatalogueList(const ListRequest& request, const SheetOut& out)
{
    const Catalogue& catalogue = request.catalogue != nullptr ? *request.catalogue : Catalogue::builtIn();
    std::span<const Region> regions = catalogue.regions();
    if (request.region) {
        const Lookup<Region> found = findRegionNamed(*request.region, catalogue);
        if (found.found == nullptr) {
            return found.error;
        }
        regions = {found.found, 1};
        if (request.subArea) {
            const Lookup<SubArea> subArea = findSubAreaNamed(*found.found, *request.subArea, catalogue);
            if (subArea.found == nullptr) {
                return subArea.error;
            }
            writeChances(*found.found, *subArea.found, request.format, out);
            return {};
        }
    }
    bool first = true;
    for (const Region& each : regions) {
        if (request.format == SheetFormat::Json) {
            out(regionJson(each, catalogue));
        } else {
            if (!first) {
                out("\n");  // a blank line between regions
            }
            out(regionText(each, catalogue));
        }
        first = false;
    }
    return {};
}
