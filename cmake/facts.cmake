# The facts the program's descriptions state, taken from the program itself
# at build time rather than typed beside it: facts/ compiles an object in
# which the compiler has written them out from the catalogue, and
# facts/read_facts.cmake reads them from it, for any platform's object.
#
#   encounters_describe(TEMPLATE OUTPUT)   OUTPUT made from TEMPLATE at build
#       time (configure_file, @ONLY), with @PROJECT_VERSION@ and each fact
#       as @ENCOUNTERS_NAME@: @ENCOUNTERS_REGIONS@, @ENCOUNTERS_SUB_AREAS@,
#       @ENCOUNTERS_TABLES@, @ENCOUNTERS_SECONDARY_ROLLS@, @ENCOUNTERS_ENTRIES@.
#
# Every facts reading also writes ENCOUNTERS_FACTS_FILE, the facts as set()
# lines, for CPack (the package's description) and the tests.
add_subdirectory(${PROJECT_SOURCE_DIR}/facts ${PROJECT_BINARY_DIR}/facts)
set(ENCOUNTERS_FACTS_FILE ${PROJECT_BINARY_DIR}/facts/facts.cmake)

function(encounters_describe template output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} "-DOBJECTS=$<TARGET_OBJECTS:encounters_facts>" -DFACTS=${ENCOUNTERS_FACTS_FILE}
            -DTEMPLATE=${template} -DOUTPUT=${output} -DPROJECT_VERSION=${PROJECT_VERSION}
            -P ${PROJECT_SOURCE_DIR}/facts/read_facts.cmake
    DEPENDS encounters_facts $<TARGET_OBJECTS:encounters_facts> ${template} ${PROJECT_SOURCE_DIR}/facts/read_facts.cmake
    COMMENT "Writing the facts into ${output}"
    VERBATIM)
endfunction()
