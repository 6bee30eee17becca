#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# A print server that never stops talking: a byte every 20 ms, so it never
# stalls, in the headers of its reply, in "100 Continue" after "100
# Continue", in a chunked reply that never ends, or in a valid reply dripped
# slower than the deadline; one that sends attributes without end as fast as
# it can; and a lookup of the server's name that is slow. Whatever it does,
# the job (or the status read, or the question for the default queue) ends
# at its deadline, counted from its start, on the printer error screen, the
# reading goes on, one line on stderr says why, and the flood leaves the
# program's memory about where a printout leaves it.
#
#   dripping_queue.sh CASE
#
# test cases: headers continue chunked reply status default flood lookup
set -euo pipefail
part=${1:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=headless.bash
. "$here/headless.bash"
# shellcheck source=slow_queue.bash
. "$here/slow_queue.bash"
tmp="$(mktemp -d)"
server=
cleanup() {
  if [[ -n $server ]]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT
need_tools python3

#      case     server mode and scope  setting       job, stall ms  deadline ms
cases="headers  headers  jobs          cups:reading  1500 1000      1500
       continue continue jobs          cups:reading  1500 1000      1500
       chunked  chunked  jobs          cups:reading  1500 1000      1500
       reply    dribble  jobs          cups:reading  1500 1000      1500
       status   headers  all           cups:reading  60000 1500     1500
       default  headers  jobs          cups          60000 1500     1500
       flood    flood    all           cups:reading  60000 10000    0
       lookup   silent   jobs          cups:reading  60000 1500     1500"
line=$(grep -E "^ *$part " <<<"$cases") || fail "usage: dripping_queue.sh CASE, one of: $(awk '{print $1}' <<<"$cases" | xargs)"
read -r _ mode scope setting job_ms stall_ms deadline_ms <<<"$line"

shots() {  # the reading, the print request, the error cleared
  printf '%s' "key x\nkey a\nsnap $tmp/$1-before.png\nkey p\nsnap $tmp/$1-error.png\nkey y\nsnap $tmp/$1-after.png\nkey q\n"
}
run() {  # run NAME [ENV...]: the reading, P, the screens; sets `code`, `took_ms`, `rss_kib`
  printf '%b' "$(shots "$1")" >"$tmp/script"
  local start
  start=$(now_ms)
  code=0
  headless_wrapper=(python3 "$here/max_rss.py" "$tmp/rss" timeout 30)
  headless_program "$tmp/script" "$tmp/$1.err" HOME="$tmp" "${@:2}" || code=$?
  took_ms=$(($(now_ms) - start))
  rss_kib=$(cat "$tmp/rss" 2>/dev/null || echo 0)
}

# The reference: a printer that fails at once.
run full CORVALET_PRINTER=/dev/full
[[ $code == 0 ]] || fail "the /dev/full reference run ended with $code: $(cat "$tmp/full.err")"
reference_rss_kib=$rss_kib

start_slow_queue "$tmp" "$mode" 0.02 "$scope"
server=$slow_queue_pid

address=127.0.0.1
extra=()
if [[ $part == lookup ]]; then
  # A name whose lookup takes 10 s, much longer than the deadline.
  need_tools cc
  cc -shared -fPIC -o "$tmp/slow_lookup.so" "$here/slow_lookup.c" 2>"$tmp/cc.log" ||
    fail "cannot build the slow lookup: $(head -c 300 "$tmp/cc.log")"
  address=slow-printserver.invalid
  extra=(LD_PRELOAD="$tmp/slow_lookup.so" PRELOAD_MARK="$tmp/looked-up" SLOW_LOOKUP_NAME="$address" SLOW_LOOKUP_MS=10000
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0")
fi
run "$part" CORVALET_PRINTER="$setting" CUPS_SERVER="$address:$port" \
  CORVALET_PRINTER_JOB_MS="$job_ms" CORVALET_PRINTER_STALL_MS="$stall_ms" "${extra[@]}"

[[ $part != lookup || -e $tmp/looked-up ]] ||
  skip "the program's name lookups do not reach a preloaded library (a sanitizer linked in intercepts them)"
[[ $code != 124 ]] || fail "$part: the program still waited for the server after 30 s"
[[ $code == 0 ]] || fail "$part: ended with $code: $(cat "$tmp/$part.err")"
cmp -s "$tmp/$part-error.png" "$tmp/full-error.png" || fail "$part: no printer error screen"
cmp -s "$tmp/$part-before.png" "$tmp/$part-after.png" || fail "$part: the error message was not cleared"
# The whole run, start-up included, within a few seconds of the deadline.
((took_ms >= deadline_ms && took_ms < deadline_ms + 5000)) ||
  fail "$part: the run took $took_ms ms, against a deadline of $deadline_ms ms"
said=$(grep -c "^corvalet: printer $setting: " "$tmp/$part.err" || true)
[[ $said == 1 ]] || fail "$part: $said lines said why, not one: $(cat "$tmp/$part.err")"
if [[ $part == flood ]]; then
  ((rss_kib < 2 * reference_rss_kib)) ||
    fail "flood: the program grew to $rss_kib KiB, against $reference_rss_kib KiB printing to /dev/full"
fi
echo "$part: ended after $took_ms ms, at most $rss_kib KiB resident ($reference_rss_kib KiB printing to" \
  "/dev/full): $(grep "^corvalet: printer" "$tmp/$part.err")"
