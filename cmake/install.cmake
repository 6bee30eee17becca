# Installed layout:
#   bin/corvalet                     launcher (a script; the only thing on PATH)
#   libexec/corvalet/corvalet        the program
#   share/corvalet/pictures/         the deck's pictures, the program's working folder
#   share/corvalet/music/            MUSIC, its player, SBSIM and the tunes (music/)
# plus the desktop entry, icons, AppStream metainfo and the manual page.
include(GNUInstallDirs)

# Where the project is published; the metainfo points at the screenshots
# there. The defaults are placeholders until the project has a home.
set(CORVALET_APP_ID "org.example.Corvalet" CACHE STRING "AppStream component id and desktop file name")
set(CORVALET_HOME_URL "https://corvalet.example.org" CACHE STRING "Project home page, without a trailing slash")

set(CORVALET_DATA_DIR ${CMAKE_INSTALL_DATADIR}/corvalet)
set(CORVALET_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/corvalet)

# The launcher finds the rest from its own folder, so the tree can be moved;
# install folders given as absolute paths are taken as they are.
function(corvalet_from_bin out dir)
  if(IS_ABSOLUTE "${dir}")
    set(path "${dir}")
  elseif(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}")
    set(path "${CMAKE_INSTALL_PREFIX}/${dir}")
  else()
    file(RELATIVE_PATH rel "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${dir}")
    set(path "$here/${rel}")
  endif()
  set(${out} "${path}" PARENT_SCOPE)
endfunction()
corvalet_from_bin(CORVALET_DATA_FROM_BIN ${CORVALET_DATA_DIR})
corvalet_from_bin(CORVALET_PROGRAM_FROM_BIN ${CORVALET_PROGRAM_DIR}/corvalet)

set(packaging ${CMAKE_SOURCE_DIR}/packaging)
configure_file(${packaging}/corvalet.in ${CMAKE_BINARY_DIR}/packaging/corvalet @ONLY)
configure_file(${packaging}/corvalet.desktop.in ${CMAKE_BINARY_DIR}/packaging/${CORVALET_APP_ID}.desktop @ONLY)
configure_file(${packaging}/corvalet.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/packaging/${CORVALET_APP_ID}.metainfo.xml @ONLY)

install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/corvalet DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS corvalet RUNTIME DESTINATION ${CORVALET_PROGRAM_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/pictures/ DESTINATION ${CORVALET_DATA_DIR}/pictures
  FILES_MATCHING PATTERN "*.put")
# The music folder is installed by music/CMakeLists.txt into ${CORVALET_DATA_DIR}/music.

install(FILES ${CMAKE_BINARY_DIR}/packaging/${CORVALET_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${CORVALET_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128 256)
  install(FILES ${packaging}/icons/corvalet-${size}.png RENAME corvalet.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
# Compressed as Debian ships manual pages; -n keeps the file the same from
# build to build.
configure_file(${packaging}/corvalet.6.in ${CMAKE_BINARY_DIR}/packaging/corvalet.6 @ONLY)
set(manpage ${CMAKE_BINARY_DIR}/packaging/corvalet.6.gz)
add_custom_command(OUTPUT ${manpage}
  COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" sh ${CMAKE_BINARY_DIR}/packaging/corvalet.6 ${manpage}
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/corvalet.6 VERBATIM)
add_custom_target(corvalet_manpage ALL DEPENDS ${manpage})
install(FILES ${manpage} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

include(${packaging}/deb.cmake)

# Debian packages carry their copyright notice in the documentation folder.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
