# Initial cache for a build that makes the Debian package:
#
#   cmake -C cmake/debian-package.cmake -S . -B build-package
#
# A Release build without the tests, compiled and linked with the hardening
# flags Debian builds its own packages with: fortified C library calls, a
# strong stack protector, a read-only relocation table bound at start-up
# (relro, now) and a position-independent executable. They are for the
# package only and stay out of every other build.
set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type")
set(ENCOUNTERS_TESTS OFF CACHE BOOL "Build the tests and benchmarks")
set(CMAKE_CXX_FLAGS "-D_FORTIFY_SOURCE=2 -fstack-protector-strong -fPIE" CACHE STRING "C++ compiler flags")
set(CMAKE_EXE_LINKER_FLAGS "-pie -Wl,-z,relro,-z,now" CACHE STRING "Linker flags for executables")
