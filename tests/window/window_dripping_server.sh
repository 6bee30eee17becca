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
# shellcheck source=slow_printer.bash
. "$here/slow_printer.bash"
# shellcheck source=../print/slow_queue.bash
. "$source/tests/print/slow_queue.bash"
[[ $part == @(deadline|close|TERM|INT) ]] || fail "usage: window_dripping_server.sh deadline|close|TERM|INT"

slow_printer_setup python3

start_slow_queue "$work" headers 0.02
started+=("$slow_queue_pid")
server_env=(CORVALET_PRINTER=cups:reading "CUPS_SERVER=127.0.0.1:$port")

# The deadline: the error screen at the job's time, then the menu answers.
if [[ $part == deadline ]]; then
  common_env=("${base_env[@]}" "${server_env[@]}" CORVALET_PRINTER_JOB_MS=2000)
  error_screen_then_reading "the dripping server"
  ((error_after_ms >= 2000)) || fail "the error screen came after $error_after_ms ms, before the job's time"
  echo "window: a dripping print server gives the printer error at the job's time (after $error_after_ms ms)"
  exit 0
fi

# Each way of ending the program, while the server drips (default deadlines).
common_env=("${base_env[@]}" "${server_env[@]}")
ends_at_once_while_printing "$part" 1 "while the server drips"
echo "window: $part ends the program at once while a print server drips, as at the reading"
