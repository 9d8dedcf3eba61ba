# Cross-compiles the program for 64-bit Windows with MinGW-w64 (Debian's
# g++-mingw-w64-x86-64-posix: the POSIX thread model, which std::thread and
# the standard clocks' sleeps need). Programs are linked statically, so that
# encounters.exe and the test programs need no DLL beyond Windows' own.
# Built programs run under Wine (cmake/wine-run.sh), which is how ctest runs
# the tests here.
#
#   cmake --preset windows     (CMakePresets.json names this file)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ENCOUNTERS_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ENCOUNTERS_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ENCOUNTERS_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ENCOUNTERS_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ENCOUNTERS_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
