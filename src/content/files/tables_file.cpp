#include "content/files/tables_file.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

#include "content/catalogue/catalogue_storage.hpp"
#include "content/catalogue/content_check.hpp"
#include "content/files/tables_draft.hpp"
#include "content/files/tables_names.hpp"
#include "text/utf8.hpp"

std::string describeFault(const TablesFault& fault)
{
    return fault.file + ":" + std::to_string(fault.at.line) + ":" + std::to_string(fault.at.column) +
           ": error: " + fault.message;
}

namespace {

using tables_draft::Draft;
using tables_draft::DraftArea;
using tables_draft::DraftEntry;
using tables_draft::DraftLine;
using tables_draft::DraftRegion;
using tables_draft::DraftRoll;
using tables_draft::DraftRow;
using tables_draft::TargetKind;
using tables_draft::Where;

std::string quotedName(std::string_view name)
{
    std::string out(1, '\'');
    out += name;
    out += '\'';
    return out;
}

// What a draft part holds, its places aside: a change is told only where a
// file gives a part something other than what it held.
bool sameRows(const std::vector<DraftRow>& a, const std::vector<DraftRow>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const DraftRow& x, const DraftRow& y) {
        return x.low == y.low && x.high == y.high && x.target == y.target && x.name == y.name &&
               x.mark == y.mark;
    });
}

// The fields named whose values differ, joined by commas.
std::string fieldsChanged(std::initializer_list<std::pair<std::string_view, bool>> fields)
{
    std::string changed;
    for (const auto& [name, same] : fields) {
        if (!same) {
            changed += changed.empty() ? "" : ", ";
            changed += name;
        }
    }
    return changed;
}

std::string entryChanges(const DraftEntry& a, const DraftEntry& b)
{
    return fieldsChanged({{"category", a.category == b.category},
                          {"number", a.countMin == b.countMin && a.countMax == b.countMax},
                          {"name", a.name == b.name},
                          {"body", a.body == b.body},
                          {"blank_after_title", a.blankAfterTitle == b.blankAfterTitle},
                          {"redirect", a.kind == b.kind && a.redirect == b.redirect}});
}

std::string areaChanges(const DraftArea& a, const DraftArea& b)
{
    return fieldsChanged({{"label", a.label == b.label},
                          {"chance", a.chance == b.chance},
                          {"banner", a.banner == b.banner},
                          {"die", a.die == b.die},
                          {"reroll_skips_check", a.rerollSkipsCheck == b.rerollSkipsCheck},
                          {"rows", sameRows(a.rows, b.rows)}});
}

std::string regionChanges(const DraftRegion& a, const DraftRegion& b)
{
    const bool sameMenu = std::equal(a.menu.begin(), a.menu.end(), b.menu.begin(), b.menu.end(),
                                     [](const DraftLine& x, const DraftLine& y) {
                                         return x.kind == y.kind && x.key == y.key && x.text == y.text &&
                                                x.opensRegion == y.opensRegion;
                                     });
    return fieldsChanged({{"label", a.label == b.label}, {"title", a.title == b.title}, {"menu", sameMenu}});
}

// Reads one file's document into the draft, field by field. Every key the
// format does not know, and every value of the wrong kind, is a fault.
class Overlay {
public:
    Overlay(Draft& draft, int file, std::vector<TablesFault>& faults, std::vector<std::string>& changes,
            const std::string& fileName)
        : draft_(draft), file_(file), faults_(faults), changes_(changes), fileName_(fileName)
    {
    }

    void apply(const TomlValue& root)
    {
        for (const TomlMember& part : root.members) {
            if (part.key == "entry" && table(part, "[entry.\"KEY\"]")) {
                for (const TomlMember& m : part.value.members) {
                    entry(m);
                }
            } else if (part.key == "roll" && table(part, "[roll.\"NAME\"]")) {
                for (const TomlMember& m : part.value.members) {
                    roll(m);
                }
            } else if (part.key == "region" && table(part, "[region.KEY]")) {
                for (const TomlMember& m : part.value.members) {
                    region(m);
                }
            } else if (part.key != "entry" && part.key != "roll" && part.key != "region") {
                unknown(part, {"entry", "roll", "region"}, "the top of a file");
            }
        }
    }

private:
    Draft& draft_;
    int file_;
    std::vector<TablesFault>& faults_;
    std::vector<std::string>& changes_;
    const std::string& fileName_;

    [[nodiscard]] Where here(TextPosition at) const { return {file_, at}; }

    void fault(TextPosition at, std::string message)
    {
        faults_.push_back({fileName_, at, std::move(message)});
    }

