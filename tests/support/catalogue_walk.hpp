/*
 * Finds sub-areas in the region catalogue for tests, either all of them as a flat list or one by
 * its region and sub-area keys. Both look only at menu lines of kind Item, and both hand out the
 * catalogue's own SubArea rather than a copy.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "content/regions/region_catalogue.hpp"
#include "content/tables/encounter_table.hpp"

// Every sub-area of the catalogue with a readable name for messages.
struct NamedSubArea {
    std::string name;  // region title, key and label
    const SubArea* subArea;
};

inline std::vector<NamedSubArea> allSubAreas()
{
    std::vector<NamedSubArea> out;
    for (const Region& region : kRegions) {
        for (const MenuLine& line : region.menuLines) {
            if (line.kind == MenuLineKind::Item) {
                out.push_back({std::string(region.title) + " " + line.subArea.key + " " +
                                   std::string(line.subArea.label),
                               &line.subArea});
            }
        }
    }
    return out;
}

inline const SubArea& subAreaOf(char regionKey, char subAreaKey)
{
    for (const MenuLine& line : findRegion(regionKey)->menuLines) {
        if (line.kind == MenuLineKind::Item && line.subArea.key == subAreaKey) {
            return line.subArea;
        }
    }
    // Also reached when the key belongs only to a line of another kind.
    throw std::out_of_range("no such sub-area");
}
