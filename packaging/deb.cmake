# The Debian package: `cpack -G DEB` in the build folder makes
# corvalet_<version>-1_<arch>.deb from the install rules.
set(CPACK_PACKAGE_NAME corvalet)
set(CPACK_PACKAGE_VENDOR Quillmere)
set(CPACK_PACKAGE_CONTACT "Corvalet maintainers <maintainers@corvalet.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card readings with a 44-card picture deck")
set(CPACK_PACKAGE_DESCRIPTION
  "Corvalet lays out card readings with its own 44-card picture deck: eleven spreads,\n"
  "cards dealt upright or reversed, a picture and a text panel for every card turned\n"
  "over, a lookup of any card, printouts, help pages and background music, in a\n"
  "full-screen 640x480, 16-colour look, played with the keyboard or the mouse.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${CORVALET_HOME_URL})
# Named outright so the package says what it needs even where dpkg-shlibdeps
# is missing; where it is there it adds the version floors. The program opens
# no sound itself: the player does, through FluidSynth and a GM soundfont.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "bash, libsdl2-2.0-0, libpng16-16, libcups2, libfluidsynth3, timgm6mb-soundfont | fluid-soundfont-gm")
find_program(CORVALET_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(CORVALET_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
# Printing to a queue needs a print server; a parallel port or a file does not.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups")

include(CPack)
