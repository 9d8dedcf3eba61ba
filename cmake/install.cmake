# Installation and packaging.
#
#   cmake --install BUILD [--prefix DIR]   bin/encounters, its manual page, the README
#   cpack --config BUILD/CPackConfig.cmake  a Debian package of the same tree
#
# The version is the one given to project() at the top level; it reaches the
# manual page's title line and the package from there and is written nowhere else.
include(GNUInstallDirs)

install(TARGETS encounters RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The manual page goes into section 6, games.
configure_file(${PROJECT_SOURCE_DIR}/man/encounters.6.in ${PROJECT_BINARY_DIR}/man/encounters.6 @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/man/encounters.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# share/doc/encounters
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Debian package: BUILD/encounters_VERSION_ARCH.deb, installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
# The long description, wrapped for the control file; CPack indents its lines
# and marks the empty line between the paragraphs.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "A referee picks the region and the ground the party crosses; the program"
    "rolls whether anything is met on that stretch and, if so, shows what (an"
    "animal, a band of people, a monster, a site, a hazard, a herb or an event)"
    "as a short coloured stat block with a freshly rolled number."
    ""
    "All of its content (10 regions, 72 sub-areas, 72 tables, 30 secondary"
    "rolls, 332 entries) is built in. It runs in a terminal of at least 80 x 25"
    "characters with UTF-8 and sixteen colours and is driven by single keys.")
set(CPACK_PACKAGE_CONTACT "Encounters Maintainers <maintainers@encounters.invalid>")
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
