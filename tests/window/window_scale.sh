#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The picture fills a real window on a virtual X server at sizes that are no
# whole multiple, and stays sharp: a window made one pixel narrower than 2x
# shows the screen at 1279 x 959, not halved to 640 x 480; clicks at the edges
# of a menu cell land on the cell's first pixel and not on its neighbours; F11
# asks for full screen and back; and on a
# 1366 x 768 screen the window opens larger than 640 x 480, sharp.
set -u

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xvfb.bash
. "$here/xvfb.bash"

need_tools xdotool xwininfo xev import convert compare identify python3

geometry() {
  xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /Width:/ {w = $NF} /Height:/ {h = $NF} END {print w "x" h "+" x "+" y}'
}

# Screen pixels that differ between the reference frame and the window, with
# the frame at W x H + X + Y in the window (given as "WxH+X+Y"). A sharp
# frame blends only where screen pixels meet inside an output pixel, so each
# screen pixel is read at the first output pixel that lies wholly inside its
# span, where it shows alone; a screen pixel less than that wide at its place
# is not read. The window's edges beyond the frame must be black. Prints
# "D of N pixels differ"; fails when the window is not the size given.
sampled_differing() {
  local reference=$1 want_size=$2 frame=$3 shot=$work/shot.miff size
  import -window "$window" "$shot" 2>/dev/null || return 1
  size=$(identify -format '%wx%h' "$shot")
  if [[ $size != "$want_size" ]]; then
    echo "the window is $size, not $want_size"
    return 1
  fi
  convert "$shot" -depth 8 "rgb:$work/shot.rgb"
  convert "$reference" -depth 8 "rgb:$work/reference.rgb"
  python3 - "$work/shot.rgb" "$size" "$frame" "$work/reference.rgb" <<'PY'
import re, sys
shot = open(sys.argv[1], "rb").read()
width, height = map(int, sys.argv[2].split("x"))
fw, fh, fx, fy = map(int, re.match(r"(\d+)x(\d+)\+(\d+)\+(\d+)$", sys.argv[3]).groups())
ref = open(sys.argv[4], "rb").read()
def inside(extent, screen_extent):
    # Output pixel o lies in screen pixel s's span when s * extent <= o * screen_extent
    # and (o + 1) * screen_extent <= (s + 1) * extent.
    out = {}
    for s in range(screen_extent):
        o = -(-s * extent // screen_extent)
        if (o + 1) * screen_extent <= (s + 1) * extent:
            out[s] = o
    return out
columns, rows = inside(fw, 640), inside(fh, 480)
def at(x, y):
    i = 3 * (y * width + x)
    return shot[i:i + 3]
read = differ = 0
for sy, oy in rows.items():
    for sx, ox in columns.items():
        read += 1
        differ += at(fx + ox, fy + oy) != ref[3 * (sy * 640 + sx):3 * (sy * 640 + sx) + 3]
black = bytes(3)
edges = [(x, y) for x, y in ((fx - 1, fy), (fx, fy - 1), (fx + fw, fy), (fx, fy + fh))
         if 0 <= x < width and 0 <= y < height and at(x, y) != black]
print(f"{differ} of {read} pixels differ" + (f", not black beside the frame at {edges}" if edges else ""))
PY
}

# Waits until the window has the size and shows the reference frame at the
# place given; prints the last count when it never does.
wait_for_sharp_frame() {
  local count=
  for _ in $(seq 60); do
    count=$(sampled_differing "$@")
    [[ $count =~ ^0\ of\ [0-9]+\ pixels\ differ$ ]] && return 0
    sleep 0.5
  done
  echo "$count"
  return 1
}

# Clicks at an output pixel of the window, not a screen pixel.
click_output() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
}

start_xvfb 1280x1024
program_env 1
cat >"$work/script" <<SCRIPT
snap $work/notice.png
key x
snap $work/main.png
click 6 37
snap $work/layout.png
key q
SCRIPT
run_headless "$work/script"
for frame in notice main layout; do
  [[ -f $work/$frame.png ]] || fail "the headless run wrote no $frame snapshot"
done

start_window_run
count=$(wait_for_frame "$work/notice.png") ||
  fail "the window never showed the notice page at 2x ($count)"
xdotool windowsize "$window" 1279 960
count=$(wait_for_sharp_frame "$work/notice.png" 1279x960 1279x959+0+0) ||
  fail "one pixel narrower than 2x, the window does not show the screen at 1279x959 ($count)"
type_key x
count=$(wait_for_sharp_frame "$work/main.png" 1279x960 1279x959+0+0) ||
  fail "the sharp window's main menu differs from the headless one ($count)"

# A. Star takes screen pixels from (6, 37); at 1279 / 640 the first output
# pixel that shows x 6 is 12, the first that shows y 37 is 74. Output pixels
# 11 and 73 still show the screen pixels beside the cell.
click_output 11 74
click_output 12 73
sleep 1
count=$(sampled_differing "$work/main.png" 1279x960 1279x959+0+0)
[[ $count =~ ^0\ of ]] || fail "a click beside A. Star changed the main menu ($count)"
click_output 12 74
count=$(wait_for_sharp_frame "$work/layout.png" 1279x960 1279x959+0+0) ||
  fail "a click on A. Star's first pixel did not lay out the Star spread ($count)"

# F11 asks the desktop for full screen and back, as Alt+Enter does. Here no
# window manager carries the requests out, so they are read where it would
# read them, at the root window. The program itself never hears the key (it
# would pass over it anyway).
xev -root -event substructure >"$work/root_events" 2>/dev/null &
started+=($!)
sleep 0.5
requests() { grep -c '(_NET_WM_STATE)' "$work/root_events"; }
[[ $(requests) == 0 ]] || fail "the window asked for full screen before F11: $(cat "$work/root_events")"
type_key F11
sleep 1
entered=$(requests)
((entered > 0)) || fail "F11 sent no full-screen request to the desktop"
type_key F11
sleep 1
(($(requests) > entered)) || fail "F11 again did not ask the desktop to leave full screen"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended on F11"
type_key q
wait_for_exit "$program_pid"
status=$?
[[ $status == 0 ]] || fail "Q ended the program with status $status"

# A small laptop's screen: 2x does not fit and 1x would fill 62 % of the
# height, so the window opens at nine tenths of it, sharp, centred.
start_xvfb 1366x768
program_env 0
start_window_run
[[ $(geometry) == 921x691+222+38 ]] ||
  fail "on a 1366x768 screen the window opened at $(geometry), not 921x691+222+38"
count=$(wait_for_sharp_frame "$work/notice.png" 921x691 921x690+0+0) ||
  fail "the 921x691 window does not show the notice page sharp at 921x690 ($count)"
kill "$program_pid"
wait_for_exit "$program_pid"

echo "window scale: 1279x959 one pixel short of 2x, clicks at a cell's edges, F11 asks for full screen and back, 921x691 on 1366x768"
