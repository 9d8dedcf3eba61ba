# The platforms, each with its own part of the console in a folder of
# src/console/ named for it, and that part's tests, where it has some, in the
# same folder of tests/console/. This list is the only one: the build, the
# tests' filters, .ci/check_layers and .ci/lint.sh read it.
set(ENCOUNTERS_PLATFORMS posix windows web)

# Read by the scripts: `cmake -P cmake/platforms.cmake` prints the list,
# separated by spaces.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  list(JOIN ENCOUNTERS_PLATFORMS " " platforms)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${platforms}")
  return()
endif()

# The platform this build is for, and the others, whose parts it leaves out.
if(EMSCRIPTEN)
  set(ENCOUNTERS_PLATFORM web)
elseif(WIN32)
  set(ENCOUNTERS_PLATFORM windows)
else()
  set(ENCOUNTERS_PLATFORM posix)
endif()
set(ENCOUNTERS_OTHER_PLATFORMS ${ENCOUNTERS_PLATFORMS})
list(REMOVE_ITEM ENCOUNTERS_OTHER_PLATFORMS ${ENCOUNTERS_PLATFORM})
