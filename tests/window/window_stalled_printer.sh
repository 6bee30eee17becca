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
# shellcheck source=slow_printer.bash
. "$here/slow_printer.bash"
[[ $part == @(stall|close|TERM|INT) ]] || fail "usage: window_stalled_printer.sh stall|close|TERM|INT"

slow_printer_setup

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

# The stall: the error screen after the stall time, then the menu answers.
if [[ $part == stall ]]; then
  common_env=("${base_env[@]}" CORVALET_PRINTER="$fifo" CORVALET_PRINTER_STALL_MS=1500)
  error_screen_then_reading "the stalled printer"
  echo "window: a stalled printer gives the printer error, and the reading goes on"
  exit 0
fi

# Each way of ending the program, in the middle of a stalled printout
# (default stall time).
common_env=("${base_env[@]}" CORVALET_PRINTER="$fifo")
ends_at_once_while_printing "$part" 0.5 "during a stalled printout"
echo "window: $part ends the program at once during a stalled printout, as at the reading"
