#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# A print server that is slow: one that answers a byte at a time, never
# stalling, and one that goes silent. Either way the printer error screen
# comes once the deadline of the job (or of the status read) has passed,
# however the server spreads its replies, and the reading goes on.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=headless.bash
. "$here/headless.bash"
tmp="$(mktemp -d)"
servers=()
cleanup() {
  local pid
  for pid in "${servers[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${servers[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT
need_tools python3

# shellcheck source=slow_queue.bash
. "$here/slow_queue.bash"
start_server() {  # start_server MODE [DELAY]: sets `port`
  start_slow_queue "$tmp" "$@"
  servers+=("$slow_queue_pid")
}
run() {  # run PORT NAME [ENV...]: the reading, P, the screens; prints the exit code
  printf '%b' "key x\nkey a\nsnap $tmp/$2-before.png\nkey p\nsnap $tmp/$2-error.png\nkey y\nsnap $tmp/$2-after.png\nkey q\n" >"$tmp/script"
  local code=0
  headless_wrapper=(timeout 100)
  headless_program "$tmp/script" "$tmp/stderr" HOME="$tmp" CORVALET_PRINTER=cups:reading \
    CUPS_SERVER="127.0.0.1:$1" "${@:3}" || code=$?
  echo "$code"
}
checked() {  # checked NAME CODE TOOK-MS FROM-MS TO-MS
  [[ $2 != 124 ]] || fail "$1: the program was still waiting for the server after 100 s"
  [[ $2 == 0 ]] || fail "$1: ended with $2: $(cat "$tmp/stderr")"
  ! cmp -s "$tmp/$1-before.png" "$tmp/$1-error.png" || fail "$1: no printer error screen"
  cmp -s "$tmp/$1-before.png" "$tmp/$1-after.png" || fail "$1: the error message was not cleared"
  (($3 >= $4 && $3 < $5)) || fail "$1: the job was given up after $3 ms, not between $4 and $5"
}

# A byte every 0.2 s is never a stall; the job's deadline ends it. The stall
# time stays well above the gaps a busy machine puts between the bytes.
start_server dribble
start=$(now_ms)
code=$(run "$port" dribble CORVALET_PRINTER_JOB_MS=5000 CORVALET_PRINTER_STALL_MS=3000)
checked dribble "$code" $(($(now_ms) - start)) 5000 20000

# The default queue asked of a server that dribbles: a status read has the
# stall time as a whole, and the first one already ends on the error screen.
start=$(now_ms)
code=$(run "$port" default CORVALET_PRINTER=cups CORVALET_PRINTER_STALL_MS=1000)
checked default "$code" $(($(now_ms) - start)) 1000 15000

# Bytes closer together than the program's own wake-ups are as much a server
# that speaks; the silence between them never adds up to a stall.
start_server dribble 0.06
start=$(now_ms)
code=$(run "$port" quick-dribble CORVALET_PRINTER_JOB_MS=5000 CORVALET_PRINTER_STALL_MS=3000)
checked quick-dribble "$code" $(($(now_ms) - start)) 5000 20000

# Silence: the stall time ends it, long before the job's deadline.
start_server silent
start=$(now_ms)
code=$(run "$port" silent CORVALET_PRINTER_STALL_MS=1000)
checked silent "$code" $(($(now_ms) - start)) 1000 15000
echo "slow print server: passed"
