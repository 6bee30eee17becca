# SPDX-License-Identifier: GPL-2.0-or-later
# The bitmap and stroked fonts are converted from Debian's font packages at
# build time; the build stops with a message when one is missing.
set(CORVALET_CP865_8X8 /usr/share/consolefonts/cp865-8x8.psf.gz CACHE FILEPATH "8x8 console font")
set(CORVALET_CP850_8X8 /usr/share/consolefonts/cp850-8x8.psf.gz CACHE FILEPATH "8x8 font with the borrowed glyphs")
set(CORVALET_8X16 /usr/share/consolefonts/default8x16.psf.gz CACHE FILEPATH "8x16 console font")
set(CORVALET_GOTHIC /usr/share/hershey-fonts/gothiceng.jhf CACHE FILEPATH "Hershey Gothic font")
set(CORVALET_CP437_NAMES /usr/share/consoletrans/cp437.sfm.gz CACHE FILEPATH "Unicode names of code page 437")
set(CORVALET_CP850_NAMES /usr/share/consoletrans/cp850.sfm.gz CACHE FILEPATH "Unicode names of code page 850")
foreach(font ${CORVALET_CP865_8X8} ${CORVALET_CP850_8X8} ${CORVALET_8X16} ${CORVALET_GOTHIC}
             ${CORVALET_CP437_NAMES} ${CORVALET_CP850_NAMES})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "Font ${font} is missing: apt-get install console-data hershey-fonts-data")
  endif()
endforeach()

include(${CMAKE_SOURCE_DIR}/cmake/host_tools.cmake)
corvalet_host_tool(fontgen ${CMAKE_SOURCE_DIR}/tools/fontgen.cpp)
# Two files, as the console glyphs and the Hershey glyphs come under
# different terms (packaging/copyright.in).
set(CORVALET_FONT_SOURCES ${CMAKE_BINARY_DIR}/generated/console_glyphs.cpp
                          ${CMAKE_BINARY_DIR}/generated/gothic_glyphs.cpp)
set(font_inputs ${CORVALET_CP865_8X8} ${CORVALET_CP850_8X8} ${CORVALET_8X16} ${CORVALET_GOTHIC}
                ${CORVALET_CP437_NAMES} ${CORVALET_CP850_NAMES})
corvalet_generated(OUTPUTS ${CORVALET_FONT_SOURCES} TOOL fontgen ARGS ${font_inputs}
  INPUTS ${font_inputs} COMMENT "Converting fonts")
