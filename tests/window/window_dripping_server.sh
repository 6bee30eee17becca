#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# A print server that never stops talking, with the program in a real window
# on a virtual X server: the server answers a job with header lines without
# end, a byte every 20 ms. The printer error screen comes at the job's
# deadline and the position menu answers again; before it, the close button,
# SIGTERM and SIGINT each end the program within a second, with the status
# they give at the reading.
#
#   window_dripping_server.sh deadline|close|TERM|INT
#
# Each part starts windows of its own, so ctest runs them side by side:
# test cases: deadline close TERM INT
set -u
part=${1:-}

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xvfb.bash
. "$here/xvfb.bash"
[[ $part == @(deadline|close|TERM|INT) ]] || fail "usage: window_dripping_server.sh deadline|close|TERM|INT"

need_tools xdotool import convert compare identify cc python3
start_xvfb 1280x1024
program_env 0
# A program started from a terminal has SIGINT at its default; a background
# job of a script starts with it ignored.
common_env=(env --default-signal=INT "${common_env[@]}")
base_env=("${common_env[@]}")
cc -o "$work/send_wm_delete" "$here/send_wm_delete.c" -lX11 2>"$work/cc.log" ||
  fail "cannot build the X client: $(head -c 300 "$work/cc.log")"

python3 "$source/tests/print/slow_queue.py" "$work/port" headers 0.02 >/dev/null 2>"$work/server.err" &
started+=($!)
for _ in $(seq 100); do
  [[ -s $work/port ]] && break
  sleep 0.05
done
[[ -s $work/port ]] || fail "the dripping server did not start: $(cat "$work/server.err")"
server_env=(CORVALET_PRINTER=cups:reading "CUPS_SERVER=127.0.0.1:$(cat "$work/port")")

# The reference frames: the reading, and the error screen over it.
cat >"$work/script" <<SCRIPT
snap $work/notice.png
key x
key a
snap $work/reading.png
key p
snap $work/error.png
key y
key q
SCRIPT
common_env=("${base_env[@]}" CORVALET_PRINTER=/dev/full)
run_headless "$work/script"
[[ -f $work/notice.png && -f $work/reading.png && -f $work/error.png ]] || fail "the headless run wrote no snapshots"

# Starts a run and brings it to the Star spread's reading.
reading_in_window() {
  start_window_run
  count=$(wait_for_frame "$work/notice.png") || fail "the window never showed the notice ($count)"
  type_key x
  type_key a
  count=$(wait_for_frame "$work/reading.png") || fail "the window never showed the reading ($count)"
}
# Ends `program_pid` by ACTION and checks it went within a second; sets
# `ended_status` (not run in a subshell, which could not wait for the program).
ended_within_a_second() {  # ended_within_a_second WHAT ACTION...
  local what=$1 start took
  shift
  start=$(now_ms)
  "$@" || fail "$what: could not ask the program to end"
  for _ in $(seq 40); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.05
  done
  took=$(($(now_ms) - start))
  kill -0 "$program_pid" 2>/dev/null && fail "$what: the program was still running after 2 s"
  wait "$program_pid"
  ended_status=$?
  ((took < 1000)) || fail "$what: the program took $took ms to end"
}

# The deadline: the error screen at the job's time, then the menu answers.
if [[ $part == deadline ]]; then
  common_env=("${base_env[@]}" "${server_env[@]}" CORVALET_PRINTER_JOB_MS=2000)
  reading_in_window
  start=$(now_ms)
  type_key p
  count=$(wait_for_frame "$work/error.png") ||
    fail "the dripping server never brought the error screen ($count)"
  took=$(($(now_ms) - start))
  ((took >= 2000)) || fail "the error screen came after $took ms, before the job's time"
  type_key y
  count=$(wait_for_frame "$work/reading.png") || fail "the error screen was not cleared ($count)"
  type_key q
  wait_for_exit "$program_pid"
  status=$?
  [[ $status == 0 ]] ||
    fail "Q after the printer error ended the program with status $status: $(head -c 600 "$work/program.err")"
  echo "window: a dripping print server gives the printer error at the job's time (after $took ms)"
  exit 0
fi

# One way to end the program, first at the reading (the status it gives
# elsewhere), then while the server drips (default deadlines).
end_it() {  # end_it WAY: asks the running program to end that way
  if [[ $1 == close ]]; then "$work/send_wm_delete" "$window"; else kill -s "$1" "$program_pid"; fi
}
way=$part
common_env=("${base_env[@]}" "${server_env[@]}")
reading_in_window
ended_within_a_second "$way at the reading" end_it "$way"
elsewhere=$ended_status
reading_in_window
type_key p
sleep 1
kill -0 "$program_pid" 2>/dev/null || fail "$way: the program ended before it was asked to"
ended_within_a_second "$way while the server drips" end_it "$way"
during=$ended_status
[[ $during == "$elsewhere" ]] ||
  fail "$way while the server drips gave status $during, at the reading $elsewhere"
echo "window: $way ends the program at once while a print server drips, as at the reading"
