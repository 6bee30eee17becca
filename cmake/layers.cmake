# SPDX-License-Identifier: GPL-2.0-or-later
# The folders of src/ are layers, in the order cmake/layers.txt gives, bottom
# to top; every folder under src/platform/ is a backend, standing on platform/
# alone.
#
# Each folder is one library that links only the layer directly below it (and
# through it everything further down); corvalet_layer() refuses any other.
# tools/check_includes.sh checks the includes; here the link checks the
# calls: every layer library is linked whole into a small program together
# with the layers below it, so a call that runs upward, into a layer the
# library may not use, fails the build with an undefined reference.
option(CORVALET_LAYER_CHECK "Link every layer on its own to catch calls into higher layers" ON)

set(CORVALET_LAYER_CHECK_MAIN ${CMAKE_CURRENT_LIST_DIR}/layer_check_main.cpp)

# CORVALET_LAYERS: the layer folders, bottom to top, from cmake/layers.txt.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/layers.txt)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/layers.txt layer_lines)
set(CORVALET_LAYERS)
foreach(line IN LISTS layer_lines)
  string(REGEX REPLACE "#.*" "" line "${line}")
  string(STRIP "${line}" line)
  if(line)
    list(APPEND CORVALET_LAYERS ${line})
  endif()
endforeach()

# corvalet_layer(NAME SOURCES file... [BELOW lib] [PACKAGES lib...])
#   NAME      the folder; the library is corvalet_NAME
#   SOURCES   the folder's sources (and the data tables it owns), listed
#   BELOW     the layer library this one stands on: the one below it in
#             cmake/layers.txt, corvalet_platform for a backend, none for platform
#   PACKAGES  outside libraries it uses
function(corvalet_layer name)
  cmake_parse_arguments(L "" "" "SOURCES;BELOW;PACKAGES" ${ARGN})
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  if(folder MATCHES "^platform/([^/]+)$")
    set(expected_name ${CMAKE_MATCH_1})
    set(expected_below corvalet_platform)
  else()
    set(expected_name ${folder})
    list(FIND CORVALET_LAYERS "${folder}" rank)
    if(rank LESS 0)
      message(FATAL_ERROR "src/${folder} is not a layer: add it to cmake/layers.txt")
    elseif(rank EQUAL 0)
      set(expected_below "")
    else()
      math(EXPR below_rank "${rank} - 1")
      list(GET CORVALET_LAYERS ${below_rank} below)
      set(expected_below corvalet_${below})
    endif()
  endif()
  if(NOT name STREQUAL expected_name)
    message(FATAL_ERROR "the library of src/${folder} is corvalet_${expected_name}, not corvalet_${name}")
  endif()
  if(NOT "${L_BELOW}" STREQUAL "${expected_below}")
    message(FATAL_ERROR "corvalet_${name} (src/${folder}) stands on '${expected_below}' alone "
                        "(cmake/layers.txt), not on '${L_BELOW}'")
  endif()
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
