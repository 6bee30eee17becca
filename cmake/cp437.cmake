# SPDX-License-Identifier: GPL-2.0-or-later
# The table from Unicode to code page 437 is written at build time from the
# same console-data table the font conversion checks its glyphs against.
corvalet_host_tool(cp437gen ${CMAKE_SOURCE_DIR}/tools/cp437gen.cpp)
set(CORVALET_CP437_SOURCES ${CMAKE_BINARY_DIR}/generated/cp437_data.cpp)
corvalet_generated(OUTPUTS ${CORVALET_CP437_SOURCES} TOOL cp437gen ARGS ${CORVALET_CP437_NAMES}
  INPUTS ${CORVALET_CP437_NAMES} COMMENT "Converting the Unicode table of code page 437")
