# SPDX-License-Identifier: GPL-2.0-or-later
# Shared by the window tests and the idle benchmark: a virtual X server, the
# program in a window on it, and comparisons of the window's content with the
# frames a headless run draws. Sourced, not run (its name keeps it out of the
# test list). Sets `work`, `started`, `DISPLAY`, `program_pid` and `window`.

build=${CORVALET_BUILD:?CORVALET_BUILD is not set}
source=${CORVALET_SOURCE:?CORVALET_SOURCE is not set}
pictures=$source/data/pictures
work=$(mktemp -d)
started=()
program_pid=
window=

# Only the test's own shell cleans up. A subshell it starts and soon kills
# (a watchdog) can be hit by the signal before it has dropped the traps it
# inherited, and would then run this too: stop the X server and remove the
# folder under the test's feet.
cleanup() {
  ((BASHPID == $$)) || return 0
  local pid
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${started[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=../support/common.bash
source "$source/tests/support/common.bash"

# Xvfb picks a free display itself and reports its number; a machine without
# one skips the test. SIZE is the screen's, such as 1280x1024.
start_xvfb() {  # start_xvfb SIZE
  local size=${1:?start_xvfb needs the screen size}
  command -v Xvfb >/dev/null || skip "Xvfb is not installed"
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  started+=($!)
  for _ in $(seq 50); do
    [[ -s $work/display ]] && break
    sleep 0.1
  done
  [[ -s $work/display ]] || skip "Xvfb could not start: $(head -c 300 "$work/xvfb.log")"
  DISPLAY=:$(head -n1 "$work/display")
  export DISPLAY
}

# Every run sees the same fixed clock, so headless and window runs deal the
# same cards, and no music player on the path. MOUSE is 0 or 1.
program_env() {
  common_env=(env -i "PATH=/usr/bin:/bin" "HOME=$work" "DISPLAY=$DISPLAY"
    "CORVALET_MOUSE=$1" CORVALET_CLOCK=1767225600)
}

# The reference frames: runs the script (a file) headless.
run_headless() {
  (cd "$pictures" && "${common_env[@]}" CORVALET_VIDEO=headless CORVALET_SCRIPT="$1" \
    "$build/corvalet") || fail "the headless run for the reference frames failed"
}

start_window_run() {
  (cd "$pictures" && exec "${common_env[@]}" CORVALET_VIDEO=window "$build/corvalet") \
    >"$work/program.out" 2>"$work/program.err" &
  program_pid=$!
  started+=("$program_pid")
  # xdotool gives up when a window it is looking at goes away meanwhile (the
  # last run's, closing), so a failed search is tried again. The title names
  # the screen after the program's name once the first screen with a bar shows.
  local _
  for _ in 1 2 3; do
    window=$(timeout 10 xdotool search --sync --name '^Corvalet( - .+)?$' 2>/dev/null | head -n1)
    [[ -n $window ]] && break
  done
  [[ -n $window ]] || fail "no window titled Corvalet appeared: $(cat "$work/program.err")"
}

# Differing pixels between the window's content and the reference frame as it
# should show there: scaled by the largest whole number that fits, centred on
# black. Fails when the window is not the size given.
# The pictures in between stay in ImageMagick's own format, which it reads
# and writes without compressing, and the frame expected of a reference at a
# size is made once: a test checks the window over and over.
differing_pixels() {
  local reference=$1 want_size=$2 shot=$work/shot.miff size w h scale expected
  import -window "$window" "$shot" 2>/dev/null || return 1
  size=$(identify -format '%wx%h' "$shot")
  if [[ $size != "$want_size" ]]; then
    echo "the window is $size, not $want_size"
    return 1
  fi
  w=${size%x*} h=${size#*x}
  scale=$((w / 640 < h / 480 ? w / 640 : h / 480))
  ((scale >= 1)) || return 1
  expected=$work/expected${reference//\//_}-$size.miff
  if [[ ! $expected -nt $reference ]]; then
    convert -size "$size" xc:black \( "$reference" -sample "$((scale * 100))%" \) \
      -geometry "+$(((w - 640 * scale) / 2))+$(((h - 480 * scale) / 2))" -composite "$expected"
  fi
  echo "$(compare -metric AE "$shot" "$expected" null: 2>&1 >/dev/null) pixels differ"
}

# Waits until the window has the size (1280x960 unless given) and shows the
# reference frame; prints the last count of differing pixels when it never does.
wait_for_frame() {
  local reference=$1 size=${2:-1280x960} count=
  for _ in $(seq 60); do
    count=$(differing_pixels "$reference" "$size")
    [[ $count == "0 pixels differ" ]] && return 0
    sleep 0.5
  done
  echo "$count"
  return 1
}

wait_for_exit() {
  local pid=$1
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the program did not end"
  wait "$pid"
}

# Keys and clicks go through the X server's test extension, as a real
# keyboard and mouse would, into the window under the pointer.
type_key() {
  xdotool mousemove --window "$window" 100 100 key "$1"
}

# A screen pixel (x, y) of a window at twice the size covers a 2x2 square; aim
# at its lower right pixel, clear of any rounding at the edges.
click_at() {
  xdotool mousemove --window "$window" $((2 * $1 + 1)) $((2 * $2 + 1)) click 1
}
