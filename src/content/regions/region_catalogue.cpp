#include "content/regions/region_catalogue.hpp"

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
    for (const Region& region : kRegions) {
        if (region.key == key) {
            return true;
        }
    }
    return false;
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
    for (const Region& region : kRegions) {
        if (!choicesAreSound(region)) {
            return false;
        }
    }
    return true;
}
static_assert(allChoicesAreSound(), "a menu key is taken twice, or a link opens no other region");

}  // namespace
