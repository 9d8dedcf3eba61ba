#pragma once

// The program's version, as given to project() in the top CMakeLists.txt,
// the one place it lives; the build writes it into version.cpp.
extern const char kProgramVersion[];
