# SPDX-License-Identifier: GPL-2.0-or-later
# Install rules for the layout of cmake/layout.cmake (the music programs and
# tunes are installed by music/CMakeLists.txt), plus the desktop entry, icons,
# AppStream metainfo, manual page and copyright notice.
include(${CMAKE_SOURCE_DIR}/cmake/layout.cmake)

# Where the project is published: its home page, under which its issue
# tracker (/issues) and its source (/source) are; the metainfo points at the
# screenshots there. The defaults are placeholders until the project has a home.
set(CORVALET_APP_ID "org.example.corvalet" CACHE STRING "AppStream component id and desktop file name")
# Build folders configured before the id went lower case still hold the old
# default; AppStream wants an id in lower case.
if(CORVALET_APP_ID STREQUAL "org.example.Corvalet")
  set(CORVALET_APP_ID "org.example.corvalet" CACHE STRING "AppStream component id and desktop file name" FORCE)
endif()
set(CORVALET_HOME_URL "https://corvalet.example.org" CACHE STRING "Project home page, without a trailing slash")
if(CORVALET_HOME_URL MATCHES "/$" OR NOT CORVALET_HOME_URL MATCHES "^https?://[^/]")
  message(FATAL_ERROR "CORVALET_HOME_URL is an http or https address without a trailing slash, "
    "not ${CORVALET_HOME_URL}")
endif()
set(CORVALET_REPORT_URL "${CORVALET_HOME_URL}/issues")
set(CORVALET_SOURCE_URL "${CORVALET_HOME_URL}/source")
# Who answers for the package and its copyright file.
set(CORVALET_CONTACT "Corvalet maintainers <maintainers@corvalet.example.org>")
# The releases' dates and notes (packaging/releases).
include(${CMAKE_SOURCE_DIR}/cmake/releases.cmake)

# The launcher finds the rest from its own folder ($here), so the tree can be
# moved.
function(corvalet_from_launcher out dir)
  corvalet_path_between(path ${CORVALET_LAUNCHER_DIR} ${dir})
  if(NOT IS_ABSOLUTE "${path}")
    set(path "$here/${path}")
  endif()
  set(${out} "${path}" PARENT_SCOPE)
endfunction()
corvalet_from_launcher(CORVALET_PICTURES_FROM_LAUNCHER ${CORVALET_PICTURES_DIR})
corvalet_from_launcher(CORVALET_PROGRAMS_FROM_LAUNCHER ${CORVALET_PROGRAMS_DIR})
corvalet_from_launcher(CORVALET_DOC_FROM_LAUNCHER ${CMAKE_INSTALL_DOCDIR})

set(packaging ${CMAKE_SOURCE_DIR}/packaging)
# Files configured under an earlier id would be taken for this one's.
file(GLOB stale_entries ${CMAKE_BINARY_DIR}/packaging/*.desktop ${CMAKE_BINARY_DIR}/packaging/*.metainfo.xml)
list(FILTER stale_entries EXCLUDE REGEX "/${CORVALET_APP_ID}\\.(desktop|metainfo\\.xml)$")
if(stale_entries)
  file(REMOVE ${stale_entries})
endif()
configure_file(${packaging}/corvalet.in ${CMAKE_BINARY_DIR}/packaging/corvalet @ONLY)
configure_file(${packaging}/corvalet.desktop.in ${CMAKE_BINARY_DIR}/packaging/${CORVALET_APP_ID}.desktop @ONLY)
configure_file(${packaging}/corvalet.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/packaging/${CORVALET_APP_ID}.metainfo.xml @ONLY)

install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/corvalet DESTINATION ${CORVALET_LAUNCHER_DIR})
install(TARGETS corvalet RUNTIME DESTINATION ${CORVALET_PROGRAMS_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/pictures/ DESTINATION ${CORVALET_PICTURES_DIR}
  FILES_MATCHING PATTERN "*.put")

install(FILES ${CMAKE_BINARY_DIR}/packaging/${CORVALET_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${CORVALET_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128 256)
  install(FILES ${packaging}/icons/corvalet-${size}.png RENAME corvalet.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
# corvalet-journal is a command of its own, beside the launcher: it needs no
# picture folder and takes its paths from the folder it is started in.
install(TARGETS corvalet-journal RUNTIME DESTINATION ${CORVALET_LAUNCHER_DIR})

# The manual pages of the launcher and of the journal command, compressed as
# Debian ships manual pages; -n keeps the files the same from build to build.
set(manpages)
foreach(page corvalet corvalet-journal)
  set(manpage ${CMAKE_BINARY_DIR}/packaging/${page}.6)
  configure_file(${packaging}/${page}.6.in ${manpage} @ONLY)
  add_custom_command(OUTPUT ${manpage}.gz
    COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" sh ${manpage} ${manpage}.gz
    DEPENDS ${manpage} VERBATIM)
  list(APPEND manpages ${manpage}.gz)
endforeach()
add_custom_target(corvalet_manpages ALL DEPENDS ${manpages})
install(FILES ${manpages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The copyright notice, in Debian's machine-readable form, goes with every
# install: it carries the acknowledgements the Hershey fonts' licence asks to
# travel with their data.
configure_file(${packaging}/copyright.in ${CMAKE_BINARY_DIR}/packaging/copyright @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(${packaging}/deb.cmake)
