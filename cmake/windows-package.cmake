# Installation and packaging of the Windows build.
#
#   cmake --install BUILD --prefix DIR       encounters.exe, README.txt,
#                                           encounters.txt, README.md and
#                                           LICENSE, all in DIR
#   cpack --config BUILD/CPackConfig.cmake   BUILD/encounters-VERSION-win64.zip,
#                                           the same files in a folder of
#                                           that name
#
# README.txt is the short README for Windows users (packaging/windows/),
# encounters.txt the manual page as plain text (UTF-8), rendered by groff on
# the machine that builds (left out where there is none), with register Wn
# set so that it says what the Windows console program does where that
# differs, and without hyphens breaking its words. Both end their lines in
# CR LF (cmake/crlf.cmake), as Windows' own tools show text best.
find_program(ENCOUNTERS_GROFF groff)
set(_encounters_doc ${PROJECT_BINARY_DIR}/doc)
set(_encounters_manual)
if(ENCOUNTERS_GROFF)
  encounters_describe(${PROJECT_SOURCE_DIR}/man/encounters.6.in ${_encounters_doc}/encounters.6)
  # -P-cbou: no escape sequences, no overstriking for bold or underline.
  add_custom_command(
    OUTPUT ${_encounters_doc}/encounters.txt
    COMMAND ${ENCOUNTERS_GROFF} -man -Tutf8 -P-cbou -rWn=1 -rHY=0 ${_encounters_doc}/encounters.6 >
            ${_encounters_doc}/encounters-lf.txt
    COMMAND ${CMAKE_COMMAND} -DINPUT=${_encounters_doc}/encounters-lf.txt -DOUTPUT=${_encounters_doc}/encounters.txt
            -P ${PROJECT_SOURCE_DIR}/cmake/crlf.cmake
    DEPENDS ${_encounters_doc}/encounters.6 ${PROJECT_SOURCE_DIR}/cmake/crlf.cmake
    COMMENT "Rendering the manual as plain text"
    VERBATIM)
  add_custom_target(encounters_manual_text ALL DEPENDS ${_encounters_doc}/encounters.txt)
  add_dependencies(encounters encounters_manual_text)
  set(_encounters_manual ${_encounters_doc}/encounters.txt)
else()
  # A build on Windows itself has no groff: its zip goes without the manual.
  message(WARNING "groff not found: the zip will not hold the manual (encounters.txt)")
endif()

configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/README.txt.in ${_encounters_doc}/README-lf.txt @ONLY)
add_custom_command(
  OUTPUT ${_encounters_doc}/README.txt
  COMMAND ${CMAKE_COMMAND} -DINPUT=${_encounters_doc}/README-lf.txt -DOUTPUT=${_encounters_doc}/README.txt -P
          ${PROJECT_SOURCE_DIR}/cmake/crlf.cmake
  DEPENDS ${_encounters_doc}/README-lf.txt ${PROJECT_SOURCE_DIR}/cmake/crlf.cmake
  COMMENT "Writing README.txt with Windows' line ends"
  VERBATIM)
add_custom_target(encounters_readme_text ALL DEPENDS ${_encounters_doc}/README.txt)
add_dependencies(encounters encounters_readme_text)

install(TARGETS encounters RUNTIME DESTINATION .)
install(FILES ${_encounters_doc}/README.txt ${_encounters_manual} ${PROJECT_SOURCE_DIR}/README.md
              ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
include(CPack)
