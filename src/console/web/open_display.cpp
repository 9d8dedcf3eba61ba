#include "console/open_display.hpp"

#include "console/web/web_display.hpp"

// The page's terminal.
std::unique_ptr<PlatformDisplay> openDisplay()
{
    return std::make_unique<WebDisplay>();
}
