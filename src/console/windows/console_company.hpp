#pragma once

#include "console/own_window.hpp"

// The console of this process as it stands now: the count of the processes
// it serves, as GetConsoleProcessList gives it, and which sides are a
// console (as the console guard found them).
[[nodiscard]] ConsoleCompany consoleCompany(bool inputIsConsole, bool outputIsConsole);
