#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct Region;
struct SubArea;

// The sheets the command line prints: stretches rolled ahead of a session,
// the list of what can be rolled, and the chances of a sub-area's entries.
// Each is handed out in pieces, as it is made, through out.
using SheetOut = std::function<void(std::string_view)>;

class Catalogue;

// A tables file a sheet was rolled with: its name as given, and a digest of
// its content, so that a changed file shows on the sheet.
struct TablesSource {
    std::string file;  // escaped as messages show names: no control character, UTF-8 throughout
    std::string digest;
};

// How a sheet is written: text as the screens show it (in their colours on
// a terminal), compact (one line a stretch), Markdown, or JSON Lines.
enum class SheetFormat : std::uint8_t { Text, Compact, Markdown, Json };

// One leg of a journey as named on the command line.
struct LegRequest {
    std::string_view region;   // a key or the start of a name
    std::string_view subArea;  // the same, on that region's menu
    long stretches = 1;
};

struct RollRequest {
    std::span<const LegRequest> legs;
    std::uint64_t seed = 0;
    SheetFormat format = SheetFormat::Text;
    bool colours = false;                  // text in the screens' colours
    bool everyStretchAnEncounter = false;  // the table rolled every stretch, with no check
    const Catalogue* catalogue = nullptr;  // the built-in one if none
    std::span<const TablesSource> tables;  // named on the sheet, each on a line of its own
};

// Finds every leg's region and sub-area and writes the journey's stretches,
// all from the one seed. When one is not found it writes nothing and
// returns the reason, one line.
[[nodiscard]] std::string writeRollSheet(const RollRequest& request, const SheetOut& out);

struct ListRequest {
    std::optional<std::string_view> region;   // else every region
    std::optional<std::string_view> subArea;  // with a region: the chances of its entries
    SheetFormat format = SheetFormat::Text;   // Text or Json
    const Catalogue* catalogue = nullptr;     // the built-in one if none
};

// Writes every region, or the one named, with its key and the keys, labels
// and encounter chances of its sub-areas and the lines that open another
// region; or, for a sub-area, each entry it can show on one stretch with
// its exact chance, and the chance of nothing. Returns the reason, having
// written nothing, when a name is not found.
[[nodiscard]] std::string writeCatalogueList(const ListRequest& request, const SheetOut& out);

// The header lines of a text or compact sheet are at most this wide.
inline constexpr std::size_t kSheetWidth = 80;

// The header over each stretch of a text sheet: the keys, the stretch (and
// its leg, in a journey of more than one), the seed; then the region's and
// sub-area's names, broken at a word into lines of kSheetWidth at most.
[[nodiscard]] std::string textStretchHeader(const Region& region, const SubArea& subArea, long stretch,
                                            long leg, bool severalLegs, std::uint64_t seed);

// The header over each leg of a compact sheet, in the same way.
[[nodiscard]] std::string compactLegHeader(const Region& region, const SubArea& subArea, long leg,
                                           std::uint64_t seed);
