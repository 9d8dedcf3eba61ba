# Installation and packaging.
#
#   cmake --install BUILD [--prefix DIR]   games/encounters, its manual page, the
#                                          README, the copyright file and changelog
#   cpack --config BUILD/CPackConfig.cmake  a Debian package of the same tree, with
#                                          the package checker's overrides
#
# Configure a build for the package with cmake/debian-package.cmake, which adds
# the hardening flags Debian builds its packages with.
#
# The version is the one given to project() at the top level; it reaches the
# manual page's title line and the package from there. The changelog's latest
# entry must name it too (.ci/package.sh checks that).
include(GNUInstallDirs)

# A game goes into games/ beside bin/ under the prefix (/usr/games in the
# package), where Debian and the filesystem hierarchy put games.
set(ENCOUNTERS_INSTALL_GAMESDIR games CACHE STRING "Folder for the program, relative to the prefix")
set(CPACK_PACKAGE_CONTACT "Encounters Maintainers <maintainers@encounters.invalid>")

install(TARGETS encounters RUNTIME DESTINATION ${ENCOUNTERS_INSTALL_GAMESDIR})

# strip keeps the .comment section, where the compiler and the C run-time's
# start files note their versions; a stripped install (cmake --install
# --strip, and the package) drops it as Debian's own packaging does.
if(CMAKE_OBJCOPY)
  if(IS_ABSOLUTE "${ENCOUNTERS_INSTALL_GAMESDIR}")
    set(_encounters_program "\$ENV{DESTDIR}${ENCOUNTERS_INSTALL_GAMESDIR}")
  else()
    set(_encounters_program "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ENCOUNTERS_INSTALL_GAMESDIR}")
  endif()
  string(APPEND _encounters_program "/$<TARGET_FILE_NAME:encounters>")
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment \"${_encounters_program}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endif()

# Manual page and changelog are compressed as Debian ships them: gzip at its
# highest level, with no file name or time stamp inside (-n), so that the same
# sources give the same bytes.
find_program(ENCOUNTERS_GZIP gzip REQUIRED)
set(_encounters_doc ${PROJECT_BINARY_DIR}/doc)

# The manual page goes into section 6, games.
encounters_describe(${PROJECT_SOURCE_DIR}/man/encounters.6.in ${_encounters_doc}/encounters.6)
encounters_describe(${PROJECT_SOURCE_DIR}/packaging/deb/description.in ${_encounters_doc}/description)
configure_file(${PROJECT_SOURCE_DIR}/packaging/deb/changelog ${_encounters_doc}/changelog COPYONLY)
add_custom_command(
  OUTPUT ${_encounters_doc}/encounters.6.gz ${_encounters_doc}/changelog.gz
  COMMAND ${ENCOUNTERS_GZIP} -9 -n -k -f encounters.6 changelog
  DEPENDS ${_encounters_doc}/encounters.6 ${_encounters_doc}/changelog
  WORKING_DIRECTORY ${_encounters_doc}
  COMMENT "Compressing the manual page and the changelog"
  VERBATIM)
add_custom_target(encounters_docs ALL DEPENDS ${_encounters_doc}/encounters.6.gz ${_encounters_doc}/changelog.gz
                                              ${_encounters_doc}/description)
# Building the program builds what is installed with it.
add_dependencies(encounters encounters_docs)

# The copyright file, in Debian's machine-readable format: its holder and
# licence text come from LICENSE, so the two cannot drift apart. A licence text
# in that format has each line indented by one space and " ." for an empty line.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE _encounters_license)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
if(NOT _encounters_license MATCHES "\nCopyright \\(c\\) ([^\n]+)\n")
  message(FATAL_ERROR "LICENSE has no \"Copyright (c) ...\" line")
endif()
set(ENCOUNTERS_COPYRIGHT ${CMAKE_MATCH_1})
string(FIND "${_encounters_license}" "\nPermission is hereby granted" _encounters_grant)
if(_encounters_grant LESS 0)
  message(FATAL_ERROR "LICENSE has no \"Permission is hereby granted\" paragraph")
endif()
math(EXPR _encounters_grant "${_encounters_grant} + 1")
string(SUBSTRING "${_encounters_license}" ${_encounters_grant} -1 ENCOUNTERS_LICENSE_TEXT)
string(STRIP "${ENCOUNTERS_LICENSE_TEXT}" ENCOUNTERS_LICENSE_TEXT)
string(REPLACE "\n" "\n " ENCOUNTERS_LICENSE_TEXT " ${ENCOUNTERS_LICENSE_TEXT}")
string(REPLACE "\n \n" "\n .\n" ENCOUNTERS_LICENSE_TEXT "${ENCOUNTERS_LICENSE_TEXT}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/deb/copyright.in ${_encounters_doc}/copyright @ONLY)

install(FILES ${_encounters_doc}/encounters.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# share/doc/encounters
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${_encounters_doc}/copyright ${_encounters_doc}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# What the package checker is told to let pass, each with its reason, goes
# into the package only: a plain install has no use for it.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/deb/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME encounters
        COMPONENT debian EXCLUDE_FROM_ALL)

# Debian package: BUILD/encounters_VERSION_ARCH.deb, installed under /usr. It
# holds the plain install's files and the debian component, as one package.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Unspecified debian)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
# The long description (packaging/deb/description.in, wrapped for the
# control file; CPack indents its lines and marks the empty line between the
# paragraphs) is made by the build, with the catalogue's counts as the
# compiler works them out, and read when cpack runs (package_facts.cmake).
configure_file(${PROJECT_SOURCE_DIR}/cmake/package_facts.cmake.in ${PROJECT_BINARY_DIR}/facts/package_facts.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/facts/package_facts.cmake)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Depends: comes from the libraries the binary links against.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Files in the package belong to root with the usual modes, whatever the
# umask of the machine that built it.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
include(CPack)
