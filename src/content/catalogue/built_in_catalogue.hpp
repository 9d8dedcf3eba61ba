#pragma once

#include "content/catalogue/catalogue.hpp"
#include "content/entries/entry_catalogue.hpp"
#include "content/regions/region_catalogue.hpp"
#include "content/secondary_rolls/secondary_roll_catalogue.hpp"

// The built-in content as one view, for the checker while compiling.
inline constexpr CatalogueView kBuiltInCatalogue{
    .regions = kRegions, .entryGroups = kEntryCatalogue, .secondaryRolls = kSecondaryRollCatalogue};
