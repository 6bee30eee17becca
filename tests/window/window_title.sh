#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The window's title names the screen, from the text of its bar's title cell:
# "Corvalet - " and the name, for the taskbar, the window switcher and a
# screen reader; the title screen, which has no bar, leaves "Corvalet".
set -u

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xvfb.bash
. "$here/xvfb.bash"

need_tools xdotool
start_xvfb 1280x1024
program_env 0

# Waits until the window has the title; fails with the last one it had.
titled() {
  local want=$1 what=$2 title=
  for _ in $(seq 100); do
    title=$(xdotool getwindowname "$window" 2>/dev/null)
    [[ $title == "$want" ]] && return 0
    sleep 0.1
  done
  fail "$what: the window is titled \"$title\", not \"$want\""
}

start_window_run
titled "Corvalet - Card Spread Selection Menu" "the notice page under the main bar"
type_key x
type_key b
titled "Corvalet - Celtic Cross" "the Celtic Cross"
type_key c
type_key x
type_key z
titled "Corvalet - Celtic Cross" "the Celtic Cross's help page"
type_key x
type_key Escape
titled "Corvalet - Card Spread Selection Menu" "the main menu after a spread"
type_key l
titled "Corvalet - Manual Card Selection" "the card lookup"
type_key Escape
titled "Corvalet - Card Spread Selection Menu" "the main menu after the lookup"
type_key q
wait_for_exit "$program_pid"
status=$?
[[ $status == 0 ]] || fail "Q ended the program with status $status"

echo "window title: names the main menu, a spread, its help page and the lookup"
