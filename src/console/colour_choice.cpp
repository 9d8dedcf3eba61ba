/*
 * Looks NO_COLOR up afresh at each call, keeping no result.
 */
#include "console/colour_choice.hpp"

#include <cstdlib>

bool coloursWanted()
{
    const char* noColour = std::getenv("NO_COLOR");
    return noColour == nullptr || *noColour == '\0';
}
