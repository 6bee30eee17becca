# SPDX-License-Identifier: GPL-2.0-or-later
# One of the page's app icons, drawn from the card back's art source: the
# card standing on a transparent square ("any"), or small enough for the
# round safe zone of a maskable icon on a black square ("maskable", where a
# phone's launcher may cut the square to a circle of four fifths of it).
#
#   cmake -DSVG=card.svg -DSIZE=PIXELS -DPURPOSE=any|maskable -DOUTPUT=FILE.png
#         -DRSVG=rsvg-convert -P make_icon.cmake
foreach(needed SVG SIZE PURPOSE OUTPUT RSVG)
  if(NOT DEFINED ${needed})
    message(FATAL_ERROR "make_icon.cmake needs -D${needed}=...")
  endif()
endforeach()

file(READ ${SVG} card)
if(NOT card MATCHES "<svg[^>]* width=\"([0-9.]+)\" height=\"([0-9.]+)\"")
  message(FATAL_ERROR "${SVG} does not say its width and height")
endif()
set(card_width ${CMAKE_MATCH_1})
set(card_height ${CMAKE_MATCH_2})
# The black behind the card's rounded corners is the screen's, not the card's.
string(REPLACE "<rect x=\"0\" y=\"0\" width=\"${card_width}\" height=\"${card_height}\" fill=\"#000000\"/>" "" card "${card}")
string(REGEX REPLACE "^[ \t\r\n]*<svg[^>]*>" "" card "${card}")
string(REGEX REPLACE "</svg>[ \t\r\n]*$" "" card "${card}")

if(PURPOSE STREQUAL "any")
  set(background "")
  set(box ${SIZE})
elseif(PURPOSE STREQUAL "maskable")
  set(background "<rect width=\"${SIZE}\" height=\"${SIZE}\" fill=\"#000000\"/>")
  # A card of this height has its corners on the safe zone's circle.
  math(EXPR box "${SIZE} * 64 / 100")
else()
  message(FATAL_ERROR "no icon purpose ${PURPOSE}")
endif()
math(EXPR offset "(${SIZE} - ${box}) / 2")

get_filename_component(work ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${work})
set(square ${OUTPUT}.svg)
file(WRITE ${square}
  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"${SIZE}\" height=\"${SIZE}\" viewBox=\"0 0 ${SIZE} ${SIZE}\">"
  "${background}"
  "<svg x=\"${offset}\" y=\"${offset}\" width=\"${box}\" height=\"${box}\" viewBox=\"0 0 ${card_width} ${card_height}\">"
  "${card}</svg></svg>\n")
execute_process(COMMAND ${RSVG} -w ${SIZE} -h ${SIZE} -o ${OUTPUT} ${square} RESULT_VARIABLE failed)
file(REMOVE ${square})
if(failed)
  message(FATAL_ERROR "${RSVG} could not draw ${OUTPUT}")
endif()
