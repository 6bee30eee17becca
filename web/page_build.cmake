# SPDX-License-Identifier: GPL-2.0-or-later
# The last step of the page folder, once every other file is in it: the
# build's table of files (each with its size and SHA-256) and its id, a hash
# of them all, written into build.js for the page (whose loader refuses a
# program file that is not the size and digest the table gives) and into
# sw.js, the service worker that keeps exactly these files for offline use;
# then a gzip copy beside each file worth compressing, for servers that send
# those.
#
#   cmake -DPAGE=FOLDER -DSOUNDFONTS=NAME=TUNES;... -DTEMPLATES=WEB_SOURCE -P page_build.cmake
#
# SOUNDFONTS: the soundfonts in the order the page loads them, each as its
# name in the folder (music/....sf2), "=" and the tunes it is cut for, with
# commas between them (music/corvalet-gm-01.sf2=1;music/....sf2=2,3,...).
foreach(needed PAGE SOUNDFONTS TEMPLATES)
  if(NOT DEFINED ${needed})
    message(FATAL_ERROR "page_build.cmake needs -D${needed}=...")
  endif()
endforeach()
set(soundfonts "")
foreach(soundfont ${SOUNDFONTS})
  if(NOT soundfont MATCHES "^([^=\"\\]+\\.sf2)=([0-9]+(,[0-9]+)*)$")
    message(FATAL_ERROR "a soundfont of -DSOUNDFONTS is not NAME.sf2=TUNE,...: ${soundfont}")
  endif()
  if(NOT EXISTS ${PAGE}/${CMAKE_MATCH_1})
    message(FATAL_ERROR "the page has no soundfont ${CMAKE_MATCH_1}")
  endif()
  if(soundfonts)
    string(APPEND soundfonts ",\n")
  endif()
  string(APPEND soundfonts "    { \"name\": \"${CMAKE_MATCH_1}\", \"tunes\": [${CMAKE_MATCH_2}] }")
endforeach()
if(NOT soundfonts)
  message(FATAL_ERROR "-DSOUNDFONTS names no soundfont")
endif()

file(GLOB_RECURSE names LIST_DIRECTORIES false RELATIVE ${PAGE} ${PAGE}/*)
list(REMOVE_ITEM names build.js sw.js)
# The gzip copies are not files of their own (a .tar.gz without its .tar is).
foreach(name ${names})
  if(name MATCHES "^(.+)\\.gz$")
    set(original ${CMAKE_MATCH_1})
    if(EXISTS ${PAGE}/${original} AND NOT IS_DIRECTORY ${PAGE}/${original})
      list(REMOVE_ITEM names ${name})
    endif()
  endif()
endforeach()
list(SORT names)

set(files "")
set(summary "")
foreach(name ${names})
  if(name MATCHES "[\"\\\\]")
    message(FATAL_ERROR "a page file name with a quote or backslash: ${name}")
  endif()
  file(SHA256 ${PAGE}/${name} sha256)
  file(SIZE ${PAGE}/${name} bytes)
  if(files)
    string(APPEND files ",\n")
  endif()
  string(APPEND files "    \"${name}\": { \"bytes\": ${bytes}, \"sha256\": \"${sha256}\" }")
  string(APPEND summary "${name} ${sha256}\n")
endforeach()
string(SHA256 id "${summary}")
string(SUBSTRING ${id} 0 16 id)
set(BUILD_TABLE
    "{\n  \"id\": \"${id}\",\n  \"soundfonts\": [\n${soundfonts}\n  ],\n  \"files\": {\n${files}\n  }\n}")
configure_file(${TEMPLATES}/build.js.in ${PAGE}/build.js @ONLY)
configure_file(${TEMPLATES}/service_worker.js.in ${PAGE}/sw.js @ONLY)

# Pictures (.png) are compressed already.
find_program(GZIP gzip REQUIRED)
foreach(name ${names} build.js sw.js)
  if(NOT name MATCHES "\\.(html|css|js|json|webmanifest|wasm|data|txt|md|sf2|mid)$")
    continue()
  endif()
  # Made afresh each time (half a second in all): a copy is never older
  # than its file, whatever the file's time says.
  execute_process(COMMAND ${GZIP} -9 -n -k -f ${PAGE}/${name} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip could not compress ${PAGE}/${name}")
  endif()
endforeach()
