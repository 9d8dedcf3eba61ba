#include "console/posix/linux_console.hpp"

// Systems other than Linux have no Linux console.
bool isLinuxConsole(int /*fd*/)
{
    return false;
}
