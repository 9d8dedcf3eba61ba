# Who encounters.exe is, in resources built into it with MinGW-w64's windres:
# the version information Explorer's properties show (the name, the version
# and description given to project(), the licence's copyright line), the
# program's own icon (drawn in packaging/windows/icon.txt, turned into
# resources by cmake/windows-icon.cmake at build time), and the manifest
# Windows reads before it starts the program (Windows 10 and later, the
# user's own rights, paths of any length). .ci/windows.sh reads them back
# out of the built program with icoutils' wrestool.
enable_language(RC)

set(_encounters_resources ${PROJECT_BINARY_DIR}/resources)
set(_encounters_packaging ${PROJECT_SOURCE_DIR}/packaging/windows)

# A version resource and a manifest take the version as four numbers.
set(ENCOUNTERS_VERSION_COMMAS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
set(ENCOUNTERS_VERSION_QUAD "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE ENCOUNTERS_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
if(NOT ENCOUNTERS_COPYRIGHT)
  message(FATAL_ERROR "LICENSE has no line that starts with \"Copyright \"")
endif()
set(ENCOUNTERS_MANIFEST ${_encounters_resources}/encounters.manifest)
configure_file(${_encounters_packaging}/encounters.manifest.in ${ENCOUNTERS_MANIFEST} @ONLY)
configure_file(${_encounters_packaging}/encounters.rc.in ${_encounters_resources}/encounters.rc @ONLY)
set_source_files_properties(${_encounters_resources}/encounters.rc PROPERTIES OBJECT_DEPENDS ${ENCOUNTERS_MANIFEST})

add_custom_command(
  OUTPUT ${_encounters_resources}/icon.rc
  COMMAND ${CMAKE_COMMAND} -DICON_SOURCE=${_encounters_packaging}/icon.txt
          -DOUTPUT=${_encounters_resources}/icon.rc -P ${PROJECT_SOURCE_DIR}/cmake/windows-icon.cmake
  DEPENDS ${_encounters_packaging}/icon.txt ${PROJECT_SOURCE_DIR}/cmake/windows-icon.cmake
  COMMENT "Drawing the program's icon"
  VERBATIM)

# The program is made in src/app/, where the command of this folder is not
# seen: a target of this folder draws the icon first.
add_custom_target(encounters_icon DEPENDS ${_encounters_resources}/icon.rc)
add_dependencies(encounters encounters_icon)
target_sources(encounters PRIVATE ${_encounters_resources}/encounters.rc ${_encounters_resources}/icon.rc)
