# SPDX-License-Identifier: GPL-2.0-or-later
# Converters that run at build time (the fonts, the code page 437 table, the
# page's soundfont). A cross build, the browser's, cannot run what it
# compiles: it takes them from a native build's folder instead (tools/web.sh
# builds them there first).
set(CORVALET_HOST_TOOLS "" CACHE PATH "Folder of a native build's converters, for cross builds")

# corvalet_host_tool(NAME SOURCE...): the target NAME, built here from the
# SOURCEs or, in a cross build, taken from CORVALET_HOST_TOOLS.
function(corvalet_host_tool name source)
  if(CMAKE_CROSSCOMPILING)
    if(NOT EXISTS "${CORVALET_HOST_TOOLS}/${name}")
      message(FATAL_ERROR "A cross build needs -DCORVALET_HOST_TOOLS=<a native build's folder "
                          "holding ${name}> (cmake --build build --target ${name})")
    endif()
    add_executable(${name} IMPORTED GLOBAL)
    set_target_properties(${name} PROPERTIES IMPORTED_LOCATION ${CORVALET_HOST_TOOLS}/${name})
  else()
    find_package(ZLIB REQUIRED)
    add_executable(${name} ${source} ${ARGN})
    target_link_libraries(${name} PRIVATE ZLIB::ZLIB)
    # One folder for every converter, so that a cross build finds them together.
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/host_tools)
    # The web page's cross build (cmake/web_page.cmake) waits for every one.
    set_property(GLOBAL APPEND PROPERTY CORVALET_HOST_TOOL_TARGETS ${name})
  endif()
endfunction()

# corvalet_generated(OUTPUTS file... TOOL target ARGS arg... INPUTS file... COMMENT text):
# the OUTPUTS written into generated/ by running TOOL with ARGS and then the
# OUTPUTS, rerun when the tool or an input changes. The outputs are sources
# of the folder that calls this.
function(corvalet_generated)
  cmake_parse_arguments(G "" "TOOL;COMMENT" "OUTPUTS;ARGS;INPUTS" ${ARGN})
  add_custom_command(
    OUTPUT ${G_OUTPUTS}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
    COMMAND ${G_TOOL} ${G_ARGS} ${G_OUTPUTS}
    DEPENDS ${G_TOOL} ${G_INPUTS}
    COMMENT ${G_COMMENT})
endfunction()