    void unknown(const TomlMember& m, std::initializer_list<std::string_view> known, std::string_view in)
    {
        std::string message = "unknown key " + quotedName(m.key) + " in " + std::string(in);
        const std::vector<std::string_view> names(known);
        if (const auto near = nearestName(m.key, names)) {
            message += "; did you mean " + quotedName(*near) + "?";
        } else {
            message += "; the keys it takes are";
            for (const std::string_view k : names) {
                message += ' ';
                message += k;
            }
        }
        fault(m.keyAt, message);
    }

    bool kind(const TomlMember& m, TomlKind wanted, std::string_view what)
    {
        if (m.value.kind == wanted) {
            return true;
        }
        fault(m.value.at,
              "the key " + quotedName(m.key) + " takes " + std::string(what) + "; write it as one");
        return false;
    }
    bool table(const TomlMember& m, std::string_view header)
    {
        if (m.value.kind == TomlKind::Table) {
            return true;
        }
        fault(m.keyAt,
              quotedName(m.key) + " is a table; write it as a header such as " + std::string(header));
        return false;
    }

    std::optional<std::string> text(const TomlMember& m)
    {
        return kind(m, TomlKind::String, "a text in quotes") ? std::optional(m.value.string) : std::nullopt;
    }

    // A field's value put in place when it is of the right kind, and where
    // it stands noted.
    void setText(const TomlMember& f, std::string& to, Where* at = nullptr)
    {
        if (auto t = text(f)) {
            to = *t;
            if (at != nullptr) {
                *at = here(f.value.at);
            }
        }
    }
    void setFlag(const TomlMember& f, bool& to)
    {
        if (kind(f, TomlKind::Boolean, "true or false")) {
            to = f.value.boolean;
        }
    }
    void setNumber(const TomlMember& f, int& to, Where& at, std::pair<int, int> range, std::string_view what)
    {
        if (auto n = integer(f, range.first, range.second, what)) {
            to = *n;
            at = here(f.value.at);
        }
    }

    std::optional<std::vector<std::string>> lines(const TomlMember& m, std::vector<Where>& at)
    {
        if (!kind(m, TomlKind::Array, "a list of texts in [ ]")) {
            return std::nullopt;
        }
        std::vector<std::string> out;
        at.clear();
        for (const TomlValue& item : m.value.items) {
            if (item.kind != TomlKind::String) {
                fault(item.at, "a body line is a text in quotes; put the line in quotes");
                return std::nullopt;
            }
            out.push_back(item.string);
            at.push_back(here(item.at));
        }
        if (out.size() > kMaxBodyLines) {
            fault(m.value.items[kMaxBodyLines].at, "the body has " + std::to_string(out.size()) +
                                                       " lines, more than the screen holds (" +
                                                       std::to_string(kMaxBodyLines) + "); shorten it");
            return std::nullopt;
        }
        return out;
    }

    void number(const TomlMember& m, DraftEntry& entry)
    {
        if (!kind(m, TomlKind::String, "a text such as \"2-12\", \"1\" or \"none\"")) {
            return;
        }
        entry.numberAt = here(m.value.at);
        if (m.value.string == "none") {
            entry.countMin = entry.countMax = 0;
            return;
        }
        const auto range = readRange(m.value.string, false);
        if (!range || range->first < 1 || range->second > kMostAppearing || range->first > range->second) {
            fault(m.value.at, "the number appearing " + quotedName(m.value.string) +
                                  " is not a range of 1 to 999; write it as \"2-12\", \"1\" or \"none\"");
            return;
        }
        entry.countMin = static_cast<std::uint16_t>(range->first);
        entry.countMax = static_cast<std::uint16_t>(range->second);
    }

    void entryField(DraftEntry& entry, const TomlMember& f)
    {
        if (f.key == "category") {
            setText(f, entry.category, &entry.titleAt);
        } else if (f.key == "number") {
            number(f, entry);
        } else if (f.key == "name") {
            setText(f, entry.name, &entry.titleAt);
        } else if (f.key == "body") {
            if (auto l = lines(f, entry.bodyAt)) {
                entry.body = *l;
            }
        } else if (f.key == "blank_after_title") {
            setFlag(f, entry.blankAfterTitle);
        } else if (f.key == "redirect") {
            if (f.value.kind == TomlKind::String) {
                entry.kind = EntryKind::Redirect;
            }
            setText(f, entry.redirect, &entry.titleAt);
        } else {
            unknown(f, {"category", "number", "name", "body", "blank_after_title", "redirect"}, "an entry");
        }
    }

