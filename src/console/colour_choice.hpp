#pragma once

// Whether screens are drawn in colour: not when NO_COLOR is set and not
// empty (the convention of no-color.org), whatever the platform.
[[nodiscard]] bool coloursWanted();
