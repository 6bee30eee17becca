# SPDX-License-Identifier: GPL-2.0-or-later
# Where Corvalet's files go, relative to the install prefix:
#
#   games/corvalet (prefix /usr) or bin/corvalet    the launcher, the only command
#   libexec/corvalet/      the program, MUSIC, corvalet-player and the SBSIM marker
#   share/corvalet/pictures/    the deck's pictures, the program's working folder
#   share/corvalet/tunes/       the tunes
#
# The build folder holds the music programs and the tunes in the same places,
# so that MUSIC finds its tunes there as it will once installed.
include(GNUInstallDirs)

# Folders an install makes are 0755 whatever the umask, as a package needs them.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CORVALET_PROGRAMS_DIR ${CMAKE_INSTALL_LIBEXECDIR}/corvalet)
set(CORVALET_DATA_DIR ${CMAKE_INSTALL_DATADIR}/corvalet)
set(CORVALET_PICTURES_DIR ${CORVALET_DATA_DIR}/pictures)
set(CORVALET_TUNES_DIR ${CORVALET_DATA_DIR}/tunes)

# A card reading is played for entertainment, and Debian files it with the
# games: the command goes to /usr/games as its policy for that section asks.
# Other prefixes (/usr/local, ~/.local) get bin/, which is on the user's PATH.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(corvalet_launcher_default games)
else()
  set(corvalet_launcher_default ${CMAKE_INSTALL_BINDIR})
endif()
set(CORVALET_LAUNCHER_DIR ${corvalet_launcher_default} CACHE STRING
  "Folder of the corvalet command, relative to the prefix (games for Debian's layout)")
unset(corvalet_launcher_default)

# How an installed file in folder `from` names the folder `to`: a path
# relative to `from`, so that a moved prefix still works, or an absolute one
# where an install folder was given as absolute.
function(corvalet_path_between out from to)
  if(IS_ABSOLUTE "${to}")
    set(path "${to}")
  elseif(IS_ABSOLUTE "${from}")
    set(path "${CMAKE_INSTALL_PREFIX}/${to}")
  else()
    file(RELATIVE_PATH path "/prefix/${from}" "/prefix/${to}")
  endif()
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

# The build folder's copy of an install folder.
function(corvalet_build_dir out dir)
  if(IS_ABSOLUTE "${dir}")
    string(REGEX REPLACE "^/+" "" dir "${dir}")
  endif()
  set(${out} "${CMAKE_BINARY_DIR}/${dir}" PARENT_SCOPE)
endfunction()
