#include "content/files/tables_export.hpp"

#include <algorithm>
#include <vector>

#include "content/files/tables_names.hpp"

namespace {

// A basic string of TOML: in quotes, with a backslash before a quote or a
// backslash (content holds no control characters: the checker sees to it).
void appendQuoted(std::string& out, std::string_view text)
{
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    out += '"';
}

void appendKey(std::string& out, char key)
{
    const bool bare = (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z') ||
                      (key >= '1' && key <= '9') || key == '_' || key == '-';
    if (bare) {
        out += key;
    } else {
        appendQuoted(out, std::string_view(&key, 1));
    }
}

void appendField(std::string& out, std::string_view name, std::string_view text)
{
    out += name;
    out += " = ";
    appendQuoted(out, text);
    out += '\n';
}

void appendRows(std::string& out, std::span<const TableRow> rows)
{
    out += "rows = [\n";
    for (const TableRow& row : rows) {
        out += "    { roll = ";
        appendQuoted(out, rollRange(row.low, row.high));
        if (row.target.entry != nullptr) {
            out += ", entry = ";
            appendQuoted(out, row.target.entry->key);
        } else if (row.target.secondaryRoll != nullptr) {
            out += ", secondary = ";
            appendQuoted(out, row.target.secondaryRoll->name());
        }
        if (row.mark != RowMark::None) {
            out += ", mark = ";
            appendQuoted(out, markName(row.mark));
        }
        out += " },\n";
    }
    out += "]\n";
}

void appendEntry(std::string& out, const EncounterEntry& entry)
{
    out += "\n[entry.";
    appendQuoted(out, entry.key);
    out += "]\n";
    if (entry.kind == EntryKind::Redirect) {
        appendField(out, "redirect", entry.redirectText);
    }
    if (!entry.categoryText.empty()) {
        appendField(out, "category", entry.categoryText);
    }
    if (entry.showsNumber()) {
        const std::string low = std::to_string(entry.countMin);
        appendField(out, "number",
                    entry.countMin == entry.countMax ? low : low + "-" + std::to_string(entry.countMax));
    }
    if (!entry.nameText.empty()) {
        appendField(out, "name", entry.nameText);
    }
    if (!entry.blankAfterTitle) {
        out += "blank_after_title = false\n";
    }
    if (!entry.bodyLines.empty()) {
        out += "body = [\n";
        for (const std::string_view line : entry.bodyLines) {
            out += "    ";
            appendQuoted(out, line);
            out += ",\n";
        }
        out += "]\n";
    }
}

void appendRoll(std::string& out, const SecondaryRoll& roll)
{
    out += "\n[roll.";
    appendQuoted(out, roll.name());
    out += "]\n";
    if (roll.rollSize != 100) {
        out += "die = " + std::to_string(roll.rollSize) + "\n";
    }
    appendRows(out, {roll.rows.begin(), roll.rows.size()});
}

void appendSubArea(std::string& out, char region, const SubArea& area)
{
    out += "\n[region.";
    appendKey(out, region);
    out += ".area.";
    appendKey(out, area.key);
    out += "]\n";
    appendField(out, "label", area.label);
    out += "chance = " + std::to_string(area.encounterChance) + "\n";
    appendField(out, "banner", area.banner);
    if (area.table.rollSize != 100) {
        out += "die = " + std::to_string(area.table.rollSize) + "\n";
    }
    if (area.rerollSkipsCheck) {
        out += "reroll_skips_check = true\n";
    }
    appendRows(out, area.table.rows);
}

void appendMenuLine(std::string& out, const MenuLine& line)
{
    out += "    { ";
    switch (line.kind) {
    case MenuLineKind::Item:
        out += "area = ";
        appendQuoted(out, std::string_view(&line.subArea.key, 1));
        break;
    case MenuLineKind::Link:
        out += "link = ";
        appendQuoted(out, std::string_view(&line.key, 1));
        out += ", label = ";
        appendQuoted(out, line.text);
        out += ", opens = ";
        appendQuoted(out, std::string_view(&line.opensRegion, 1));
        break;
    case MenuLineKind::Heading:
        out += "heading = ";
        appendQuoted(out, line.text);
        break;
    case MenuLineKind::Text:
        out += "text = ";
        appendQuoted(out, line.text);
        break;
    case MenuLineKind::Blank:
        out.pop_back();  // an empty table: {}
        break;
    }
    out += line.kind == MenuLineKind::Blank ? "},\n" : " },\n";
}

void appendRegion(std::string& out, const Region& region)
{
    out += "\n[region.";
    appendKey(out, region.key);
    out += "]\n";
    appendField(out, "label", region.mainMenuLabel);
    appendField(out, "title", region.title);
    out += "menu = [\n";
    for (const MenuLine& line : region.menuLines) {
        appendMenuLine(out, line);
    }
    out += "]\n";
    for (const MenuLine& line : region.menuLines) {
        if (line.kind == MenuLineKind::Item) {
            appendSubArea(out, region.key, line.subArea);
        }
    }
}

// What the chosen tables name, directly or through a secondary roll.
struct Named {
    std::vector<const EncounterEntry*> entries;
    std::vector<const SecondaryRoll*> rolls;

    void add(std::span<const TableRow> rows)
    {
        for (const TableRow& row : rows) {
            if (row.target.entry != nullptr &&
                std::find(entries.begin(), entries.end(), row.target.entry) == entries.end()) {
                entries.push_back(row.target.entry);
            }
            const SecondaryRoll* roll = row.target.secondaryRoll;
            if (roll != nullptr && std::find(rolls.begin(), rolls.end(), roll) == rolls.end()) {
                rolls.push_back(roll);
                add({roll->rows.begin(), roll->rows.size()});
            }
        }
    }
    [[nodiscard]] bool holds(const void* part) const
    {
        return std::find(entries.begin(), entries.end(), part) != entries.end() ||
               std::find(rolls.begin(), rolls.end(), part) != rolls.end();
    }
};

// The entries and secondary rolls the tables name (all, where named is
// nullptr), in catalogue order.
void appendNamed(std::string& out, const CatalogueView& catalogue, const Named* named)
{
    for (const auto group : catalogue.entryGroups) {
        for (const EncounterEntry& entry : group) {
            if (named == nullptr || named->holds(&entry)) {
                appendEntry(out, entry);
            }
        }
    }
    for (const SecondaryRoll& roll : catalogue.secondaryRolls) {
        if (named == nullptr || named->holds(&roll)) {
            appendRoll(out, roll);
        }
    }
}

// The sub-area of a key on the region's menu, or nullptr.
const SubArea* subAreaOf(const Region& region, char key)
{
    for (const MenuLine& line : region.menuLines) {
        if (line.kind == MenuLineKind::Item && line.subArea.key == key) {
            return &line.subArea;
        }
    }
    return nullptr;
}

}  // namespace

std::string exportTables(const CatalogueView& catalogue, ExportPart part)
{
    const bool whole = part.region == 0;
    const Region* region = whole ? nullptr : catalogue.findRegion(part.region);
    const SubArea* subArea = region != nullptr ? subAreaOf(*region, part.subArea) : nullptr;
    if ((!whole && region == nullptr) || (part.subArea != 0 && subArea == nullptr)) {
        return {};
    }
    Named named;
    if (region != nullptr) {
        for (const MenuLine& line : region->menuLines) {
            if (line.kind == MenuLineKind::Item && (part.subArea == 0 || line.subArea.key == part.subArea)) {
                named.add(line.subArea.table.rows);
            }
        }
    }
    std::string out = "# Tables of encounters, in the format the program reads (encounters check FILE).\n";
    appendNamed(out, catalogue, whole ? nullptr : &named);
    if (whole) {
        for (const Region& r : catalogue.regions) {
            appendRegion(out, r);
        }
    } else if (subArea == nullptr) {
        appendRegion(out, *region);
    } else {
        appendSubArea(out, region->key, *subArea);
    }
    return out;
}
