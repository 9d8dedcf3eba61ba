#pragma once

#include "console/colour.hpp"

// The SGR numbers of the PC colours. PC colour numbers are not ANSI ones:
// PC 1 is blue (ANSI 4), PC 4 red (ANSI 1); the bright eight take 90 to 97
// and 100 to 107.
namespace ansi_colour_detail {
inline constexpr unsigned kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
}  // namespace ansi_colour_detail

[[nodiscard]] constexpr unsigned ansiForeground(Colour colour)
{
    const int pc = static_cast<int>(colour);
    return (pc < 8 ? 30U : 90U) + ansi_colour_detail::kAnsiOfPc[pc % 8];
}

[[nodiscard]] constexpr unsigned ansiBackground(Colour colour)
{
    const int pc = static_cast<int>(colour);
    return (pc < 8 ? 40U : 100U) + ansi_colour_detail::kAnsiOfPc[pc % 8];
}

[[nodiscard]] constexpr bool isBright(Colour colour)
{
    return static_cast<int>(colour) >= 8;
}
