# SPDX-License-Identifier: GPL-2.0-or-later
# The web page, built as part of this build (target web_page) so that the
# page's tests find it ready: the browser preset's cross build in web-page/,
# with this build's converters (cmake/host_tools.cmake). Its folder,
# web-page/page, is CORVALET_WEB_PAGE_DIR; the tests get it as the
# environment variable CORVALET_WEB_PAGE (tests/CMakeLists.txt).
#
# On by default where the tests are built and emscripten and the page's npm
# packages are installed (tools/deps.sh installs both); the sanitizer builds
# leave it out, since the sanitizers do not reach the page.
# Every converter of this build, for a cross build to take (tools/web.sh
# builds this target first).
get_property(page_host_tools GLOBAL PROPERTY CORVALET_HOST_TOOL_TARGETS)
add_custom_target(converters DEPENDS ${page_host_tools})

find_program(CORVALET_EMCC emcc)
set(page_default OFF)
if(CORVALET_TESTS AND NOT CORVALET_SANITIZE)
  if(NOT CORVALET_EMCC)
    message(STATUS "No emcc: the web page is not built, and its tests fail (tools/deps.sh installs it)")
  elseif(NOT EXISTS ${CMAKE_SOURCE_DIR}/web/node_modules/js-synthesizer/package.json)
    message(STATUS "No web/node_modules: the web page is not built, and its tests fail "
                   "(tools/deps.sh installs them)")
  else()
    set(page_default ON)
  endif()
endif()
# AUTO decides again at every configuration, so a build configured before
# emscripten or the npm packages were installed (tools/run.sh installs only
# what the desktop program needs) makes the page once they are.
set(CORVALET_WEB_PAGE AUTO CACHE STRING
  "Build the web page (emscripten) for the page's tests: AUTO (where the tests are built and emscripten and the page's npm packages are installed), ON or OFF")
set_property(CACHE CORVALET_WEB_PAGE PROPERTY STRINGS AUTO ON OFF)
set(CORVALET_WEB_PAGE_DIR ${CMAKE_BINARY_DIR}/web-page/page)
if(CORVALET_WEB_PAGE STREQUAL "AUTO")
  set(page_wanted ${page_default})
else()
  set(page_wanted ${CORVALET_WEB_PAGE})
endif()
if(NOT page_wanted)
  return()
endif()

include(ExternalProject)
# A make of this build shares its jobs with the page's make; other
# generators build the page with their own.
if(CMAKE_GENERATOR MATCHES "Make")
  set(page_build_command "$(MAKE)")
else()
  set(page_build_command ${CMAKE_COMMAND} --build <BINARY_DIR>)
endif()
ExternalProject_Add(web_page
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${CMAKE_BINARY_DIR}/web-page
  CONFIGURE_COMMAND ${CMAKE_COMMAND} --preset web -S <SOURCE_DIR> -B <BINARY_DIR>
    -G ${CMAKE_GENERATOR}
    -DCORVALET_HOST_TOOLS=${CMAKE_BINARY_DIR}/host_tools
    -DCORVALET_WERROR=${CORVALET_WERROR}
  BUILD_COMMAND ${page_build_command}
  # The page's own build knows what changed; it is asked every time.
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  DEPENDS converters)
