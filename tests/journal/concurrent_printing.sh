#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Four programs printing at once into one journal that none of them has made
# yet, each its own reading many times over, with the journal command reading
# meanwhile: every printout is kept whole, as its own entry, none lost.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=journal.bash
. "$here/journal.bash"
trap 'rm -rf "$tmp"' EXIT
need_tools python3

runs=4
printouts=25
run() {  # run N PRINTER COUNT: reading N printed COUNT times
  print_day_reading "$@" CORVALET_JOURNAL_FILE="$journal"
}

for ((n = 0; n < runs; n++)); do
  run "$n" "$tmp/alone-$n.txt" 1 || fail "run $n alone: $(cat "$tmp/stderr-$n")"
done
pids=()
for ((n = 0; n < runs; n++)); do
  run "$n" journal "$printouts" &
  pids+=($!)
done
# A reader beside the writers is never refused.
while [[ ! -s $journal ]]; do sleep 0.01; done
for ((i = 0; i < 20; i++)); do
  journal_command list >/dev/null || fail "list while the programs print"
done
for ((n = 0; n < runs; n++)); do
  wait "${pids[$n]}" || fail "run $n printing into the journal: $(cat "$tmp/stderr-$n")"
  [[ ! -s $tmp/stderr-$n ]] || fail "run $n said: $(cat "$tmp/stderr-$n")"
done

journal_command export --json | python3 -c '
import json, sys
entries = json.load(sys.stdin)
runs, printouts = int(sys.argv[1]), int(sys.argv[2])
alone = [open(p, newline="").read() for p in sys.argv[3:]]
assert len(entries) == runs * printouts, f"{len(entries)} entries, not {runs * printouts}"
numbers = [e["number"] for e in entries]
assert len(set(numbers)) == len(numbers), "two entries with one number"
counts = [0] * runs
for e in entries:
    n = (e["seed_s"] - 1000000) // 86400
    assert e["printout"] == alone[n], "entry %d is not the printout of run %d whole" % (e["number"], n)
    counts[n] += 1
assert counts == [printouts] * runs, counts
' "$runs" "$printouts" "$tmp"/alone-*.txt || fail "the journal does not hold every printout whole"
echo "four programs into one journal: passed"
