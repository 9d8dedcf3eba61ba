#include "content/files/tables_draft.hpp"

#include <algorithm>

namespace tables_draft {

namespace {

template <class Items, class Match>
auto* findIn(Items& items, Match match)
{
    const auto found = std::find_if(items.begin(), items.end(), match);
    return found != items.end() ? &*found : nullptr;
}

std::vector<DraftRow> rowsOf(std::span<const TableRow> rows)
{
    std::vector<DraftRow> out;
    for (const TableRow& row : rows) {
        DraftRow d{.low = row.low, .high = row.high, .mark = row.mark};
        if (row.target.entry != nullptr) {
            d.target = TargetKind::Entry;
            d.name = row.target.entry->key;
        } else if (row.target.secondaryRoll != nullptr) {
            d.target = TargetKind::Roll;
            d.name = row.target.secondaryRoll->name();
        }
        out.push_back(std::move(d));
    }
    return out;
}

}  // namespace

const DraftArea* DraftRegion::findArea(char areaKey) const
{
    return findIn(areas, [areaKey](const DraftArea& a) { return a.key == areaKey; });
}
DraftArea* DraftRegion::findArea(char areaKey)
{
    return findIn(areas, [areaKey](const DraftArea& a) { return a.key == areaKey; });
}
DraftEntry* Draft::findEntry(std::string_view key)
{
    return findIn(entries, [key](const DraftEntry& e) { return e.key == key; });
}
DraftRoll* Draft::findRoll(std::string_view name)
{
    return findIn(rolls, [name](const DraftRoll& r) { return r.name == name; });
}
DraftRegion* Draft::findRegion(char key)
{
    return findIn(regions, [key](const DraftRegion& r) { return r.key == key; });
}

Draft draftOf(const CatalogueView& catalogue)
{
    Draft draft;
    for (const auto group : catalogue.entryGroups) {
        for (const EncounterEntry& e : group) {
            DraftEntry& d = draft.entries.emplace_back();
            d.key = e.key;
            d.kind = e.kind;
            d.category = e.categoryText;
            d.countMin = e.countMin;
            d.countMax = e.countMax;
            d.name = e.nameText;
            d.blankAfterTitle = e.blankAfterTitle;
            d.body.assign(e.bodyLines.begin(), e.bodyLines.end());
            d.redirect = e.redirectText;
        }
    }
    for (const SecondaryRoll& r : catalogue.secondaryRolls) {
        draft.rolls.push_back({.name = std::string(r.name()),
                               .die = r.rollSize,
                               .rows = rowsOf({r.rows.begin(), r.rows.size()})});
    }
    for (const Region& r : catalogue.regions) {
        DraftRegion& d = draft.regions.emplace_back();
        d.key = r.key;
        d.label = r.mainMenuLabel;
        d.title = r.title;
        for (const MenuLine& line : r.menuLines) {
            if (line.kind != MenuLineKind::Item) {
                d.menu.push_back({.kind = line.kind,
                                  .key = line.key,
                                  .text = std::string(line.text),
                                  .opensRegion = line.opensRegion});
                continue;
            }
            const SubArea& s = line.subArea;
            d.menu.push_back({.kind = MenuLineKind::Item, .key = s.key});
            d.areas.push_back({.key = s.key,
                               .label = std::string(s.label),
                               .chance = s.encounterChance,
                               .banner = std::string(s.banner),
                               .die = s.table.rollSize,
                               .rerollSkipsCheck = s.rerollSkipsCheck,
                               .rows = rowsOf(s.table.rows)});
        }
    }
    return draft;
}

}  // namespace tables_draft
