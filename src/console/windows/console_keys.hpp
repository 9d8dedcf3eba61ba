#pragma once

#include <windows.h>

#include "console/console_events.hpp"

// A console input record as the plain event the key conversion takes
// (console/console_events.hpp).
[[nodiscard]] ConsoleEvent consoleEvent(const INPUT_RECORD& record);
