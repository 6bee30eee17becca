#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# A printer that takes one byte at every write and never refuses one (here a
# named pipe whose every write the preloaded one_byte_writes.c cuts to a
# byte): it never stalls, but a printout that takes longer than the job time
# ends on the printer error screen at that time, and the reading goes on. A
# printout that fits in the job time arrives whole.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=headless.bash
. "$here/headless.bash"
tmp="$(mktemp -d)"
reader=
cleanup() {
  [[ -z $reader ]] || kill "$reader" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
need_tools cc

cc -shared -fPIC -o "$tmp/one_byte_writes.so" "$here/one_byte_writes.c" 2>"$tmp/cc.log" ||
  fail "cannot build the preloaded writes: $(head -c 300 "$tmp/cc.log")"
fifo=$tmp/printer
mkfifo "$fifo"

# The Celtic Cross printout, to a file, for its bytes and the reference frames.
shots() {  # the reading, the print request, the error cleared
  printf '%s' "key x\nkey b\nsnap $tmp/$1-before.png\nkey p\nsnap $tmp/$1-error.png\nkey y\nsnap $tmp/$1-after.png\nkey q\n"
}
printf '%b' "$(shots full)" >"$tmp/script"
headless_program "$tmp/script" "$tmp/stderr" CORVALET_PRINTER=/dev/full ||
  fail "the /dev/full reference run failed: $(cat "$tmp/stderr")"
printf '%b' 'key x\nkey b\nkey p\nkey q\n' >"$tmp/script"
headless_program "$tmp/script" "$tmp/stderr" CORVALET_PRINTER="$tmp/paper.txt" ||
  fail "the reference printout failed: $(cat "$tmp/stderr")"
size=$(stat -c %s "$tmp/paper.txt")

run_one_byte() {  # run_one_byte JOB-MS SCRIPT-FILE: sets `took_ms` and `code`
  cat "$fifo" >"$tmp/received" &
  reader=$!
  # Held open for writing while the program runs, so that the reader is
  # there before the program reads the printer's status, and sees the end
  # only after the program has let go.
  exec 5>"$fifo"
  local start
  start=$(now_ms)
  code=0
  # The sanitizer's runtime would otherwise insist on coming first.
  headless_wrapper=(timeout 60)
  headless_program "$2" "$tmp/stderr" CORVALET_PRINTER="$fifo" ONE_BYTE_PRINTER="$fifo" \
    LD_PRELOAD="$tmp/one_byte_writes.so" PRELOAD_MARK="$tmp/cut" CORVALET_PRINTER_JOB_MS="$1" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" || code=$?
  took_ms=$(($(now_ms) - start))
  exec 5>&-
  wait "$reader" || true
  reader=
}

# The printout takes a millisecond a byte, several seconds in all: the job
# time of one second ends it.
printf '%b' "$(shots slow)" >"$tmp/script"
run_one_byte 1000 "$tmp/script"
[[ -e $tmp/cut ]] || skip "the program's writes do not reach a preloaded library (a sanitizer linked in intercepts them)"
[[ $code != 124 ]] || fail "the program still printed after 60 s"
[[ $code == 0 ]] || fail "the run ended with $code: $(cat "$tmp/stderr")"
received=$(stat -c %s "$tmp/received")
((received < size)) || fail "the whole printout ($size bytes) went through against a 1 s job time"
((took_ms >= 1000 && took_ms < 1000 + size / 2)) ||
  fail "the job was given up after $took_ms ms, not at its time (1000 ms; $size bytes took $received)"
cmp -s "$tmp/slow-error.png" "$tmp/full-error.png" || fail "the job's time ran out and no printer error showed"
cmp -s "$tmp/slow-before.png" "$tmp/slow-after.png" || fail "the error message was not cleared"

# With time enough the same printer gets every byte.
run_one_byte 60000 "$tmp/script"
[[ $code == 0 ]] || fail "the patient run ended with $code: $(cat "$tmp/stderr")"
cmp -s "$tmp/paper.txt" "$tmp/received" || fail "the patient printer did not get the whole printout"
echo "one byte a write: passed"
