#include "content/regions/region_catalogue.hpp"

#include <algorithm>
#include <iterator>

namespace {

// The main menu lists the regions under the keys a, b, c and so on.
consteval bool keysRunFromA()
{
    char expected = 'a';
    for (const Region& region : kRegions) {
        if (region.key != expected++) {
            return false;
        }
    }
    return true;
}
static_assert(keysRunFromA(), "the regions' keys run a, b, c, ... in menu order");

consteval bool regionExists(char key)
{
    return std::any_of(std::begin(kRegions), std::end(kRegions),
                       [key](const Region& region) { return region.key == key; });
}

// A region menu's choices have keys of their own, and a link opens a region
// that exists and is not the one it is on.
consteval bool choicesAreSound(const Region& region)
{
    for (std::size_t i = 0; i < region.menuLines.size(); ++i) {
        const MenuLine& line = region.menuLines[i];
        if (!line.isChoice()) {
            continue;
        }
        if (line.kind == MenuLineKind::Link &&
            (!regionExists(line.opensRegion) || line.opensRegion == region.key)) {
            return false;
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (region.menuLines[j].isChoice() && region.menuLines[j].itemKey() == line.itemKey()) {
                return false;
            }
        }
    }
    return true;
}

consteval bool allChoicesAreSound()
{
    return std::all_of(std::begin(kRegions), std::end(kRegions), choicesAreSound);
}
static_assert(allChoicesAreSound(), "a menu key is taken twice, or a link opens no other region");

}  // namespace