    void entry(const TomlMember& m)
    {
        if (!table(m, "[entry.\"KEY\"]")) {
            return;
        }
        DraftEntry* found = draft_.findEntry(m.key);
        const bool added = found == nullptr;
        if (added) {
            found = &draft_.entries.emplace_back();
            found->key = m.key;
        }
        DraftEntry& entry = *found;
        entry.at = here(m.keyAt);
        const DraftEntry before = entry;
        for (const TomlMember& f : m.value.members) {
            entryField(entry, f);
        }
        const std::string changed = entryChanges(before, entry);
        if (added) {
            changes_.push_back(fileName_ + ": adds entry " + quotedName(m.key));
        } else if (!changed.empty()) {
            changes_.push_back(fileName_ + ": changes entry " + quotedName(m.key) + " (" + changed + ")");
        }
    }

    // A row's range; false when it is refused.
    bool rowRoll(DraftRow& row, const TomlMember& f)
    {
        if (!kind(f, TomlKind::String, "a range in quotes such as \"01-40\"")) {
            return false;
        }
        const auto range = readRange(f.value.string, true);
        if (!range) {
            fault(f.value.at, "the roll " + quotedName(f.value.string) +
                                  " is not a range of 1 to 100; write it as \"01-40\", \"91-00\" or \"07\"");
            return false;
        }
        row.low = range->first;
        row.high = range->second;
        return true;
    }

    void rowTarget(DraftRow& row, const TomlMember& f)
    {
        if (f.value.kind == TomlKind::String) {
            row.target = f.key == "entry" ? TargetKind::Entry : TargetKind::Roll;
        }
        setText(f, row.name, &row.nameAt);
    }

    bool rowMark(DraftRow& row, const TomlMember& f)
    {
        const auto t = text(f);
        if (!t) {
            return false;
        }
        const auto mark = readMark(*t);
        if (!mark) {
            fault(f.value.at, "unknown mark " + quotedName(*t) +
                                  "; write \"above roll\", \"shadowed\" or \"holds no roll\"");
            return false;
        }
        row.mark = *mark;
        return true;
    }

    // A row: { roll = "01-40", entry = "KEY" }, with secondary = "NAME" in
    // place of entry, neither for a row of nothing, and a mark if need be.
    std::optional<DraftRow> row(const TomlValue& value, bool secondaryAllowed)
    {
        if (value.kind != TomlKind::Table) {
            fault(value.at,
                  "a row is a table in { } such as { roll = \"01-40\", entry = \"Wolves\" }; write it so");
            return std::nullopt;
        }
        DraftRow row{.at = here(value.at)};
        bool rolled = false;
        for (const TomlMember& f : value.members) {
            if (f.key == "roll") {
                if (!rowRoll(row, f)) {
                    return std::nullopt;
                }
                rolled = true;
            } else if (f.key == "entry" || (f.key == "secondary" && secondaryAllowed)) {
                rowTarget(row, f);
            } else if (f.key == "secondary") {
                fault(f.keyAt, "a secondary roll's rows name entries only; write entry = \"KEY\"");
                return std::nullopt;
            } else if (f.key == "mark" && secondaryAllowed) {
                if (!rowMark(row, f)) {
                    return std::nullopt;
                }
            } else if (secondaryAllowed) {
                unknown(f, {"roll", "entry", "secondary", "mark"}, "a row");
            } else {
                unknown(f, {"roll", "entry"}, "a row of a secondary roll");
            }
        }
        if (!rolled) {
            fault(value.at, "the row says no roll; give it one, such as roll = \"01-40\"");
            return std::nullopt;
        }
        return row;
    }

    std::optional<std::vector<DraftRow>> rows(const TomlMember& m, bool secondaryAllowed)
    {
        if (!kind(m, TomlKind::Array, "a list of rows in [ ]")) {
            return std::nullopt;
        }
        std::vector<DraftRow> out;
        bool sound = true;
        for (const TomlValue& item : m.value.items) {
            if (auto r = row(item, secondaryAllowed)) {
                out.push_back(*r);
            } else {
                sound = false;
            }
        }
        return sound ? std::optional(std::move(out)) : std::nullopt;
    }

    std::optional<int> integer(const TomlMember& m, int low, int high, std::string_view what)
    {
        if (!kind(m, TomlKind::Integer, "a whole number")) {
            return std::nullopt;
        }
        if (m.value.integer < low || m.value.integer > high) {
            fault(m.value.at, std::string(what) + " is " + std::to_string(m.value.integer) + "; write " +
                                  std::to_string(low) + " to " + std::to_string(high));
            return std::nullopt;
        }
        return static_cast<int>(m.value.integer);
    }

