#include "content/catalogue/catalogue.hpp"

#include <algorithm>

#include "content/catalogue/built_in_catalogue.hpp"
#include "content/catalogue/catalogue_storage.hpp"

CatalogueView builtInCatalogueView()
{
    return kBuiltInCatalogue;
}

const Catalogue& Catalogue::builtIn()
{
    static const Catalogue catalogue(kBuiltInCatalogue);
    return catalogue;
}

Catalogue::Catalogue(const CatalogueView& view) : view_(view) {}
Catalogue::Catalogue(std::unique_ptr<Storage> storage) : storage_(std::move(storage)), view_(storage_->view())
{
}
Catalogue::Catalogue(Catalogue&&) noexcept = default;
Catalogue& Catalogue::operator=(Catalogue&&) noexcept = default;
Catalogue::~Catalogue() = default;

namespace {

bool sameEntry(const EncounterEntry& a, const EncounterEntry& b)
{
    return a.key == b.key && a.kind == b.kind && a.categoryText == b.categoryText &&
           a.countMin == b.countMin && a.countMax == b.countMax && a.nameText == b.nameText &&
           a.blankAfterTitle == b.blankAfterTitle &&
           std::equal(a.bodyLines.begin(), a.bodyLines.end(), b.bodyLines.begin(), b.bodyLines.end()) &&
           a.redirectText == b.redirectText;
}

bool sameTarget(const RowTarget& a, const RowTarget& b)
{
    const auto keyOf = [](const RowTarget& t) {
        return t.entry != nullptr ? t.entry->key : std::string_view();
    };
    const auto nameOf = [](const RowTarget& t) {
        return t.secondaryRoll != nullptr ? t.secondaryRoll->name() : std::string_view();
    };
    return (a.entry == nullptr) == (b.entry == nullptr) &&
           (a.secondaryRoll == nullptr) == (b.secondaryRoll == nullptr) && keyOf(a) == keyOf(b) &&
           nameOf(a) == nameOf(b);
}

bool sameRows(std::span<const TableRow> a, std::span<const TableRow> b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const TableRow& x, const TableRow& y) {
        return x.low == y.low && x.high == y.high && x.mark == y.mark && sameTarget(x.target, y.target);
    });
}

bool sameLine(const MenuLine& a, const MenuLine& b)
{
    if (a.kind != b.kind || a.key != b.key || a.text != b.text || a.opensRegion != b.opensRegion) {
        return false;
    }
    const SubArea& x = a.subArea;
    const SubArea& y = b.subArea;
    return a.kind != MenuLineKind::Item ||
           (x.key == y.key && x.label == y.label && x.encounterChance == y.encounterChance &&
            x.banner == y.banner && x.rerollSkipsCheck == y.rerollSkipsCheck &&
            x.table.rollSize == y.table.rollSize && sameRows(x.table.rows, y.table.rows));
}

std::vector<const EncounterEntry*> entriesOf(const CatalogueView& view)
{
    std::vector<const EncounterEntry*> all;
    for (const auto group : view.entryGroups) {
        for (const EncounterEntry& entry : group) {
            all.push_back(&entry);
        }
    }
    return all;
}

}  // namespace

bool sameContent(const CatalogueView& a, const CatalogueView& b)
{
    const auto entriesA = entriesOf(a);
    const auto entriesB = entriesOf(b);
    const bool entries = std::equal(entriesA.begin(), entriesA.end(), entriesB.begin(), entriesB.end(),
                                    [](const auto* x, const auto* y) { return sameEntry(*x, *y); });
    const bool rolls =
        std::equal(a.secondaryRolls.begin(), a.secondaryRolls.end(), b.secondaryRolls.begin(),
                   b.secondaryRolls.end(), [](const SecondaryRoll& x, const SecondaryRoll& y) {
                       return x.name() == y.name() && x.rollSize == y.rollSize &&
                              sameRows({x.rows.begin(), x.rows.size()}, {y.rows.begin(), y.rows.size()});
                   });
    const bool regions = std::equal(a.regions.begin(), a.regions.end(), b.regions.begin(), b.regions.end(),
                                    [](const Region& x, const Region& y) {
                                        return x.key == y.key && x.mainMenuLabel == y.mainMenuLabel &&
                                               x.title == y.title &&
                                               std::equal(x.menuLines.begin(), x.menuLines.end(),
                                                          y.menuLines.begin(), y.menuLines.end(), sameLine);
                                    });
    return entries && rolls && regions;
}
