# The facts the program's descriptions state, taken from the program itself
# at build time rather than typed beside it: the compiler writes them out as
# lines of text into objects (facts/catalogue_facts.cpp: the catalogue's
# counts; src/cli/command_line.cpp: the limits and the parser's table of
# options), and facts/read_facts.cmake reads them from there, whatever
# platform the objects are for.
#
#   encounters_describe(TEMPLATE OUTPUT)   OUTPUT made from TEMPLATE at build
#       time (configure_file, @ONLY), with @PROJECT_VERSION@, each fact as
#       @ENCOUNTERS_NAME@ (@ENCOUNTERS_REGIONS@, @ENCOUNTERS_SUB_AREAS@,
#       @ENCOUNTERS_TABLES@, @ENCOUNTERS_SECONDARY_ROLLS@, @ENCOUNTERS_ENTRIES@,
#       @ENCOUNTERS_MOST_STRETCHES@, @ENCOUNTERS_MOST_SEED@) and the manual
#       page's list of options as @ENCOUNTERS_OPTIONS@.
#
# Every facts reading also writes ENCOUNTERS_FACTS_FILE, the facts as set()
# lines, for CPack (the package's description) and the tests.
add_subdirectory(${PROJECT_SOURCE_DIR}/facts ${PROJECT_BINARY_DIR}/facts)
set(ENCOUNTERS_FACTS_FILE ${PROJECT_BINARY_DIR}/facts/facts.cmake)

function(encounters_describe template output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} "-DOBJECTS=$<TARGET_OBJECTS:encounters_facts>;$<TARGET_FILE:encounters_cli>"
            -DFACTS=${ENCOUNTERS_FACTS_FILE}
            -DTEMPLATE=${template} -DOUTPUT=${output} -DPROJECT_VERSION=${PROJECT_VERSION}
            -P ${PROJECT_SOURCE_DIR}/facts/read_facts.cmake
    DEPENDS encounters_facts $<TARGET_OBJECTS:encounters_facts> encounters_cli ${template}
            ${PROJECT_SOURCE_DIR}/facts/read_facts.cmake
    COMMENT "Writing the facts into ${output}"
    VERBATIM)
endfunction()