    void roll(const TomlMember& m)
    {
        if (!table(m, "[roll.\"NAME\"]")) {
            return;
        }
        DraftRoll* found = draft_.findRoll(m.key);
        const bool added = found == nullptr;
        if (added) {
            found = &draft_.rolls.emplace_back();
            found->name = m.key;
        }
        DraftRoll& roll = *found;
        roll.at = here(m.keyAt);
        const DraftRoll before = roll;
        bool hasRows = !added;
        for (const TomlMember& f : m.value.members) {
            if (f.key == "die") {
                if (auto d = integer(f, 0, 100, "the die")) {
                    roll.die = *d;
                    roll.dieAt = here(f.value.at);
                }
            } else if (f.key == "rows") {
                hasRows = true;
                if (auto r = rows(f, false)) {
                    roll.rows = *r;
                } else {
                    roll.broken = true;
                }
            } else {
                unknown(f, {"die", "rows"}, "a secondary roll");
            }
        }
        if (!hasRows) {
            roll.broken = true;
            fault(m.keyAt,
                  "the new secondary roll " + quotedName(m.key) + " has no rows; give it rows = [ ... ]");
        }
        const std::string changed =
            fieldsChanged({{"die", before.die == roll.die}, {"rows", sameRows(before.rows, roll.rows)}});
        if (added || !changed.empty()) {
            changes_.push_back(fileName_ + ": " +
                               (added ? "adds secondary roll " : "changes secondary roll ") +
                               quotedName(m.key) + (added ? "" : " (" + changed + ")"));
        }
    }

    std::optional<char> menuKey(std::string_view key, TextPosition at, std::string_view what)
    {
        if (key.size() == 1 && key[0] > ' ' && key[0] <= '~' && key[0] != '0') {
            return key[0];
        }
        fault(at, "the key of " + std::string(what) + " " + quotedName(key) +
                      " is not one character; name it by the one character typed to choose it (0 is taken by "
                      "EXiT)");
        return std::nullopt;
    }

    // Every key of a menu line is one it takes, with a text in quotes.
    bool menuLineKeysSound(const TomlValue& value, bool isLink)
    {
        return std::all_of(value.members.begin(), value.members.end(), [&](const TomlMember& f) {
            const bool known = f.key == "area" || f.key == "link" || f.key == "heading" || f.key == "text" ||
                               (isLink && (f.key == "label" || f.key == "opens"));
            if (!known) {
                unknown(f, {"area", "link", "label", "opens", "heading", "text"}, "a menu line");
                return false;
            }
            return kind(f, TomlKind::String, "a text in quotes");
        });
    }

    std::optional<DraftLine> menuLine(const TomlValue& value)
    {
        if (value.kind != TomlKind::Table) {
            fault(value.at, "a menu line is a table in { } such as { area = \"a\" }; write it so");
            return std::nullopt;
        }
        DraftLine line{.at = here(value.at)};
        const TomlValue* area = value.member("area");
        const TomlValue* link = value.member("link");
        const TomlValue* heading = value.member("heading");
        const TomlValue* words = value.member("text");
        if (!menuLineKeysSound(value, link != nullptr)) {
            return std::nullopt;
        }
        const int kinds = (area != nullptr ? 1 : 0) + (link != nullptr ? 1 : 0) +
                          (heading != nullptr ? 1 : 0) + (words != nullptr ? 1 : 0);
        if (kinds > 1) {
            fault(value.at, "a menu line is one of area, link, heading or text; give it one of them");
            return std::nullopt;
        }
        if (area != nullptr) {
            const auto key = menuKey(area->string, area->at, "an area");
            if (!key) {
                return std::nullopt;
            }
            line.kind = MenuLineKind::Item;
            line.key = *key;
        } else if (link != nullptr) {
            const TomlValue* label = value.member("label");
            const TomlValue* opens = value.member("opens");
            if (label == nullptr || opens == nullptr) {
                fault(value.at,
                      "a link needs a label and the region it opens; write { link = \"j\", label = "
                      "\"...\", opens = \"h\" }");
                return std::nullopt;
            }
            const auto key = menuKey(link->string, link->at, "a link");
            const auto region = menuKey(opens->string, opens->at, "a region");
            if (!key || !region) {
                return std::nullopt;
            }
            line = {.kind = MenuLineKind::Link,
                    .key = *key,
                    .text = label->string,
                    .opensRegion = *region,
                    .at = line.at};
        } else if (heading != nullptr || words != nullptr) {
            line.kind = heading != nullptr ? MenuLineKind::Heading : MenuLineKind::Text;
            line.text = heading != nullptr ? heading->string : words->string;
        }
        return line;
    }

