// Compiled, never linked: a secondary roll's rows as the catalogue writes
// them. Built as it stands it compiles; with ROW_NAMES_NOTHING one row names
// nothing, and the compiler must refuse it.
#include "content/secondary_rolls/secondary_roll_catalogue.hpp"

constexpr SecondaryRoll kProbe{.rollSize = 100,
                               .rows = {
                                   {1, 49, entry("Bats")},
#ifdef ROW_NAMES_NOTHING
                                   nothing(50, 100),
#else
                                   {50, 100, entry("Grey Flyers")},
#endif
                               }};
