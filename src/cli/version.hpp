#pragma once

// The program's version, as given to project() in the top CMakeLists.txt,
// the one place it lives; the build writes it into version.cpp.
extern const char kProgramVersion[];

// Where this build's manual is read, as --help says: the manual page where
// the program is installed with one, the text beside encounters.exe in the
// Windows zip. The build writes it into version.cpp too.
extern const char kManualWhere[];

// What the screens are shown in, as --help names it: a terminal, or on
// Windows a console window. The build writes it into version.cpp too.
extern const char kWindowName[];