    void areaField(DraftArea& area, const TomlMember& f)
    {
        constexpr std::pair<int, int> kPercent{0, 100};
        constexpr std::pair<int, int> kDie{1, 100};
        if (f.key == "label") {
            setText(f, area.label);
        } else if (f.key == "chance") {
            setNumber(f, area.chance, area.chanceAt, kPercent, "the chance");
        } else if (f.key == "banner") {
            setText(f, area.banner, &area.bannerAt);
        } else if (f.key == "die") {
            setNumber(f, area.die, area.dieAt, kDie, "the die");
        } else if (f.key == "reroll_skips_check") {
            setFlag(f, area.rerollSkipsCheck);
        } else if (f.key == "rows") {
            if (auto r = rows(f, true)) {
                area.rows = *r;
                area.rowsAt = here(f.value.at);
            } else {
                area.broken = true;
            }
        } else {
            unknown(f, {"label", "chance", "banner", "die", "reroll_skips_check", "rows"}, "an area");
        }
    }

    void area(DraftRegion& region, const TomlMember& m, bool menuGiven)
    {
        if (!table(m, "[region.KEY.area.KEY]")) {
            return;
        }
        const auto key = menuKey(m.key, m.keyAt, "an area");
        if (!key) {
            return;
        }
        DraftArea* found = region.findArea(*key);
        const bool added = found == nullptr;
        if (added) {
            found = &region.areas.emplace_back();
            found->key = *key;
            if (!menuGiven) {
                region.menu.push_back({.kind = MenuLineKind::Item, .key = *key, .at = here(m.keyAt)});
            }
        }
        DraftArea& area = *found;
        area.at = here(m.keyAt);
        const DraftArea before = area;
        for (const TomlMember& f : m.value.members) {
            areaField(area, f);
        }
        const bool hasLabel = !added || m.value.member("label") != nullptr;
        const bool hasRows = !added || m.value.member("rows") != nullptr;
        const std::string changed = areaChanges(before, area);
        if (!hasLabel || !hasRows) {
            area.broken = true;
            fault(m.keyAt, "the new area " + quotedName(m.key) + " needs a label and rows; give it both");
        }
        if (added || !changed.empty()) {
            changes_.push_back(fileName_ + ": " + (added ? "adds sub-area " : "changes sub-area ") +
                               region.key + " " + area.key + " (" + (added ? area.label : changed) + ")");
        }
    }

    // A region's menu, which replaces the menu it had.
    void regionMenu(DraftRegion& region, const TomlMember& f)
    {
        if (!kind(f, TomlKind::Array, "a list of menu lines in [ ]")) {
            return;
        }
        region.menu.clear();
        for (const TomlValue& item : f.value.items) {
            if (auto line = menuLine(item)) {
                region.menu.push_back(*line);
            } else {
                region.broken = true;
            }
        }
    }

    void region(const TomlMember& m)
    {
        if (!table(m, "[region.KEY]")) {
            return;
        }
        const auto key = menuKey(m.key, m.keyAt, "a region");
        if (!key) {
            return;
        }
        DraftRegion* found = draft_.findRegion(*key);
        const bool added = found == nullptr;
        if (added) {
            found = &draft_.regions.emplace_back();
            found->key = *key;
        }
        DraftRegion& region = *found;
        region.at = here(m.keyAt);
        const TomlValue* menu = m.value.member("menu");
        const DraftRegion before = region;
        for (const TomlMember& f : m.value.members) {
            if (f.key == "label") {
                setText(f, region.label);
            } else if (f.key == "title") {
                setText(f, region.title);
            } else if (f.key == "menu") {
                regionMenu(region, f);
            } else if (f.key != "area") {
                unknown(f, {"label", "title", "menu", "area"}, "a region");
            }
        }
        const bool hasLabel = m.value.member("label") != nullptr;
        const bool hasTitle = m.value.member("title") != nullptr;
        if (added && (!hasLabel || !hasTitle || menu == nullptr)) {
            fault(m.keyAt, "the new region " + quotedName(m.key) +
                               " needs a label, a title and a menu; give it all three");
        }
        if (added) {
            changes_.push_back(fileName_ + ": adds region " + region.key + " (" + region.label + ")");
        } else if (const std::string changed = regionChanges(before, region); !changed.empty()) {
            changes_.push_back(fileName_ + ": changes region " + std::string(1, region.key) + " (" + changed +
                               ")");
        }
        if (const TomlValue* areas = m.value.member("area")) {
            if (areas->kind != TomlKind::Table) {
                fault(areas->at, "'area' is a table; write it as a header such as [region.KEY.area.KEY]");
                return;
            }
            for (const TomlMember& a : areas->members) {
                area(region, a, menu != nullptr);
            }
        }
    }
};

