#include <gtest/gtest.h>

#include <iterator>
#include <set>

#include "content/entries/entry_catalogue.hpp"
#include "content/regions/region_catalogue.hpp"
#include "content/secondary_rolls/secondary_roll_catalogue.hpp"
#include "support/catalogue_walk.hpp"

// The size of the built-in material, written out once: a region, sub-area,
// table, secondary roll or entry dropped by mistake shows here.
TEST(Catalogue, HoldsTheWholeMaterial)
{
    std::set<const TableRow*> tables;
    for (const NamedSubArea& named : allSubAreas()) {
        tables.insert(named.subArea->table.rows.data());
    }
    EXPECT_EQ(std::size(kRegions), 10U);
    EXPECT_EQ(subAreaCount(), 72U);
    EXPECT_EQ(tables.size(), 72U);
    EXPECT_EQ(std::size(kSecondaryRollCatalogue), 30U);
    EXPECT_EQ(entryCount(), 332U);
}
