#pragma once

// How the console the program started in stands: how many processes it
// serves (on Windows, GetConsoleProcessList's count; 0 when it is not known)
// and whether the keys come from it and the screens go to it.
struct ConsoleCompany {
    unsigned processes = 0;
    bool inputIsConsole = false;
    bool outputIsConsole = false;
};

// Whether the window the screens are shown in is the program's own, one
// that closes the moment the program ends: a console that serves the
// program alone was made for it (started from the desktop, not from a
// shell, which would share its console and outlive the program). Then, and
// only then, the exit screen awaits one key before the program ends, or it
// would vanish unread. Keys or screens that are not the console's (a pipe, a
// file) are a script or a record, which nobody reads in a window: no wait.
[[nodiscard]] constexpr bool windowClosesWithProgram(const ConsoleCompany& console)
{
    return console.processes == 1 && console.inputIsConsole && console.outputIsConsole;
}
