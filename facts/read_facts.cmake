# Reads the facts line from the object of facts/catalogue_facts.cpp, writes
# them as set() lines into FACTS, and makes OUTPUT from TEMPLATE with them.
#
#   cmake -DOBJECTS=OBJ -DFACTS=FILE -DTEMPLATE=IN -DOUTPUT=OUT
#         -DPROJECT_VERSION=V -P read_facts.cmake
file(STRINGS "${OBJECTS}" lines REGEX "ENCOUNTERS-FACTS( [a-z_]+=[0-9]+)+ END")
list(LENGTH lines found)
if(NOT found EQUAL 1)
  message(FATAL_ERROR "${OBJECTS}: ${found} lines of facts, where one was to be")
endif()
string(REGEX MATCH "ENCOUNTERS-FACTS( [a-z_]+=[0-9]+)+ END" line "${lines}")
string(REGEX MATCHALL "[a-z_]+=[0-9]+" facts "${line}")
set(written "# The facts of the catalogue, read from ${OBJECTS}.\n")
foreach(fact IN LISTS facts)
  string(REGEX REPLACE "=.*" "" name "${fact}")
  string(REGEX REPLACE ".*=" "" value "${fact}")
  string(TOUPPER "ENCOUNTERS_${name}" name)
  set(${name} ${value})
  string(APPEND written "set(${name} ${value})\n")
endforeach()
# Written only when it changes, so that what depends on it is not made again.
file(CONFIGURE OUTPUT "${FACTS}" CONTENT "${written}" @ONLY)
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