// Builds the catalogue's storage from the draft, resolving names; then the
// checker runs over it and its faults are placed in the files.
class Builder {
public:
    Builder(const Draft& draft, std::span<const TablesFile> files, std::vector<TablesFault>& faults)
        : draft_(draft), files_(files), faults_(faults), storage_(std::make_unique<Catalogue::Storage>())
    {
    }

    std::optional<Catalogue> build()
    {
        const std::size_t before = faults_.size();
        indexNames();
        entries();
        rolls();
        regions();
        if (faults_.size() == before) {
            const CatalogueView view = storage_->view();
            checkContent(view, [this](const ContentFaultAt& f) { place(f); });
        }
        if (!faults_.empty()) {
            return std::nullopt;
        }
        return Catalogue(std::move(storage_));
    }

private:
    const Draft& draft_;
    std::span<const TablesFile> files_;
    std::vector<TablesFault>& faults_;
    std::unique_ptr<Catalogue::Storage> storage_;
    std::unordered_map<std::string_view, std::size_t> entryIndex_;
    std::unordered_map<std::string_view, std::size_t> rollIndex_;
    std::unordered_map<const void*, const DraftEntry*> entryDrafts_;
    std::unordered_map<const void*, const DraftRoll*> rollDrafts_;
    std::unordered_map<const void*, const DraftArea*> areaDrafts_;  // by MenuLine
    std::unordered_map<const void*, Where> places_;                 // rows, menu lines, regions

    void fault(const Where& where, std::string message)
    {
        // Content that came with the program carries no place: its fault is
        // put at the start of the first file, which made it break a rule.
        const std::size_t file = where.file >= 0 ? static_cast<std::size_t>(where.file) : 0;
        const std::string name = file < files_.size() ? files_[file].name : "tables";
        faults_.push_back({name, where.file >= 0 ? where.at : TextPosition{}, std::move(message)});
    }

    void indexNames()
    {
        for (std::size_t i = 0; i < draft_.entries.size(); ++i) {
            entryIndex_.emplace(draft_.entries[i].key, i);
        }
        for (std::size_t i = 0; i < draft_.rolls.size(); ++i) {
            rollIndex_.emplace(draft_.rolls[i].name, i);
        }
    }

    void entries()
    {
        storage_->entries.reserve(draft_.entries.size());
        for (const DraftEntry& d : draft_.entries) {
            EncounterEntry& e = storage_->entries.emplace_back();
            e.key = storage_->keep(d.key);
            e.kind = d.kind;
            e.categoryText = storage_->keep(d.category);
            e.countMin = d.countMin;
            e.countMax = d.countMax;
            e.nameText = storage_->keep(d.name);
            e.blankAfterTitle = d.blankAfterTitle;
            for (const std::string& line : d.body) {
                e.bodyLines.push_back(storage_->keep(line));
            }
            e.redirectText = storage_->keep(d.redirect);
            entryDrafts_.emplace(&e, &d);
        }
    }

    std::vector<std::string_view> entryKeys() const
    {
        std::vector<std::string_view> keys;
        for (const DraftEntry& d : draft_.entries) {
            keys.emplace_back(d.key);
        }
        return keys;
    }
    std::vector<std::string_view> rollNames() const
    {
        std::vector<std::string_view> names;
        for (const DraftRoll& d : draft_.rolls) {
            names.emplace_back(d.name);
        }
        return names;
    }

    std::optional<RowTarget> target(const DraftRow& row)
    {
        if (row.target == TargetKind::Nothing) {
            return RowTarget{};
        }
        const bool entry = row.target == TargetKind::Entry;
        auto& index = entry ? entryIndex_ : rollIndex_;
        if (const auto found = index.find(row.name); found != index.end()) {
            return entry ? RowTarget{.entry = &storage_->entries[found->second]}
                         : RowTarget{.secondaryRoll = &storage_->secondaryRolls[found->second]};
        }
        std::string message = std::string(entry ? "no entry " : "no secondary roll ") + quotedName(row.name);
        const auto names = entry ? entryKeys() : rollNames();
        if (const auto near = nearestName(row.name, names)) {
            message += "; did you mean " + quotedName(*near) + "?";
        } else {
            message += entry ? "; add it as [entry.\"" + row.name + "\"] or name one that exists"
                             : "; add it as [roll.\"" + row.name + "\"] or name one that exists";
        }
        fault(row.nameAt, message);
        return std::nullopt;
    }

