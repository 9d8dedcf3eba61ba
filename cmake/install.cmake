# Installation and packaging.
include(GNUInstallDirs)
install(TARGETS encounters RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
