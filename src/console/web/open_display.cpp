#include "console/platform.hpp"

#include "console/web/web_display.hpp"

// The page's terminal.
std::unique_ptr<PlatformDisplay> openDisplay()
{
    return std::make_unique<WebDisplay>();
}

// The page's program writes no sheets: its standard output is the browser's
// log.
bool standardOutputTakesColours()
{
    return false;
}
