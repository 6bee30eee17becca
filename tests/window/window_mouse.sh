#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Mouse mode in a real window on a virtual X server: clicks made through the X
# server land on the same cells and cards as the headless run's clicks, so the
# Star spread's card A comes up exactly as the headless run draws it; Q. Quit
# first only puts the card away, then ends the program with status 0; and on
# the main menu a single Q. Quit click ends it.
set -u

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xvfb.bash
. "$here/xvfb.bash"

need_tools xdotool import convert compare identify
start_xvfb 1280x1024
program_env 1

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
run_headless "$work/script"
for frame in notice main layout card; do
  [[ -f $work/$frame.png ]] || fail "the headless run wrote no $frame snapshot"
done
# Each click must change the screen, or matching the window would prove nothing.
for pair in main:layout layout:card; do
  [[ $(compare -metric AE "$work/${pair%:*}.png" "$work/${pair#*:}.png" null: 2>&1) != 0 ]] ||
    fail "in the headless run the ${pair#*:} frame is the same as the ${pair%:*} frame"
done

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
