#include "console/platform.hpp"

#include "console/portable_platform.hpp"

// The clocks are all a terminal program seeds from.
std::uint64_t seedFromClock()
{
    return seedFromClocks();
}
