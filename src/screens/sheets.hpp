#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The sheets the command line prints: stretches rolled ahead of a session,
// and the list of what can be rolled. Each is handed out in pieces, as it is
// made, through out.
using SheetOut = std::function<void(std::string_view)>;

struct RollRequest {
    std::string_view region;   // a key or the start of a name
    std::string_view subArea;  // the same, on that region's menu
    long stretches = 1;
    std::uint64_t seed = 0;
    bool json = false;     // JSON Lines, one object a stretch; else text
    bool colours = false;  // text in the screens' colours
};

// Finds the region and sub-area and writes the stretches, each a header and
// the screen's rows below the command bar (text), or one JSON object. When
// either is not found it writes nothing and returns the reason, one line.
[[nodiscard]] std::string writeRollSheet(const RollRequest& request, const SheetOut& out);

// Writes every region, or the one named, with its key and the keys, labels
// and encounter chances of its sub-areas and the lines that open another
// region; as text, or one JSON object a region. Returns the reason, having
// written nothing, when the region is not found.
[[nodiscard]] std::string writeCatalogueList(std::optional<std::string_view> region, bool json,
                                             const SheetOut& out);
