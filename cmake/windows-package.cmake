# Installation and packaging of the Windows build.
#
#   cmake --install BUILD --prefix DIR       encounters.exe, README.md, LICENSE
#                                           and encounters.txt, all in DIR
#   cpack --config BUILD/CPackConfig.cmake   BUILD/encounters-VERSION-win64.zip,
#                                           the same files in a folder of
#                                           that name
#
# encounters.txt is the manual page as plain text (UTF-8), rendered by groff
# on the machine that builds (left out where there is none), with register Wn
# set so that it says what the Windows console program does where that
# differs.
find_program(ENCOUNTERS_GROFF groff)
set(_encounters_doc ${PROJECT_BINARY_DIR}/doc)
set(_encounters_manual)
if(ENCOUNTERS_GROFF)
  encounters_describe(${PROJECT_SOURCE_DIR}/man/encounters.6.in ${_encounters_doc}/encounters.6)
  # -P-cbou: no escape sequences, no overstriking for bold or underline.
  add_custom_command(
    OUTPUT ${_encounters_doc}/encounters.txt
    COMMAND ${ENCOUNTERS_GROFF} -man -Tutf8 -P-cbou -rWn=1 ${_encounters_doc}/encounters.6 > ${_encounters_doc}/encounters.txt
    DEPENDS ${_encounters_doc}/encounters.6
    COMMENT "Rendering the manual as plain text"
    VERBATIM)
  add_custom_target(encounters_manual_text ALL DEPENDS ${_encounters_doc}/encounters.txt)
  add_dependencies(encounters encounters_manual_text)
  set(_encounters_manual ${_encounters_doc}/encounters.txt)
else()
  # A build on Windows itself has no groff: its zip goes without the manual.
  message(WARNING "groff not found: the zip will not hold the manual (encounters.txt)")
endif()

install(TARGETS encounters RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE ${_encounters_manual}
        DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
include(CPack)
