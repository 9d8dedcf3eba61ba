# GoogleTest for the tests, wherever it can be had: an installed package (its
# CMake config, else CMake's own FindGTest), else the sources that Debian's
# googletest package ships, built here as part of the tests. Either way the
# tests link GTest::gtest and GTest::gtest_main (GTest::gmock and
# GTest::gmock_main are there too).
find_package(GTest CONFIG QUIET)
if(NOT GTest_FOUND)
  find_package(GTest MODULE QUIET)
endif()

if(GTest_FOUND)
  message(STATUS "GoogleTest: the installed package")
  return()
endif()

set(ENCOUNTERS_GOOGLETEST_SOURCES /usr/src/googletest CACHE PATH
    "GoogleTest's sources, built when no GoogleTest package is installed")
if(NOT EXISTS "${ENCOUNTERS_GOOGLETEST_SOURCES}/googletest/CMakeLists.txt")
  message(FATAL_ERROR "No GoogleTest: install libgtest-dev or googletest")
endif()

message(STATUS "GoogleTest: built from ${ENCOUNTERS_GOOGLETEST_SOURCES}")
# Built only as far as the tests link it, and never installed with the program.
set(INSTALL_GTEST OFF)
set(BUILD_GMOCK ON)
# Its build names the targets GTest::gtest and so on, as the package does.
add_subdirectory("${ENCOUNTERS_GOOGLETEST_SOURCES}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
# Its warnings are not ours to mend, and warnings as errors are for our code:
# GCC 12 at -O3 warns falsely (-Wrestrict) inside the standard library there.
foreach(target gtest gtest_main gmock gmock_main)
  target_compile_options(${target} PRIVATE -w)
endforeach()
