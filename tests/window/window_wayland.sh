#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# On a Wayland desktop at scale 2 (a Wayland compositor of its own, in a
# window of a virtual X server), the program opens a Wayland window of its
# own even with an X display at hand, in the display's own pixels: the 1000 x
# 800 point desktop is 2000 x 1600 pixels, where 3x fills nine tenths of the
# height, so the screen shows at 3x with square pixels, not enlarged and
# blurred by the compositor. A click in points lands on the screen pixel
# under it, and Q ends the program with status 0.
set -u

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xvfb.bash
. "$here/xvfb.bash"

command -v weston >/dev/null || skip "weston is not installed"
need_tools weston-screenshooter xdotool convert compare identify

start_xvfb 2000x1600
runtime=$work/runtime
mkdir -m 700 "$runtime"
socket=corvalet-test
XDG_RUNTIME_DIR=$runtime weston --backend=x11-backend.so --use-pixman --width=1000 --height=800 \
  --scale=2 --socket="$socket" --no-config --debug --shell=kiosk-shell.so \
  >"$work/weston.log" 2>&1 &
started+=($!)
for _ in $(seq 50); do
  [[ -S $runtime/$socket ]] && break
  sleep 0.1
done
[[ -S $runtime/$socket ]] || skip "weston could not start: $(tail -c 300 "$work/weston.log")"
compositor=
for _ in $(seq 50); do
  compositor=$(xwininfo -root -tree | awk '/"Weston Compositor/ {print $1; exit}')
  [[ -n $compositor ]] && break
  sleep 0.1
done
[[ -n $compositor ]] || fail "weston opened no window on the X server"

program_env 1
cat >"$work/script" <<SCRIPT
snap $work/notice.png
key x
snap $work/main.png
click 50 43
snap $work/layout.png
key q
SCRIPT
run_headless "$work/script"

# DISPLAY stays set: the program must still choose the Wayland desktop.
(cd "$pictures" && exec "${common_env[@]}" CORVALET_VIDEO=window XDG_RUNTIME_DIR="$runtime" \
  WAYLAND_DISPLAY="$socket" "$build/corvalet") >"$work/program.out" 2>"$work/program.err" &
program_pid=$!
started+=("$program_pid")

# The pointer stays outside the picture, over the compositor's background.
# Differing pixels between the compositor's output and the reference frame at
# 3x, 1920 x 1440 at (40, 80) of the 2000 x 1600 output.
differing() {
  local shot
  rm -f "$work"/shots/*.png
  mkdir -p "$work/shots"
  (cd "$work/shots" && XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket weston-screenshooter) \
    >/dev/null 2>&1 || return 1
  shot=$(find "$work/shots" -name '*.png' | head -n1)
  [[ -n $shot ]] || return 1
  convert "$shot" -alpha off -crop 1920x1440+40+80 +repage "$work/frame.png"
  cp "$shot" "$work/output.png"
  convert "$1" -sample 300% "$work/expected.png"
  echo "$(compare -metric AE "$work/frame.png" "$work/expected.png" null: 2>&1 >/dev/null) pixels differ"
}
wait_for() {
  local count=
  for _ in $(seq 60); do
    count=$(differing "$1")
    [[ $count == "0 pixels differ" ]] && return 0
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.5
  done
  echo "$count; the program says: $(head -c 300 "$work/program.err")"
  return 1
}

count=$(wait_for "$work/notice.png") ||
  fail "the Wayland output does not show the notice page at 3x ($count)"
# The side picture and the text beside it: 16 colours at most, where the
# compositor enlarging a window of half the pixels blends them into many more.
colours=$(convert "$work/frame.png" -crop 900x700+30+360 +repage -format %k info:)
((colours <= 16)) || fail "a crop of the picture has $colours colours: it is blurred"
xdotool mousemove --window "$compositor" 10 10 key x
count=$(wait_for "$work/main.png") ||
  fail "the Wayland window's main menu differs from the headless one ($count)"
# Screen pixel (50, 43), A. Star, is output pixels 190..192 x 209..211: point
# (95, 105) of the desktop, given here in the compositor window's pixels.
# The pointer then leaves the picture, so that its image is not in the way.
xdotool mousemove --window "$compositor" 191 211 click 1 mousemove --window "$compositor" 10 10
count=$(wait_for "$work/layout.png") ||
  fail "a click on A. Star in the Wayland window did not lay out the Star spread ($count)"
xdotool mousemove --window "$compositor" 10 10 key q
wait_for_exit "$program_pid"
status=$?
[[ $status == 0 ]] || fail "Q ended the program with status $status"

echo "Wayland at scale 2: a Wayland window of its own, 3x sharp ($colours colours in a crop), clicks and keys"
