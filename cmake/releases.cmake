# SPDX-License-Identifier: GPL-2.0-or-later
# The releases of packaging/releases, read once for everything that names a
# release: the metainfo's <releases> (CORVALET_METAINFO_RELEASES), the manual
# page's date (CORVALET_RELEASE_DATE), and the Debian changelog, written into
# the build folder as packaging/changelog.Debian for the package
# (CORVALET_DEBIAN_CHANGELOG). The configuration stops with a message on a
# file that does not keep its form, or whose newest release is not the
# project's version.
set(releases_file ${CMAKE_SOURCE_DIR}/packaging/releases)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${releases_file})
file(STRINGS ${releases_file} release_lines)

# The weekday of a date, for the changelog: days since 1970-01-01 (a
# Thursday), by the civil-calendar count of days.
function(corvalet_weekday out year month day)
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR year_of_era "${year} - ${era} * 400")
  if(month GREATER 2)
    math(EXPR shifted "${month} - 3")
  else()
    math(EXPR shifted "${month} + 9")
  endif()
  math(EXPR day_of_year "(153 * ${shifted} + 2) / 5 + ${day} - 1")
  math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
  math(EXPR weekday "(${days} + 4) % 7")
  set(names Sun Mon Tue Wed Thu Fri Sat)
  list(GET names ${weekday} name)
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# The Debian revision of every release's package: packaged by the project
# itself, once.
set(CORVALET_DEBIAN_RELEASE 1)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(newest_version "")  # and CORVALET_RELEASE_DATE: the first release read
set(notes_of)       # one note a list entry, for the release being read
set(xml "")
set(changelog "")
set(version "")
# Closes the release being read: its <release> and its changelog entry.
macro(corvalet_end_release)
  if(version)
    if(NOT notes_of)
      message(FATAL_ERROR "packaging/releases: release ${version} has no notes")
    endif()
    string(APPEND xml "    <release version=\"${version}\" date=\"${date}\">\n"
      "      <description>\n        <ul>\n")
    string(APPEND changelog "corvalet (${version}-${CORVALET_DEBIAN_RELEASE}) unstable; urgency=medium\n\n")
    foreach(note IN LISTS notes_of)
      string(REPLACE "\n" " " flat "${note}")
      string(APPEND xml "          <li>${flat}</li>\n")
      string(REPLACE "\n" "\n    " indented "${note}")
      string(APPEND changelog "  * ${indented}\n")
    endforeach()
    string(APPEND xml "        </ul>\n      </description>\n    </release>\n")
    corvalet_weekday(weekday ${year} ${month} ${day})
    math(EXPR month_index "${month} - 1")
    list(GET months ${month_index} month_name)
    string(APPEND changelog "\n -- ${CORVALET_CONTACT}  ${weekday}, ${day} ${month_name} ${year} 12:00:00 +0000\n\n")
  endif()
endmacro()

foreach(line IN LISTS release_lines)
  if(line MATCHES "^#" OR line STREQUAL "")
    continue()
  endif()
  string(LENGTH "${line}" width)
  if(width GREATER 76)
    message(FATAL_ERROR "packaging/releases: a line wider than 76 columns: ${line}")
  endif()
  if(line MATCHES "[][<>&;\\]")
    message(FATAL_ERROR "packaging/releases: write notes without < > & ; \\ [ or ]: ${line}")
  endif()
  if(line MATCHES "^([0-9]+\\.[0-9]+\\.[0-9]+) (([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9]))$")
    corvalet_end_release()
    set(version ${CMAKE_MATCH_1})
    set(date ${CMAKE_MATCH_2})
    set(year ${CMAKE_MATCH_3})
    # Without leading zeros, for the arithmetic and the changelog's day.
    math(EXPR month "${CMAKE_MATCH_4}")
    math(EXPR day "${CMAKE_MATCH_5}")
    if(month LESS 1 OR month GREATER 12 OR day LESS 1 OR day GREATER 31)
      message(FATAL_ERROR "packaging/releases: no such date: ${date}")
    endif()
    if(NOT newest_version)
      set(newest_version ${version})
      set(CORVALET_RELEASE_DATE ${date})
    endif()
    set(notes_of)
  elseif(line MATCHES "^- (.+)$" AND version)
    list(APPEND notes_of "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^  ([^ ].*)$" AND notes_of)
    list(POP_BACK notes_of note)
    list(APPEND notes_of "${note}\n${CMAKE_MATCH_1}")
  else()
    message(FATAL_ERROR "packaging/releases: a line that is neither a release, a note nor its "
      "continuation: ${line}")
  endif()
endforeach()
corvalet_end_release()

if(NOT newest_version)
  message(FATAL_ERROR "packaging/releases names no release")
endif()
if(NOT newest_version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/releases: the newest release is ${newest_version}, "
    "the project's version ${PROJECT_VERSION}")
endif()
string(STRIP "${xml}" CORVALET_METAINFO_RELEASES)
set(CORVALET_DEBIAN_CHANGELOG ${CMAKE_BINARY_DIR}/packaging/changelog.Debian)
string(STRIP "${changelog}" changelog)
file(CONFIGURE OUTPUT ${CORVALET_DEBIAN_CHANGELOG} CONTENT "${changelog}\n" @ONLY)
