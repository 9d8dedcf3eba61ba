#pragma once

// How the program's console stands as the program ends: how many processes
// it serves (on Windows, GetConsoleProcessList's count; 0 when it is not
// known) and whether the keys come from it and the screens go to it.
struct ConsoleCompany {
    unsigned processes = 0;
    bool inputIsConsole = false;
    bool outputIsConsole = false;
};

// Whether the window the screens are shown in closes the moment the program
// ends: a console closes with the last process it serves, and one that
// serves the program alone was made for it (started from the desktop, not
// from a shell, which would share its console and outlive the program). Then, and
// only then, the exit screen awaits one key before the program ends, or it
// would vanish unread. Keys or screens that are not the console's (a pipe, a
// file) are a script or a record, which nobody reads in a window: no wait.
[[nodiscard]] constexpr bool windowClosesWithProgram(const ConsoleCompany& console)
{
    return console.processes == 1 && console.inputIsConsole && console.outputIsConsole;
}
