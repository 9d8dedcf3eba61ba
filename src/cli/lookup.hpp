#pragma once

#include <string>
#include <string_view>

class Catalogue;
struct Region;
struct SubArea;

// Regions and sub-areas named on the command line. A name of one character
// is a key, as the menus take it; a longer one is the start of the region's
// main-menu line or of the sub-area's label, and must fit exactly one. Names
// are compared folded: letters in either case alike, the accented letters of
// Latin-1 (ü, á, ß, ...) as their plain letters, and every run of anything
// else (spaces, punctuation, ½) as one space, ignored at either end.

// The name folded so: "Tür Beterka, ½" gives "tur beterka".
[[nodiscard]] std::string foldedName(std::string_view name);

// The region's name in a sentence or a sheet's header: its main-menu line
// without the ';' that ends some of them ("Rohan;" gives "Rohan").
[[nodiscard]] std::string_view regionName(const Region& region);

// What a lookup found, or why it found nothing: one line, for the user.
template <typename Found>
struct Lookup {
    const Found* found = nullptr;
    std::string error;
};

// In the catalogue given (the built-in one if none is).
[[nodiscard]] Lookup<Region> findRegionNamed(std::string_view name);
[[nodiscard]] Lookup<Region> findRegionNamed(std::string_view name, const Catalogue& catalogue);

// A sub-area on the region's menu. A key or name of a line that opens
// another region is refused with the region it opens and how to name it.
[[nodiscard]] Lookup<SubArea> findSubAreaNamed(const Region& region, std::string_view name);
[[nodiscard]] Lookup<SubArea> findSubAreaNamed(const Region& region, std::string_view name,
                                               const Catalogue& catalogue);
