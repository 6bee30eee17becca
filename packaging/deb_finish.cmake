# SPDX-License-Identifier: GPL-2.0-or-later
# Run by cpack once the files are staged and before the .deb is made: what
# dh_strip, dh_installchangelogs and dh_lintian do for a Debian source
# package. The settings come from deb_config.cmake.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(readable OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# Symbols, the compiler's .comment and the .note section go, as dh_strip
# takes them out.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${root}/*")
foreach(file IN LISTS staged)
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    execute_process(COMMAND "${CPACK_CORVALET_STRIP}" --remove-section=.comment --remove-section=.note
      "${file}" RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "could not strip ${file}")
    endif()
  endif()
endforeach()

# The Debian changelog: an entry for each release, written from
# packaging/releases when the build was configured.
set(doc "${root}/${CPACK_CORVALET_DOC_DIR}")
file(COPY_FILE "${CPACK_CORVALET_CHANGELOG}" "${doc}/changelog.Debian")
execute_process(COMMAND gzip -9nf "${doc}/changelog.Debian" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "could not compress ${doc}/changelog.Debian")
endif()
file(CHMOD "${doc}/changelog.Debian.gz" PERMISSIONS ${readable})

# What lintian is told to leave alone, each with its reason.
file(MAKE_DIRECTORY "${root}/share/lintian/overrides")
file(CHMOD "${root}/share/lintian" "${root}/share/lintian/overrides"
  PERMISSIONS ${readable} OWNER_EXECUTE GROUP_EXECUTE WORLD_EXECUTE)
file(COPY_FILE "${CPACK_CORVALET_SOURCE_DIR}/packaging/lintian-overrides"
  "${root}/share/lintian/overrides/corvalet")
file(CHMOD "${root}/share/lintian/overrides/corvalet" PERMISSIONS ${readable})