    void rolls()
    {
        storage_->secondaryRolls.reserve(draft_.rolls.size());
        storage_->secondaryRolls.resize(draft_.rolls.size());
        for (std::size_t i = 0; i < draft_.rolls.size(); ++i) {
            const DraftRoll& d = draft_.rolls[i];
            SecondaryRoll& roll = storage_->secondaryRolls[i];
            roll.rollSize = d.die;
            rollDrafts_.emplace(&roll, &d);
            if (d.rows.size() > 7) {
                fault(d.rows[7].at,
                      "a secondary roll has at most 7 rows; share the roll out between fewer entries");
                continue;
            }
            for (const DraftRow& row : d.rows) {
                if (auto t = target(row)) {
                    roll.rows.push_back({.low = row.low, .high = row.high, .target = *t, .mark = row.mark});
                }
            }
            nameRoll(roll, d);
        }
    }

    // A secondary roll is named, as the built-in ones are, by its entries'
    // keys joined by " / ", worked out from its rows: a file's name for it
    // that says otherwise is a fault, so that no name can say other than
    // the rows do.
    void nameRoll(SecondaryRoll& roll, const DraftRoll& d)
    {
        if (roll.rows.empty() || roll.rows.size() != d.rows.size()) {
            return;  // rows refused, told already
        }
        std::vector<std::string_view> keys;  // each once, in the order of the rows
        for (const TableRow& row : roll.rows) {
            if (row.target.entry == nullptr) {
                return;  // a row naming no entry, told by the checker
            }
            if (std::find(keys.begin(), keys.end(), row.target.entry->key) == keys.end()) {
                keys.push_back(row.target.entry->key);
            }
        }
        std::string joined;
        for (const std::string_view key : keys) {
            joined += joined.empty() ? "" : " / ";
            joined += key;
        }
        if (joined.size() > JoinedKeys::kCapacity) {
            fault(d.at, "a secondary roll's name, its entries' keys joined by ' / ', is longer than " +
                            std::to_string(JoinedKeys::kCapacity) +
                            " characters; share it between fewer entries");
            return;
        }
        if (joined != d.name) {
            fault(d.at, "a secondary roll is named by its entries' keys joined by ' / '; name it \"" +
                            joined + "\"");
            return;
        }
        roll.joinedKeys = JoinedKeys(roll.rows);
    }

    void regions()
    {
        storage_->regions.reserve(draft_.regions.size());
        for (const DraftRegion& d : draft_.regions) {
            std::vector<MenuLine>& menu = storage_->menus.emplace_back();
            menu.reserve(d.menu.size());
            for (const DraftLine& line : d.menu) {
                menu.push_back(menuLine(d, line));
                places_.emplace(&menu.back(), line.at);
                if (line.kind == MenuLineKind::Item) {
                    if (const DraftArea* area = d.findArea(line.key)) {
                        areaDrafts_.emplace(&menu.back(), area);
                    }
                }
            }
            for (const DraftArea& area : d.areas) {
                const bool onMenu = std::any_of(d.menu.begin(), d.menu.end(), [&](const DraftLine& line) {
                    return line.kind == MenuLineKind::Item && line.key == area.key;
                });
                if (!onMenu && !d.broken) {
                    fault(area.at, "the area '" + std::string(1, area.key) +
                                       "' is on no line of its region's menu; add { area = \"" +
                                       std::string(1, area.key) + "\" } to the menu");
                }
            }
            Region& region = storage_->regions.emplace_back();
            region.key = d.key;
            region.mainMenuLabel = storage_->keep(d.label);
            region.title = storage_->keep(d.title);
            region.menuLines = menu;
            places_.emplace(&region, d.at);
        }
    }

    MenuLine menuLine(const DraftRegion& region, const DraftLine& line)
    {
        switch (line.kind) {
        case MenuLineKind::Item: {
            const DraftArea* area = region.findArea(line.key);
            if (area == nullptr) {
                fault(line.at, "the menu names the area '" + std::string(1, line.key) +
                                   "', which is given nowhere; add it as [region." +
                                   std::string(1, region.key) + ".area." + std::string(1, line.key) + "]");
                return {};
            }
            std::vector<TableRow>& rows = storage_->tableRows.emplace_back();
            for (const DraftRow& row : area->rows) {
                if (auto t = target(row)) {
                    rows.push_back({.low = row.low, .high = row.high, .target = *t, .mark = row.mark});
                    places_.emplace(&rows.back(), row.at);
                }
            }
            SubArea subArea{.key = area->key,
                            .label = storage_->keep(area->label),
                            .encounterChance = area->chance,
                            .banner = storage_->keep(area->banner),
                            .rerollSkipsCheck = area->rerollSkipsCheck};
            subArea.table.rollSize = area->die;
            subArea.table.rows = rows;
            return item(subArea);
        }
        case MenuLineKind::Link:
            return link(line.key, storage_->keep(line.text), line.opensRegion);
        case MenuLineKind::Heading:
            return heading(storage_->keep(line.text));
        case MenuLineKind::Text:
            return text(storage_->keep(line.text));
        case MenuLineKind::Blank:
            break;
        }
        return blank();
    }

