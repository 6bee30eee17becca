#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The program in a real window on a virtual X server: it shows exactly the
# frames the headless run draws (scaled by a whole number, and with
# CORVALET_SCALE=whole letterboxed 1:1 after a resize), Q at the main menu ends
# it with status 0, and so does the window's close button.
set -u

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xvfb.bash
. "$here/xvfb.bash"

need_tools xdotool import convert compare identify
start_xvfb 1280x1024
program_env 0

# The reference frames, from a headless run over the same screens.
cat >"$work/script" <<SCRIPT
snap $work/notice.png
key x
snap $work/main.png
key q
SCRIPT
run_headless "$work/script"
[[ -f $work/main.png && -f $work/notice.png ]] || fail "the headless run wrote no snapshots"

# First run: title, notice page, main menu, resize, Q; whole multiples only.
plain_env=("${common_env[@]}")
common_env+=(CORVALET_SCALE=whole)
start_window_run
common_env=("${plain_env[@]}")
count=$(wait_for_frame "$work/notice.png") ||
  fail "the window never showed the notice page ($count)"
type_key x
count=$(wait_for_frame "$work/main.png") ||
  fail "the window's main menu differs from the headless one ($count)"
xdotool windowsize "$window" 1000 700
count=$(wait_for_frame "$work/main.png" 1000x700) ||
  fail "after a resize to 1000x700 the frame is not centred 1:1 on black ($count)"
type_key q
wait_for_exit "$program_pid"
status=$?
[[ $status == 0 ]] || fail "Q at the main menu ended the program with status $status"

# Second run: the close button, answered while the notice page waits.
if ! cc -o "$work/send_wm_delete" "$here/send_wm_delete.c" -lX11 2>"$work/cc.log"; then
  echo "skipped the close-button check: cannot build the X client ($(head -c 200 "$work/cc.log"))"
  exit 0
fi
start_window_run
count=$(wait_for_frame "$work/notice.png") ||
  fail "the second run never showed the notice page ($count)"
"$work/send_wm_delete" "$window" || fail "could not ask the window to close"
wait_for_exit "$program_pid"
status=$?
[[ $status == 0 ]] || fail "the close button ended the program with status $status"

echo "window: frames match the headless run; Q and the close button end with status 0"
