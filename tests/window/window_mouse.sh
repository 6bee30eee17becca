#!/usr/bin/env bash
# Mouse mode in a real window on a virtual X server: clicks made through the X
# server land on the same cells and cards as the headless run's clicks, so the
# Star spread's card A comes up exactly as the headless run draws it; Q. Quit
# first only puts the card away, then ends the program with status 0; and on
# the main menu a single Q. Quit click ends it.
set -u

build=${CORVALET_BUILD:?CORVALET_BUILD is not set}
source=${CORVALET_SOURCE:?CORVALET_SOURCE is not set}
work=$(mktemp -d)
started=()

cleanup() {
  local pid
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${started[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
skip() {
  echo "skipped: $*"
  exit 0
}

command -v Xvfb >/dev/null || skip "Xvfb is not installed"
for tool in xdotool import convert compare identify; do
  command -v "$tool" >/dev/null || fail "$tool is needed for this test"
done

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
started+=($!)
for _ in $(seq 50); do
  [[ -s $work/display ]] && break
  sleep 0.1
done
[[ -s $work/display ]] || skip "Xvfb could not start: $(head -c 300 "$work/xvfb.log")"
export DISPLAY=:$(head -n1 "$work/display")

# Both runs see the same fixed clock, so they deal the same cards.
common_env=(env -i "PATH=/usr/bin:/bin" "HOME=$work" "DISPLAY=$DISPLAY"
  CORVALET_MOUSE=1 CORVALET_CLOCK=1767225600)
pictures=$source/data/pictures

# Screen points (640x480) of what gets clicked.
star_cell=(50 43)
card_a=(310 360)
quit_cell=(40 11)

cat >"$work/script" <<SCRIPT
snap $work/notice.png
key x
snap $work/main.png
click ${star_cell[*]}
snap $work/layout.png
click ${card_a[*]}
snap $work/card.png
key q
SCRIPT
(cd "$pictures" && "${common_env[@]}" CORVALET_VIDEO=headless CORVALET_SCRIPT="$work/script" \
  "$build/corvalet") || fail "the headless run for the reference frames failed"
for frame in notice main layout card; do
  [[ -f $work/$frame.png ]] || fail "the headless run wrote no $frame snapshot"
done
# Each click must change the screen, or matching the window would prove nothing.
for pair in main:layout layout:card; do
  [[ $(compare -metric AE "$work/${pair%:*}.png" "$work/${pair#*:}.png" null: 2>&1) != 0 ]] ||
    fail "in the headless run the ${pair#*:} frame is the same as the ${pair%:*} frame"
done

program_pid=
window=
start_window_run() {
  (cd "$pictures" && exec "${common_env[@]}" CORVALET_VIDEO=window "$build/corvalet") \
    >"$work/program.out" 2>"$work/program.err" &
  program_pid=$!
  started+=("$program_pid")
  window=$(timeout 10 xdotool search --sync --name '^Corvalet$' | head -n1)
  [[ -n $window ]] || fail "no window titled Corvalet appeared: $(cat "$work/program.err")"
}

# Differing pixels between the window's content and the reference frame
# doubled; fails when the window is not 1280x960, since the click positions
# below assume that scale.
differing_pixels() {
  local reference=$1 shot=$work/shot.png size
  import -window "$window" "$shot" 2>/dev/null || return 1
  size=$(identify -format '%wx%h' "$shot")
  if [[ $size != 1280x960 ]]; then
    echo "the window is $size, not 1280x960"
    return 1
  fi
  convert "$reference" -sample 200% "$work/expected.png"
  echo "$(compare -metric AE "$shot" "$work/expected.png" null: 2>&1 >/dev/null) pixels differ"
}

# Waits until the window shows the reference frame; prints the last count of
# differing pixels when it never does.
wait_for_frame() {
  local reference=$1 count=
  for _ in $(seq 60); do
    count=$(differing_pixels "$reference")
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
# keyboard and mouse would. A screen pixel covers a 2x2 square of the window;
# aim at its lower right pixel, clear of any rounding at the edges.
type_key() {
  xdotool mousemove --window "$window" 100 100 key "$1"
}
click_at() {
  xdotool mousemove --window "$window" $((2 * $1 + 1)) $((2 * $2 + 1)) click 1
}

start_window_run
count=$(wait_for_frame "$work/notice.png") ||
  fail "the window never showed the notice page ($count)"
type_key x
count=$(wait_for_frame "$work/main.png") ||
  fail "the window's main menu differs from the headless one ($count)"
click_at "${star_cell[@]}"
count=$(wait_for_frame "$work/layout.png") ||
  fail "clicking A. Star did not lay out the Star spread as headless ($count)"
click_at "${card_a[@]}"
count=$(wait_for_frame "$work/card.png") ||
  fail "clicking card A did not reveal it as headless ($count)"
click_at "${quit_cell[@]}"
count=$(wait_for_frame "$work/layout.png") ||
  fail "the first Q. Quit click did not put the card away ($count)"
kill -0 "$program_pid" 2>/dev/null || fail "the click that put the card away also ended the program"
click_at "${quit_cell[@]}"
wait_for_exit "$program_pid"
status=$?
[[ $status == 0 ]] || fail "Q. Quit over the spread ended the program with status $status"

# A single Q. Quit click on the main menu.
start_window_run
count=$(wait_for_frame "$work/notice.png") ||
  fail "the second run never showed the notice page ($count)"
type_key x
count=$(wait_for_frame "$work/main.png") ||
  fail "the second run's main menu differs from the headless one ($count)"
click_at "${quit_cell[@]}"
wait_for_exit "$program_pid"
status=$?
[[ $status == 0 ]] || fail "Q. Quit on the main menu ended the program with status $status"

echo "window mouse: clicks reveal the same card as headless; Q. Quit ends with status 0"
