#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# A printer that stops taking data, with the program in a real window on a
# virtual X server: the printer is a named pipe whose reader never reads.
# The printer error screen comes after the stall time and the position menu
# answers again; during the stall the close button, SIGTERM and SIGINT each
# end the program within a second, with the status they give at the main
# menu.
#
#   window_stalled_printer.sh stall|close|TERM|INT
#
# Each part starts windows of its own, so ctest runs them side by side:
# test cases: stall close TERM INT
set -u
part=${1:-}

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xvfb.bash
. "$here/xvfb.bash"
[[ $part == @(stall|close|TERM|INT) ]] || fail "usage: window_stalled_printer.sh stall|close|TERM|INT"

need_tools xdotool import convert compare identify cc
start_xvfb 1280x1024
program_env 0
# A program started from a terminal has SIGINT at its default; a background
# job of a script starts with it ignored.
common_env=(env --default-signal=INT "${common_env[@]}")
base_env=("${common_env[@]}")
cc -o "$work/send_wm_delete" "$here/send_wm_delete.c" -lX11 2>"$work/cc.log" ||
  fail "cannot build the X client: $(head -c 300 "$work/cc.log")"

# The pipe and its reader, which holds it open and never reads; the pipe is
# filled up first, so not one byte of a printout gets in.
fifo=$work/printer
mkfifo "$fifo"
# shellcheck disable=SC2217 # sleep holds the pipe open for reading and never reads
sleep 1000 <"$fifo" &
started+=($!)
# A non-blocking open for writing fails while nobody has the pipe open for
# reading, which would leave it empty: this blocking open waits for the reader.
exec 3>"$fifo"
dd if=/dev/zero of="$fifo" bs=4096 count=1000 oflag=nonblock 2>/dev/null
exec 3>&-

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

# The stall: the error screen after the stall time, then the menu answers.
if [[ $part == stall ]]; then
  common_env=("${base_env[@]}" CORVALET_PRINTER="$fifo" CORVALET_PRINTER_STALL_MS=1500)
  reading_in_window
  type_key p
  count=$(wait_for_frame "$work/error.png") ||
    fail "the stalled printer never brought the error screen ($count)"
  type_key y
  count=$(wait_for_frame "$work/reading.png") || fail "the error screen was not cleared ($count)"
  type_key q
  wait_for_exit "$program_pid"
  status=$?
  [[ $status == 0 ]] ||
    fail "Q after the printer error ended the program with status $status: $(head -c 600 "$work/program.err")"
  echo "window: a stalled printer gives the printer error, and the reading goes on"
  exit 0
fi

# One way to end the program, first at the reading (the status it gives
# elsewhere), then in the middle of a stalled printout (default stall time).
end_it() {  # end_it WAY: asks the running program to end that way
  if [[ $1 == close ]]; then "$work/send_wm_delete" "$window"; else kill -s "$1" "$program_pid"; fi
}
way=$part
common_env=("${base_env[@]}" CORVALET_PRINTER="$fifo")
reading_in_window
ended_within_a_second "$way at the reading" end_it "$way"
elsewhere=$ended_status
reading_in_window
type_key p
sleep 0.5
kill -0 "$program_pid" 2>/dev/null || fail "$way: the program ended before it was asked to"
ended_within_a_second "$way during the stall" end_it "$way"
during=$ended_status
[[ $during == "$elsewhere" ]] ||
  fail "$way during a stalled printout gave status $during, at the reading $elsewhere"
echo "window: $way ends the program at once during a stalled printout, as at the reading"
