#include "console/own_window.hpp"

#include <gtest/gtest.h>

namespace {

struct CompanyCase {
    const char* name;
    ConsoleCompany console;
    bool closes;
};

// Started from the desktop, the program is its console's only process;
// from a command prompt it shares it with the prompt (and with whatever
// started that prompt in turn).
constexpr CompanyCase kCases[] = {
    {"AloneInItsConsole", {.processes = 1, .inputIsConsole = true, .outputIsConsole = true}, true},
    {"SharedWithAShell", {.processes = 2, .inputIsConsole = true, .outputIsConsole = true}, false},
    {"SharedWithAShellAndItsStarter",
     {.processes = 3, .inputIsConsole = true, .outputIsConsole = true},
     false},
    {"CountUnknown", {.processes = 0, .inputIsConsole = true, .outputIsConsole = true}, false},
    {"KeysFromAPipe", {.processes = 1, .inputIsConsole = false, .outputIsConsole = true}, false},
    {"ScreensIntoAFile", {.processes = 1, .inputIsConsole = true, .outputIsConsole = false}, false},
    {"NoConsoleAtAll", {.processes = 0, .inputIsConsole = false, .outputIsConsole = false}, false},
};

}  // namespace

TEST(OwnWindow, OnlyAConsoleOfItsOwnClosesWithTheProgram)
{
    for (const CompanyCase& c : kCases) {
        EXPECT_EQ(windowClosesWithProgram(c.console), c.closes) << c.name;
    }
}
