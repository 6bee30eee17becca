#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# How the window presents itself to the desktop: on a 3840x2160 screen it opens
# at the largest whole scale that fits (4x), centred; it may not be made
# smaller than 640 x 480; its icon is the card back; it does not ask the
# compositor to stand aside; and it draws without loading an OpenGL driver
# unless the user's SDL_RENDER_DRIVER asks for one.
set -u

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xvfb.bash
. "$here/xvfb.bash"

need_tools xdotool xprop xwininfo convert
start_xvfb 3840x2160
program_env 0

start_window_run
# The size and place are the window's own: there is no window manager here.
geometry=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
  /Width:/ {w = $NF} /Height:/ {h = $NF} END {print w "x" h "+" x "+" y}')
[[ $geometry == 2560x1920+640+120 ]] ||
  fail "on a 3840x2160 screen the window opened at $geometry, not 4x centred (2560x1920+640+120)"

hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q "program specified minimum size: 640 by 480" <<<"$hints" ||
  fail "the window does not ask for a minimum size of 640 by 480: $hints"

# The icon as the desktop reads it, ARGB a pixel, against the 64 px icon.
xprop -id "$window" -notype -f _NET_WM_ICON 32c '$0+\n' _NET_WM_ICON |
  sed 's/^_NET_WM_ICON//' | tr -d ' ' | tr ',' '\n' >"$work/icon.txt"
[[ $(head -n 2 "$work/icon.txt" | paste -sd x) == 64x64 ]] ||
  fail "the window has no 64 x 64 icon: $(head -c 200 "$work/icon.txt")"
convert "$source/packaging/icons/corvalet-64.png" -depth 8 rgba:- | od -An -v -tu1 -w4 |
  awk '{printf "%.0f\n", $4 * 16777216 + $1 * 65536 + $2 * 256 + $3}' >"$work/expected_icon.txt"
tail -n +3 "$work/icon.txt" | cmp -s - "$work/expected_icon.txt" ||
  fail "the window's icon is not the card back of packaging/icons/corvalet-64.png"

bypass=$(xprop -id "$window" -notype _NET_WM_BYPASS_COMPOSITOR)
[[ $bypass == *"not found"* || $bypass == *"no such atom"* || $bypass == *"= 0" ]] ||
  fail "the window asks the compositor to stop compositing: $bypass"

gl_libraries() { grep -cE '/libGL|/libGLX|_dri\.so|libEGL' "/proc/$1/maps"; }
[[ $(gl_libraries "$program_pid") == 0 ]] ||
  fail "the window loaded an OpenGL driver: $(grep -oE '/[^ ]*(libGL|_dri)[^ ]*' "/proc/$program_pid/maps" | sort -u)"
kill "$program_pid"
wait_for_exit "$program_pid"

# The user's own renderer setting wins.
common_env+=(SDL_RENDER_DRIVER=opengl)
start_window_run
loaded=0
for _ in $(seq 50); do
  loaded=$(gl_libraries "$program_pid")
  ((loaded > 0)) && break
  sleep 0.1
done
((loaded > 0)) || fail "with SDL_RENDER_DRIVER=opengl the window still drew without OpenGL"
kill "$program_pid"
wait_for_exit "$program_pid"

echo "window on the desktop: 4x on 3840x2160, minimum 640x480, card-back icon, compositing left on, no OpenGL unless asked"
