#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The real program, headless, printing to a named pipe whose reader is there
# but reads nothing: the printer error screen comes after the stall time and
# the reading goes on; SIGTERM and SIGINT during the stall end the program at
# once, by the signal, as they do everywhere else in a headless run.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=headless.bash
. "$here/headless.bash"
tmp="$(mktemp -d)"
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT

start_run() {  # start_run SCRIPT-TEXT [ENV...]: the program in the background, as `run`
  printf '%b' "$1" >"$tmp/script"
  headless_exec "$tmp/script" "$tmp/stderr" "${@:2}" &
  run=$!
  pids+=("$run")
}
finish_run() {  # finish_run LIMIT-S: waits for `run`, at most that long; sets `code`
  local _
  for _ in $(seq $(($1 * 20))); do
    kill -0 "$run" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$run" 2>/dev/null && fail "the program hung on the stalled printer"
  code=0
  wait "$run" || code=$?
}

# The pipe and its reader, which holds it open and never reads; the pipe is
# filled up first, so not one byte of a printout gets in.
fifo="$tmp/printer"
mkfifo "$fifo"
# shellcheck disable=SC2217 # sleep holds the pipe open for reading and never reads
sleep 1000 <"$fifo" &
pids+=($!)
# A non-blocking open for writing fails while nobody has the pipe open for
# reading, which would leave it empty: this blocking open waits for the reader.
exec 3>"$fifo"
dd if=/dev/zero of="$fifo" bs=4096 count=1000 oflag=nonblock 2>/dev/null || true
exec 3>&-

shots() {  # the reading, the print request, the error cleared, a card turned over
  printf '%s' "key x\nkey a\nsnap $tmp/$1-before.png\nkey p\nsnap $tmp/$1-error.png\nkey y\nsnap $tmp/$1-after.png\nkey c\nkey y\nkey q\n"
}
start_run "$(shots full)" CORVALET_PRINTER=/dev/full
finish_run 20
[[ $code == 0 ]] || fail "the /dev/full reference run ended with $code: $(cat "$tmp/stderr")"

start=$(now_ms)
start_run "$(shots stall)" CORVALET_PRINTER="$fifo" CORVALET_PRINTER_STALL_MS=500
finish_run 30
took_ms=$(($(now_ms) - start))
[[ $code == 0 ]] || fail "the stalled printer run ended with $code: $(cat "$tmp/stderr")"
((took_ms >= 500)) || fail "the printout was given up after $took_ms ms, before the stall time"
cmp -s "$tmp/stall-error.png" "$tmp/full-error.png" ||
  fail "the stalled printer did not end on the error screen"
cmp -s "$tmp/stall-before.png" "$tmp/stall-after.png" || fail "the error message was not cleared"

# Signals during the stall (the default stall time, 10 s): the run ends
# within a second of the signal, killed by it.
for signal in TERM INT; do
  start_run 'key x\nkey a\nkey p\nkey q\n' CORVALET_PRINTER="$fifo"
  sleep 1
  kill -0 "$run" 2>/dev/null || fail "SIG$signal: the run ended before the signal came"
  kill -s "$signal" "$run"
  start=$(now_ms)
  finish_run 5
  took_ms=$(($(now_ms) - start))
  ((took_ms < 1000)) || fail "SIG$signal: the run took $took_ms ms to end"
  want=$((128 + $(kill -l "$signal")))
  [[ $code == "$want" ]] || fail "SIG$signal: the run ended with $code, not $want"
done
echo "stalled printer: passed"
