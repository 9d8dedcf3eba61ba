# The one check that the program's descriptions say what the program holds:
# the README (written by hand), the manual page and the package's
# description (written by the build from the facts, cmake/facts.cmake) each
# state the catalogue's counts as the compiler worked them out, and the
# README and the manual page name every option of the parser's table and
# the ranges it takes. Raising a count in the catalogue, or adding an
# option, fails here until the README says so too.
#
#   cmake -DFACTS=FILE -DREADME=README.md -DMANUAL=encounters.6
#         -DDESCRIPTION=description -P facts_agree.cmake
cmake_policy(VERSION 3.25)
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

# TEXT names every option of the parser's table, and where it gives the
# range of --stretches or --seed ("1 to N", "0 to N" in the sentence that
# names the option), the range is the parser's.
function(check_options where text)
  string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
  foreach(option IN LISTS ENCOUNTERS_OPTION_NAMES)
    string(FIND "${text}" "${option}" at)
    if(at LESS 0)
      message(SEND_ERROR "${where} does not name ${option}, an option of the parser's table")
    endif()
  endforeach()
  foreach(limit "--stretches;1;${ENCOUNTERS_MOST_STRETCHES}" "--seed;0;${ENCOUNTERS_MOST_SEED}")
    list(GET limit 0 option)
    list(GET limit 1 least)
    list(GET limit 2 most)
    string(REGEX MATCHALL "${option}[^.]*[^0-9]${least} to [0-9]+" ranges "${text}")
    if(NOT ranges)
      message(SEND_ERROR "${where} does not say what ${option} takes (\"${least} to ${most}\")")
    endif()
    foreach(range IN LISTS ranges)
      string(REGEX MATCH "[0-9]+$" stated "${range}")
      if(NOT stated STREQUAL most)
        message(SEND_ERROR "${where} says ${option} takes ${least} to ${stated}; the parser takes ${least} to ${most}")
      endif()
    endforeach()
  endforeach()
endfunction()

file(READ "${README}" readme)
check_counts("README.md" "${readme}")
check_options("README.md" "${readme}")
file(READ "${MANUAL}" manual)
check_counts("the manual page" "${manual}")
# The manual's text as it reads: roff's hyphens and fonts aside.
string(REPLACE "\\-" "-" manual "${manual}")
string(REGEX REPLACE "\\f[BIRP]" "" manual "${manual}")
check_options("the manual page" "${manual}")
# The long description as cpack reads it.
file(READ "${DESCRIPTION}" description)
check_counts("the package's description" "${description}")
