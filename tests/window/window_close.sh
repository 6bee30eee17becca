#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The window's close button, SIGTERM and SIGINT in the middle of the title
# screen's 3 s pause end the program at once (in well under 100 ms; a second
# is allowed here for a loaded machine, where waiting for the pause to end
# would take over two), with status 0 as Q gives.
set -u

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xvfb.bash
. "$here/xvfb.bash"

need_tools xdotool
if ! cc -o "$work/send_wm_delete" "$here/send_wm_delete.c" -lX11 2>"$work/cc.log"; then
  skip "cannot build the X client ($(head -c 200 "$work/cc.log"))"
fi
start_xvfb 1280x1024
program_env 0
limit_ms=1000

for how in close TERM INT; do
  start_window_run
  # The window opens just before the title screen, which then waits 3 s.
  sleep 0.5
  before=$(now_ms)
  if [[ $how == close ]]; then
    "$work/send_wm_delete" "$window" || fail "could not ask the window to close"
  else
    kill -s "$how" "$program_pid"
  fi
  # A run that never ends is stopped after 5 s and fails below.
  (sleep 5 && kill -KILL "$program_pid" 2>/dev/null) &
  watchdog=$!
  wait "$program_pid"
  status=$?
  after=$(now_ms)
  kill "$watchdog" 2>/dev/null
  wait "$watchdog" 2>/dev/null
  took_ms=$((after - before))
  ((took_ms <= limit_ms)) || fail "$how during the title pause took $took_ms ms to end the program"
  [[ $status == 0 ]] || fail "$how during the title pause ended the program with status $status"
done

echo "window close: the close button, SIGTERM and SIGINT end the title pause at once"