    [[nodiscard]] Where placeOf(const void* where) const
    {
        const auto found = places_.find(where);
        return found != places_.end() ? found->second : Where{};
    }

    static Where entryPlace(const DraftEntry& d, const ContentFaultAt& f)
    {
        Where where = d.at;
        if (f.fault == ContentFault::EntryLineTooWide && f.index < d.bodyAt.size()) {
            where = d.bodyAt[f.index];
        } else if (f.fault == ContentFault::EntryNumberRange) {
            where = d.numberAt;
        } else if (f.fault == ContentFault::EntryTitleTooWide) {
            where = d.titleAt;
        }
        return where.file >= 0 ? where : d.at;
    }

    static Where rollPlace(const DraftRoll& d, const ContentFaultAt& f)
    {
        if (f.fault == ContentFault::RollDie) {
            return d.dieAt.file >= 0 ? d.dieAt : d.at;
        }
        const bool atRow = f.fault != ContentFault::RollNameTwice && f.index < d.rows.size();
        return atRow ? d.rows[f.index].at : d.at;
    }

    [[nodiscard]] Where areaPlace(const DraftArea& d, const ContentFaultAt& f) const
    {
        Where where = placeOf(f.where);
        if (f.fault == ContentFault::ChanceOutOfRange) {
            where = d.chanceAt;
        } else if (f.fault == ContentFault::BannerTooWide || f.fault == ContentFault::TextCharacter) {
            where = d.bannerAt;
        } else if (f.fault == ContentFault::TableDie) {
            where = d.dieAt;
        } else if (f.fault == ContentFault::TableRows) {
            where = f.index < d.rows.size() ? d.rows[f.index].at : d.rowsAt;
        }
        return where.file >= 0 ? where : d.at;
    }

    // A fault of the checker, placed at the part of a file that made it. A
    // part whose rows were refused says nothing more of them: what is wrong
    // with them is said already.
    void place(const ContentFaultAt& f)
    {
        const std::string message = describeContentFault(f);
        if (const auto e = entryDrafts_.find(f.where); e != entryDrafts_.end()) {
            fault(entryPlace(*e->second, f), message + " (entry " + quotedName(e->second->key) + ")");
        } else if (const auto r = rollDrafts_.find(f.where); r != rollDrafts_.end()) {
            if (!r->second->broken) {
                fault(rollPlace(*r->second, f),
                      message + " (secondary roll " + quotedName(r->second->name) + ")");
            }
        } else if (const auto a = areaDrafts_.find(f.where); a != areaDrafts_.end()) {
            const bool ofRows = f.fault == ContentFault::TableRows || f.fault == ContentFault::TableDie;
            if (!(a->second->broken && ofRows)) {
                fault(areaPlace(*a->second, f), message);
            }
        } else {
            fault(placeOf(f.where), message);
        }
    }
};

}  // namespace

LoadedTables loadTables(std::span<const TablesFile> files, TablesBase base)
{
    LoadedTables loaded;
    bool read = true;  // every file read whole as TOML
    Draft draft = base == TablesBase::BuiltIn ? tables_draft::draftOf(builtInCatalogueView()) : Draft{};
    for (std::size_t i = 0; i < files.size(); ++i) {
        const TablesFile& file = files[i];
        const TomlDocument document = parseToml(file.text);
        for (const TomlFault& f : document.faults) {
            loaded.faults.push_back({file.name, f.at, f.message});
        }
        read = read && document.faults.empty();
        if (document.faults.empty()) {
            Overlay(draft, static_cast<int>(i), loaded.faults, loaded.changes, file.name)
                .apply(document.root);
        }
    }
    // What the files say is built and checked even after faults in their
    // fields, so that all their faults are found at once; not after a file
    // could not be read, which would leave out whatever followed the fault.
    if (!read) {
        return loaded;
    }
    loaded.catalogue = Builder(draft, files, loaded.faults).build();
    return loaded;
}
