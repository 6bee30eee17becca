#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Real keys on other keyboard layouts, typed through the X server's test
# extension into the window: characters beyond ASCII reach the program at
# their code page 437 places (a typed character ends an "any key" wait, and
# an e acute is not the menu's E), dead keys and compose sequences give the
# composed character, a character the code page lacks is dropped, Alt with the
# keypad types a code, and the keypad follows Num Lock. The cases run side by
# side, each in a window of its own; without a case it runs them all in one.
# test cases: german french compose keypad
set -u

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xvfb.bash
. "$here/xvfb.bash"

need_tools xdotool setxkbmap import convert compare identify
start_xvfb 1280x1024
program_env 0
# Dead keys and compose sequences are the X library's, from the locale's table.
common_env+=(LANG=C.UTF-8)

cat >"$work/script" <<SCRIPT
snap $work/notice.png
key x
snap $work/main.png
key z
snap $work/info.png
key x
key e
snap $work/spread_e.png
key esc
key l
snap $work/lookup.png
key 4
snap $work/lookup4.png
key backspace
snap $work/lookup_erased.png
key q
SCRIPT
run_headless "$work/script"

layout() {
  setxkbmap "$@" || fail "setxkbmap $* failed"
}
# Keys typed one after the other, each a keysym or a chord such as shift+KP_Left.
keys() {
  xdotool mousemove --window "$window" 100 100 key --delay 30 "$@"
}
shows() {
  local frame=$1 what=$2 count
  count=$(wait_for_frame "$work/$frame.png") || fail "$what ($count)"
}
# The frame is still there after the key had time to act.
stays() {
  local frame=$1 what=$2 count
  sleep 0.7
  count=$(differing_pixels "$work/$frame.png" 1280x960)
  [[ $count == "0 pixels differ" ]] || fail "$what ($count)"
}
# From the main menu to the information page, then one "any key" made of the
# keys given: it must bring the main menu back.
ends_info_page() {
  local what=$1
  shift
  keys z
  shows info "Z did not open the information page before $what"
  keys "$@"
  shows main "$what did not end the information page"
}

# Each case types on the main menu, and leaves the program there.
german() {
  layout -layout de
  ends_info_page "sharp s (German layout)" ssharp
  ends_info_page "dead acute, e (German layout)" dead_acute e
  keys dead_acute e
  stays main "dead acute, e at the main menu was taken for E"
  keys z
  shows info "Z did not open the information page"
  keys EuroSign
  stays info "the euro sign, which code page 437 lacks, ended the information page"
  keys x
  shows main "x did not end the information page"
}
french() {
  layout -layout fr
  for key in eacute egrave ccedilla agrave; do
    ends_info_page "$key (French layout)" "$key"
  done
  keys dead_circumflex e
  stays main "dead circumflex, e at the main menu was taken for E"
}
compose() {
  layout -layout us -option compose:ralt
  ends_info_page "compose, o, slash" Multi_key o slash
  keys Multi_key e apostrophe
  stays main "compose, e, apostrophe at the main menu was taken for E"
}
keypad() {
  layout -layout us
  # Alt with 6 and 9 on the keypad types 69, the menu's E.
  xdotool keydown Alt_L key --delay 30 KP_Right KP_Prior keyup Alt_L
  shows spread_e "Alt with keypad 6 and 9 did not start spread E"
  keys Escape
  shows main "Esc did not lead back to the main menu"

  # The keypad's 4 key: 4 with Num Lock on, else a cursor key, and so with Num
  # Lock and Shift too. The number field of the card lookup shows the digits.
  keys l
  shows lookup "L did not open the card lookup"
  keys KP_Left
  stays lookup "keypad 4 with Num Lock off typed a digit"
  keys Num_Lock KP_Left
  shows lookup4 "keypad 4 with Num Lock on did not type 4"
  keys BackSpace
  shows lookup_erased "Backspace did not erase the 4"
  keys shift+KP_Left
  stays lookup_erased "keypad 4 with Num Lock and Shift typed a digit"
  keys Num_Lock shift+KP_Left
  stays lookup_erased "keypad 4 with Shift typed a digit"
  keys 4
  shows lookup4 "4 did not type 4"
}

cases=(german french compose keypad)
if (($#)); then
  [[ " ${cases[*]} " == *" $1 "* ]] || fail "no case $1 (the cases: ${cases[*]})"
  cases=("$1")
fi
start_window_run
shows notice "the window never showed the notice page"
# A German a umlaut ends the notice page, a character beyond ASCII as any key.
layout -layout de
keys adiaeresis
shows main "a umlaut on a German layout did not end the notice page"
for name in "${cases[@]}"; do "$name"; done

keys Escape q
wait_for_exit "$program_pid"
status=$?
[[ $status == 0 ]] || fail "Q ended the program with status $status"

echo "window keys: German, French and compose characters, Alt with the keypad and Num Lock work"
