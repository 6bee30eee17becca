# SPDX-License-Identifier: GPL-2.0-or-later
# The page's soundfont is cut at build time from the system's General MIDI
# soundfont to what the tunes play (tools/sf2cut). The native build makes the
# tool; the browser's cross build takes it from there.
include(${CMAKE_SOURCE_DIR}/cmake/host_tools.cmake)
set(sf2cut_dir ${CMAKE_SOURCE_DIR}/tools/sf2cut)
corvalet_host_tool(sf2cut ${sf2cut_dir}/main.cpp ${sf2cut_dir}/cut.cpp ${sf2cut_dir}/riff.cpp
  ${sf2cut_dir}/soundfont.cpp ${sf2cut_dir}/tune_presets.cpp)
