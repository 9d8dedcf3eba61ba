/*
 * Turns rolled stretches and the region catalogue into text or JSON and passes each finished piece
 * to the caller's out function. Names are looked up first, so a failed lookup returns its message
 * before out is called; an empty string means success. For a roll sheet, rollStretches calls back
 * once a stretch, and the callback formats the screen while it still shows that stretch. The
 * catalogue list needs no random source and makes one piece a region.
 */
#include "screens/sheets.hpp"

#include <span>
#include <vector>

#include "console/random_source.hpp"
#include "console/screen_text.hpp"
#include "content/entries/encounter_entry.hpp"
#include "content/regions/region_catalogue.hpp"
#include "screens/catalogue_lookup.hpp"
#include "screens/stretches.hpp"
#include "text/decimal.hpp"
#include "text/json.hpp"

namespace {

// Row 1 is the command bar, which a sheet leaves out.
constexpr int kFirstSheetRow = 2;

// Takes 64 bits because a seed needs them; appendDecimal goes no further than unsigned.
void appendNumber(std::string& out, std::uint64_t number)
{
    out += std::to_string(number);
}

// A name Marsh with the key 3 becomes "Marsh (3)".
void appendKeyed(std::string& out, std::string_view name, char key)
{
    out += name;
    out += " (";
    out += key;
    out += ')';
}

// Builds one stretch as a header line starting with # and then the screen's rows. The seed is
// repeated in each header, so a stretch cut out of the sheet still tells which run it came from.
std::string stretchText(const Region& region, const SubArea& subArea, const Stretch& stretch,
                        const RollRequest& request)
{
    std::string text;
    // The blank line goes before each stretch but the first, so the sheet neither starts nor ends
    // with one.
    if (stretch.number > 1) {
        text += '\n';
    }
    text += "# ";
    appendKeyed(text, regionName(region), region.key);
    text += ", ";
    appendKeyed(text, subArea.label, subArea.key);
    text += ": stretch ";
    appendNumber(text, static_cast<std::uint64_t>(stretch.number));
    text += ", seed ";
    appendNumber(text, request.seed);
    text += '\n';
    for (const std::string& line : screenLines(stretch.screen, kFirstSheetRow, request.colours)) {
        text += line;
        text += '\n';
    }
    return text;
}

// Decides on the comma by length: out must already hold the opening brace, and while it holds
// nothing else no comma is written. From "{" the first call makes {"region": and the next one adds
// ,"regionName": after the value. The name is not escaped, so it must be plain text.
void appendField(std::string& out, std::string_view name)
{
    out += out.size() > 1 ? ",\"" : "\"";
    out += name;
    out += "\":";
}

void appendStringField(std::string& out, std::string_view name, std::string_view value)
{
    appendField(out, name);
    appendJsonString(out, value);
}

// Builds one object on one line, ending in a newline, as JSON Lines needs. Row texts go through
// appendJsonString, so no raw line break can split the object.
std::string stretchJson(const Region& region, const SubArea& subArea, const Stretch& stretch,
                        std::uint64_t seed)
{
    std::string line = "{";
    appendStringField(line, "region", std::string_view(&region.key, 1));
    appendStringField(line, "regionName", region.mainMenuLabel);
    appendStringField(line, "subArea", std::string_view(&subArea.key, 1));
    appendStringField(line, "subAreaLabel", subArea.label);
    appendField(line, "stretch");
    appendNumber(line, static_cast<std::uint64_t>(stretch.number));
    // A string: most JSON readers keep only 53 bits of a number.
    appendStringField(line, "seed", std::to_string(seed));
    appendField(line, "encounter");
    line += stretch.encounter ? "true" : "false";
    appendField(line, "entry");
    // There is no entry on the no-encounter screen, nor when the table roll falls in a gap, so
    // null can also stand beside an encounter that is true.
    if (stretch.entry != nullptr) {
        appendJsonString(line, stretch.entry->key);
    } else {
        line += "null";
    }
    appendField(line, "lines");
    line += '[';
    bool first = true;
    // Colours stay off here whatever the request says, so the rows hold plain text.
    for (const std::string& row : screenLines(stretch.screen, kFirstSheetRow, false)) {
        line += first ? "" : ",";
        first = false;
        appendJsonString(line, row);
    }
    line += "]}\n";
    return line;
}

// Lists a region and its choices in menu order, leaving out headings, texts and blank lines.
std::string regionText(const Region& region)
{
    std::string text(1, region.key);
    text += "  ";
    text += region.mainMenuLabel;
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
            // Dereferenced without a test, so each link must name a region that findRegion knows.
            const Region& opened = *findRegion(line.opensRegion);
            text += " (opens ";
            appendKeyed(text, opened.mainMenuLabel, opened.key);
            text += ')';
        }
        text += '\n';
    }
    return text;
}

