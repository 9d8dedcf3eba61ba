#pragma once

#include <array>

#include "content/regions/region.hpp"

// The ten regions in main-menu order (keys a to j).
extern const std::array<Region, 10> kRegions;

// The region of a main-menu key, or nullptr.
[[nodiscard]] const Region* findRegion(char key);
