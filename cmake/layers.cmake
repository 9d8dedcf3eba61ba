# The program's layers, each a static library of its own, linked one way only:
#
#   app -> cli -> screens -> content, console -> text
#
# Headers are included by their layer's name ("console/screen.hpp") and found
# through include roots: folders of the build tree in which a link named for
# the layer leads to its folder of src/. A target sees the roots of the
# libraries it links, and of what those link PUBLIC, and no others, so the
# compiler refuses a header of any other layer. A layer links the one below
# PUBLIC only where its own headers include that layer's headers, so that
# whoever links it sees that layer too; else PRIVATE, and the layer below
# stays hidden from those above it.
#
# Each platform's part of the console (src/console/posix/ and the others
# that cmake/platforms.cmake names) is a library of its own,
# encounters_console_PLATFORM, whose root only its own sources see: the
# console layer links it PRIVATE for the code, and its headers are hidden
# from every other target, the console's shared part included. A target that
# tests or measures that part says so with encounters_link_platform_part.
#
# tests/layers/ checks all of this by compiling a wrong include of each kind.

# Gives TARGET the include root in which PATH (as "console" or
# "console/posix") leads to FOLDER. Entries of FOLDER named after LEAVING_OUT
# are left out of the root.
function(encounters_include_root target visibility path folder)
  cmake_parse_arguments(PARSE_ARGV 4 arg "" "" "LEAVING_OUT")
  set(root ${PROJECT_BINARY_DIR}/include_roots/${target})
  # Made anew at every configure, so that nothing left out lingers from an
  # earlier one (the links are removed, never what they lead to).
  file(REMOVE_RECURSE ${root})
  if(arg_LEAVING_OUT)
    file(MAKE_DIRECTORY ${root}/${path})
    file(GLOB entries RELATIVE ${folder} CONFIGURE_DEPENDS ${folder}/*)
    list(REMOVE_ITEM entries ${arg_LEAVING_OUT})
    foreach(entry IN LISTS entries)
      file(CREATE_LINK ${folder}/${entry} ${root}/${path}/${entry} SYMBOLIC)
    endforeach()
  else()
    cmake_path(GET path PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${folder} ${root}/${path} SYMBOLIC)
  endif()
  target_include_directories(${target} ${visibility} ${root})
  set_target_properties(${target} PROPERTIES ENCOUNTERS_INCLUDE_ROOT ${root})
  set_property(GLOBAL APPEND PROPERTY ENCOUNTERS_LIBRARIES ${target})
endfunction()

# encounters_layer(NAME [LEAVING_OUT ENTRY...]): the library encounters_NAME
# for the folder NAME beside the calling CMakeLists.txt, with its root PUBLIC.
function(encounters_layer layer)
  add_library(encounters_${layer} STATIC)
  encounters_include_root(encounters_${layer} PUBLIC ${layer} ${CMAKE_CURRENT_SOURCE_DIR}/${layer} ${ARGN})
endfunction()

# The library encounters_console_PLATFORM for the console's folder PLATFORM,
# with its root PRIVATE. It uses the console's shared part, whose headers its
# own include; the console layer links it for the code alone (a cycle between
# two static libraries, which CMake allows).
function(encounters_platform_part platform)
  set(part encounters_console_${platform})
  add_library(${part} STATIC)
  encounters_include_root(${part} PRIVATE console/${platform} ${CMAKE_CURRENT_SOURCE_DIR}/${platform})
  target_link_libraries(${part} PUBLIC encounters_console)
  target_link_libraries(encounters_console PRIVATE ${part})
endfunction()

# For a target that tests or measures a platform's part of the console: links
# that part's library and sees its headers.
function(encounters_link_platform_part target platform)
  set(part encounters_console_${platform})
  get_target_property(root ${part} ENCOUNTERS_INCLUDE_ROOT)
  target_link_libraries(${target} PRIVATE ${part})
  target_include_directories(${target} PRIVATE ${root})
endfunction()
