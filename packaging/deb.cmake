# SPDX-License-Identifier: GPL-2.0-or-later
# The Debian package: tools/package.sh makes it from a release build of its
# own, configured for /usr; `cpack -G DEB` in such a build folder does the same
# by hand. packaging/deb_config.cmake.in and packaging/deb_finish.cmake do at
# packaging time what Debian's helpers would: the date from the commit, the
# stripping, the changelog (cmake/releases.cmake writes it) and the lintian
# override.
set(CPACK_PACKAGE_NAME corvalet)
set(CPACK_PACKAGE_VENDOR Quillmere)
set(CPACK_PACKAGE_CONTACT "${CORVALET_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card readings with a 44-card picture deck")
# Wrapped so that every line stays inside 80 columns with the space the
# control file puts before it.
set(CPACK_PACKAGE_DESCRIPTION
  "Corvalet lays out card readings with its own 44-card picture deck: eleven\n"
  "spreads, cards dealt upright or reversed, a picture and a text panel for\n"
  "every card turned over, a lookup of any card, printouts, help pages and\n"
  "background music, in a full-screen 640x480, 16-colour look, played with the\n"
  "keyboard or the mouse.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CORVALET_DEBIAN_RELEASE})
# Debian files a program played for entertainment under games, and its
# policy puts the command of such a package in /usr/games (cmake/layout.cmake).
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${CORVALET_HOME_URL})
# The libraries come from dpkg-shlibdeps, each once, with the lowest version
# that has what the programs use, as the libraries this build linked against
# declare it. Only what no program links to is named here: the player needs a
# General MIDI soundfont.
find_program(CORVALET_DPKG_SHLIBDEPS dpkg-shlibdeps)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "timgm6mb-soundfont | fluid-soundfont-gm")
# Printing to a queue needs a print server; a parallel port or a file does not.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups")

# Stripped as Debian strips, .comment and .note sections included, by
# deb_finish.cmake.
set(CPACK_STRIP_FILES OFF)
configure_file(${CMAKE_CURRENT_LIST_DIR}/deb_config.cmake.in
  ${CMAKE_BINARY_DIR}/packaging/deb_config.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/packaging/deb_config.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb_finish.cmake)

include(CPack)
