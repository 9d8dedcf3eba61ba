#include "console/windows/console_company.hpp"

#include <windows.h>
#include <array>

ConsoleCompany consoleCompany(bool inputIsConsole, bool outputIsConsole)
{
    // Room for a few: when there are more, the call gives their number
    // without the list, and more than one is all that matters here. 0 when
    // the process has no console.
    std::array<DWORD, 4> processes{};
    const DWORD count = ::GetConsoleProcessList(processes.data(), static_cast<DWORD>(processes.size()));
    return ConsoleCompany{
        .processes = count, .inputIsConsole = inputIsConsole, .outputIsConsole = outputIsConsole};
}
