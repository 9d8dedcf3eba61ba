#pragma once

#include <cstddef>

#include "content/regions/dunland.hpp"
#include "content/regions/eryn_vorn.hpp"
#include "content/regions/fangorn.hpp"
#include "content/regions/far_harad.hpp"
#include "content/regions/greater_harad.hpp"
#include "content/regions/mirkwood.hpp"
#include "content/regions/region.hpp"
#include "content/regions/rohan.hpp"
#include "content/regions/southern_anduin.hpp"
#include "content/regions/suza_sumar.hpp"
#include "content/regions/white_mountains.hpp"

// The regions in main-menu order. Each region's file holds its menu, its
// sub-areas and their tables.
// (A plain array: GCC puts a std::array deduced from copies in writable memory.)
inline constexpr Region kRegions[] = {
    kErynVorn,       kFangorn,  kMirkwood,  kWhiteMountains, kDunland,
    kSouthernAnduin, kFarHarad, kSuzaSumar, kGreaterHarad,   kRohan,
};

// The region of a main-menu key, or nullptr.
[[nodiscard]] constexpr const Region* findRegion(char key)
{
    for (const Region& region : kRegions) {
        if (region.key == key) {
            return &region;
        }
    }
    return nullptr;
}

// The number of sub-areas on all the region menus. Each has a table of its
// own, so it is the number of tables too.
[[nodiscard]] constexpr std::size_t subAreaCount()
{
    std::size_t count = 0;
    for (const Region& region : kRegions) {
        for (const MenuLine& line : region.menuLines) {
            count += line.kind == MenuLineKind::Item ? 1 : 0;
        }
    }
    return count;
}
