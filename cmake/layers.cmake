# SPDX-License-Identifier: GPL-2.0-or-later
# The folders of src/ are layers, bottom to top:
#
#   platform (with its backends headless, sdl, printers), core, devices,
#   screen, deck, catalogue, print, spreads, manual, app
#
# Each folder is one library that links only the layer directly below it (and
# through it everything further down). tools/check_includes.sh checks the
# includes; here the link checks it: every layer library is linked whole into
# a small program together with the layers below it, so a call that runs
# upward, into a layer the library may not use, fails the build with an
# undefined reference.
option(CORVALET_LAYER_CHECK "Link every layer on its own to catch calls into higher layers" ON)

set(CORVALET_LAYER_CHECK_MAIN ${CMAKE_CURRENT_LIST_DIR}/layer_check_main.cpp)

# corvalet_layer(NAME SOURCES file... [BELOW lib...] [PACKAGES lib...])
#   NAME      the folder; the library is corvalet_NAME
#   SOURCES   the folder's sources (and the data tables it owns), listed
#   BELOW     the layer libraries this one stands on
#   PACKAGES  outside libraries it uses
function(corvalet_layer name)
  cmake_parse_arguments(L "" "" "SOURCES;BELOW;PACKAGES" ${ARGN})
  set(target corvalet_${name})
  add_library(${target} STATIC ${L_SOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${L_BELOW} ${L_PACKAGES})
  if(CORVALET_LAYER_CHECK)
    add_executable(layer_check_${name} ${CORVALET_LAYER_CHECK_MAIN})
    target_link_libraries(layer_check_${name} PRIVATE
      "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>" ${L_BELOW} ${L_PACKAGES})
    set_target_properties(layer_check_${name} PROPERTIES
      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/layer_check)
  endif()
endfunction()
