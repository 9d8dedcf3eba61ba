# Reads the facts the program's objects hold (facts/catalogue_facts.cpp: the
# catalogue's counts; src/cli/command_line.cpp: the limits and the options),
# writes them as set() lines into FACTS, and makes OUTPUT from TEMPLATE with
# them: each fact as @ENCOUNTERS_NAME@, and the manual page's list of options
# as @ENCOUNTERS_OPTIONS@.
#
#   cmake "-DOBJECTS=OBJ;LIB..." -DFACTS=FILE -DTEMPLATE=IN -DOUTPUT=OUT
#         -DPROJECT_VERSION=V -P read_facts.cmake
cmake_policy(VERSION 3.25)

# The lines, as one string each: their texts may hold semicolons, which a
# list would take apart.
set(facts_found 0)
set(options_found 0)
set(written "# The facts of the program, read from its objects.\n")
foreach(object IN LISTS OBJECTS)
  file(STRINGS "${object}" found REGEX "ENCOUNTERS-FACTS( [a-z_]+=[0-9]+)+ END")
  foreach(line IN LISTS found)
    math(EXPR facts_found "${facts_found} + 1")
    string(REGEX MATCHALL "[a-z_]+=[0-9]+" facts "${line}")
    foreach(fact IN LISTS facts)
      string(REGEX REPLACE "=.*" "" name "${fact}")
      string(REGEX REPLACE ".*=" "" value "${fact}")
      string(TOUPPER "ENCOUNTERS_${name}" name)
      set(${name} ${value})
      string(APPEND written "set(${name} ${value})\n")
    endforeach()
  endforeach()
endforeach()

# Text for roff: backslashes and hyphens as roff writes them.
function(roff_text out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Each option as the manual lists it: its names and value, then its help as
# a sentence, then what it is for where that is not everything.
set(ENCOUNTERS_OPTIONS "")
set(names)
foreach(object IN LISTS OBJECTS)
  file(STRINGS "${object}" found REGEX "ENCOUNTERS-OPTION --[^|]+\\|[^|]*\\|[^|]*\\|[^|]*\\|.* END")
  foreach(line IN LISTS found)
    string(REGEX MATCH "ENCOUNTERS-OPTION (--[^|]+)\\|([^|]*)\\|([^|]*)\\|([^|]*)\\|(.*) END" line "${line}")
    set(name "${CMAKE_MATCH_1}")
    set(short "${CMAKE_MATCH_2}")
    set(value "${CMAKE_MATCH_3}")
    set(commands "${CMAKE_MATCH_4}")
    set(help "${CMAKE_MATCH_5}")
    math(EXPR options_found "${options_found} + 1")
    list(APPEND names "${name}")
    roff_text(roff_name "${name}")
    string(APPEND ENCOUNTERS_OPTIONS ".TP\n")
    if(NOT short STREQUAL "")
      string(APPEND ENCOUNTERS_OPTIONS ".BR \\-${short} \", \" ${roff_name}\n")
    elseif(NOT value STREQUAL "")
      string(APPEND ENCOUNTERS_OPTIONS ".BI ${roff_name} \" ${value}\"\n")
    else()
      string(APPEND ENCOUNTERS_OPTIONS ".B ${roff_name}\n")
    endif()
    string(REPLACE "{most}" "${ENCOUNTERS_MOST_STRETCHES}" help "${help}")
    string(SUBSTRING "${help}" 0 1 first)
    string(SUBSTRING "${help}" 1 -1 rest)
    string(TOUPPER "${first}" first)
    roff_text(help "${first}${rest}.")
    string(APPEND ENCOUNTERS_OPTIONS "${help}\n")
    if(NOT commands STREQUAL "")
      string(REPLACE "," ";" commands "${commands}")
      set(for)
      foreach(command IN LISTS commands)
        if(command STREQUAL "-")
          list(APPEND for "the program on its screens")
        else()
          list(APPEND for "\\fB${command}\\fR")
        endif()
      endforeach()
      list(JOIN for " and " for)
      string(APPEND ENCOUNTERS_OPTIONS "For ${for} only.\n")
    endif()
  endforeach()
endforeach()
if(facts_found EQUAL 0 OR options_found EQUAL 0)
  message(FATAL_ERROR "${OBJECTS}: ${facts_found} lines of facts and ${options_found} of options, where some of each were to be")
endif()
string(STRIP "${ENCOUNTERS_OPTIONS}" ENCOUNTERS_OPTIONS)
list(JOIN names " " names)
string(APPEND written "set(ENCOUNTERS_OPTION_NAMES ${names})\n")

# Written only when it changes, so that what depends on it is not made again.
file(CONFIGURE OUTPUT "${FACTS}" CONTENT "${written}" @ONLY)
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
