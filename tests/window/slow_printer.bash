# SPDX-License-Identifier: GPL-2.0-or-later
# What the window tests of a slow printer share, sourced after xvfb.bash: the
# program in a real window brought to the Star spread's reading, the frames of
# that reading and of the printer error screen over it (from a headless run),
# the error screen coming and going, and the close button, SIGTERM and SIGINT
# ending the program at once while a printout waits. Sets `base_env`,
# `error_after_ms` and `ended_status`.
# shellcheck source=xvfb.bash
. "$(dirname "${BASH_SOURCE[0]}")/xvfb.bash"

# Starts the X server and the settings, builds the X client that presses the
# close button, and makes the reference frames. Sets `base_env`.
# shellcheck disable=SC2120 # the tools are the caller's choice
slow_printer_setup() {  # slow_printer_setup [MORE TOOLS...]
  need_tools xdotool import convert compare identify cc "$@"
  start_xvfb 1280x1024
  program_env 0
  # A program started from a terminal has SIGINT at its default; a background
  # job of a script starts with it ignored.
  common_env=(env --default-signal=INT "${common_env[@]}")
  base_env=("${common_env[@]}")
  cc -o "$work/send_wm_delete" "$(dirname "${BASH_SOURCE[0]}")/send_wm_delete.c" -lX11 2>"$work/cc.log" ||
    fail "cannot build the X client: $(head -c 300 "$work/cc.log")"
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
  [[ -f $work/notice.png && -f $work/reading.png && -f $work/error.png ]] ||
    fail "the headless run wrote no snapshots"
}

# Starts a run and brings it to the Star spread's reading.
reading_in_window() {
  start_window_run
  count=$(wait_for_frame "$work/notice.png") || fail "the window never showed the notice ($count)"
  type_key x
  type_key a
  count=$(wait_for_frame "$work/reading.png") || fail "the window never showed the reading ($count)"
}

# With `common_env` naming the slow printer: the reading's printout brings the
# printer error screen, Y clears it and Q ends the program as it should. Sets
# `error_after_ms`, from the P to the error screen.
error_screen_then_reading() {  # error_screen_then_reading WHAT
  local what=$1 start status
  reading_in_window
  start=$(now_ms)
  type_key p
  count=$(wait_for_frame "$work/error.png") || fail "$what never brought the error screen ($count)"
  # shellcheck disable=SC2034 # read by the script that asked
  error_after_ms=$(($(now_ms) - start))
  type_key y
  count=$(wait_for_frame "$work/reading.png") || fail "the error screen was not cleared ($count)"
  type_key q
  wait_for_exit "$program_pid"
  status=$?
  [[ $status == 0 ]] ||
    fail "Q after the printer error ended the program with status $status: $(head -c 600 "$work/program.err")"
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

end_it() {  # end_it WAY: asks the running program to end that way
  if [[ $1 == close ]]; then "$work/send_wm_delete" "$window"; else kill -s "$1" "$program_pid"; fi
}

# With `common_env` naming the slow printer: WAY (close, TERM or INT) ends the
# program first at the reading (the status it gives elsewhere), then SETTLE
# seconds into the reading's printout, at once and with the same status.
ends_at_once_while_printing() {  # ends_at_once_while_printing WAY SETTLE WHILE
  local way=$1 settle=$2 while=$3 elsewhere
  reading_in_window
  ended_within_a_second "$way at the reading" end_it "$way"
  elsewhere=$ended_status
  reading_in_window
  type_key p
  sleep "$settle"
  kill -0 "$program_pid" 2>/dev/null || fail "$way: the program ended before it was asked to"
  ended_within_a_second "$way $while" end_it "$way"
  [[ $ended_status == "$elsewhere" ]] ||
    fail "$way $while gave status $ended_status, at the reading $elsewhere"
}
