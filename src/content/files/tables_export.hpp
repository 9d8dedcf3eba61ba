#pragma once

#include <string>

#include "content/catalogue/catalogue.hpp"

// The writer of tables files: any part of a catalogue in the format the
// loader reads, so that a referee starts from a copy. What is written, loaded
// back, gives the same catalogue.

// A part of the catalogue: all of it, one region (with what its tables name)
// or one sub-area of a region.
struct ExportPart {
    char region = 0;   // 0: every region
    char subArea = 0;  // 0: the whole region
};

// The part as a tables file; empty if the region or sub-area is not there.
[[nodiscard]] std::string exportTables(const CatalogueView& catalogue, ExportPart part = {});
