# The one check that the program's descriptions say what the program holds:
# the README (written by hand), the manual page and the package's
# description (written by the build from the facts, cmake/facts.cmake) each
# state the catalogue's counts as the compiler worked them out. Raising a
# count in the catalogue fails here until the README says it too.
#
#   cmake -DFACTS=FILE -DREADME=README.md -DMANUAL=encounters.6
#         -DDESCRIPTION=description -P facts_agree.cmake
include("${FACTS}")
set(failures 0)

# TEXT, where the counts stand as "(N regions, N sub-areas, N tables, N
# secondary rolls, N entries)", the last with "and" or a comma before it,
# across line breaks.
function(check_counts where text)
  string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
  set(pattern "\\(([0-9]+) regions, ([0-9]+) sub-areas, ([0-9]+) tables, ([0-9]+) secondary rolls,? (and )?([0-9]+) entries\\)")
  if(NOT text MATCHES "${pattern}")
    message(SEND_ERROR "${where} no longer states the catalogue's counts as \"(N regions, N sub-areas, N tables, "
                       "N secondary rolls, N entries)\"")
    return()
  endif()
  set(stated "${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4} ${CMAKE_MATCH_6}")
  set(held "${ENCOUNTERS_REGIONS} ${ENCOUNTERS_SUB_AREAS} ${ENCOUNTERS_TABLES} ${ENCOUNTERS_SECONDARY_ROLLS} "
           "${ENCOUNTERS_ENTRIES}")
  string(JOIN "" held ${held})
  if(NOT stated STREQUAL held)
    message(SEND_ERROR "${where} says (${CMAKE_MATCH_0}), but the catalogue holds ${ENCOUNTERS_REGIONS} regions, "
                       "${ENCOUNTERS_SUB_AREAS} sub-areas, ${ENCOUNTERS_TABLES} tables, "
                       "${ENCOUNTERS_SECONDARY_ROLLS} secondary rolls and ${ENCOUNTERS_ENTRIES} entries")
  else()
    message(STATUS "${where}: ${stated}, as the catalogue holds")
  endif()
endfunction()

file(READ "${README}" readme)
check_counts("README.md" "${readme}")
file(READ "${MANUAL}" manual)
check_counts("the manual page" "${manual}")
# The long description as cpack reads it.
file(READ "${DESCRIPTION}" description)
check_counts("the package's description" "${description}")