// Sorts the menu lines into two arrays in a single pass, since items and links may be mixed on the
// menu. Both are joined in at the end, and a region without links still gets "links":[].
std::string regionJson(const Region& region)
{
    std::string json = "{";
    appendStringField(json, "region", std::string_view(&region.key, 1));
    appendStringField(json, "regionName", region.mainMenuLabel);
    std::string subAreas;
    std::string links;
    for (const MenuLine& line : region.menuLines) {
        // Kept in a local so that the one-character view below has something to point at.
        const char key = line.itemKey();
        if (line.kind == MenuLineKind::Item) {
            // An empty string means this is the first element, which takes no comma before it.
            subAreas += subAreas.empty() ? "{\"subArea\":" : ",{\"subArea\":";
            appendJsonString(subAreas, std::string_view(&line.subArea.key, 1));
            subAreas += ",\"subAreaLabel\":";
            appendJsonString(subAreas, line.subArea.label);
            subAreas += ",\"encounterChance\":";
            appendDecimal(subAreas, static_cast<unsigned>(line.subArea.encounterChance));
            subAreas += '}';
        } else if (line.kind == MenuLineKind::Link) {
            const Region& opened = *findRegion(line.opensRegion);
            links += links.empty() ? "{\"key\":" : ",{\"key\":";
            appendJsonString(links, std::string_view(&key, 1));
            links += ",\"label\":";
            appendJsonString(links, line.text);
            links += ",\"opensRegion\":";
            appendJsonString(links, std::string_view(&opened.key, 1));
            links += ",\"opensRegionName\":";
            appendJsonString(links, opened.mainMenuLabel);
            links += '}';
        }
    }
    json += ",\"subAreas\":[" + subAreas + "],\"links\":[" + links + "]}\n";
    return json;
}

}  // namespace

std::string writeRollSheet(const RollRequest& request, const SheetOut& out)
{
    const Lookup<Region> region = findRegionNamed(request.region);
    if (region.found == nullptr) {
        return region.error;
    }
    // Searched only within the region just found, so the same key on another region's menu does
    // not matter.
    const Lookup<SubArea> subArea = findSubAreaNamed(*region.found, request.subArea);
    if (subArea.found == nullptr) {
        return subArea.error;
    }
    // Seeded once for the whole run: each stretch continues from the draws of those before it, so
    // stretch 5 cannot be rolled without the first four.
    Xoshiro256Random random(request.seed);
    rollStretches(random, *subArea.found, request.stretches, [&](const Stretch& stretch) {
        out(request.json ? stretchJson(*region.found, *subArea.found, stretch, request.seed)
                         : stretchText(*region.found, *subArea.found, stretch, request));
    });
    return {};
}

std::string writeCatalogueList(std::optional<std::string_view> region, bool json, const SheetOut& out)
{
    // Starts as a view of all regions; a name narrows it to one. Nothing is copied, and the loop
    // below serves both cases.
    std::span<const Region> regions(kRegions);
    if (region) {
        const Lookup<Region> found = findRegionNamed(*region);
        if (found.found == nullptr) {
            return found.error;
        }
        regions = {found.found, 1};
    }
    // Matters to the text form only, as JSON Lines has no blank lines between objects.
    bool first = true;
    for (const Region& each : regions) {
        if (json) {
            out(regionJson(each));
        } else {
            std::string text = regionText(each);
            if (!first) {
                text.insert(text.begin(), '\n');  // a blank line between regions
            }
            out(text);
        }
        first = false;
    }
    return {};
}
