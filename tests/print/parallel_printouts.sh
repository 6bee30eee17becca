#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Several programs printing to one file at once, each its own reading many
# times over: every printout in the file is whole, none mixed into another,
# and none is lost.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=headless.bash
. "$here/headless.bash"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
need_tools python3

runs=4
printouts=150
# Each reading's printout, printed alone.
for ((n = 0; n < runs; n++)); do
  print_day_reading "$n" "$tmp/alone-$n.txt" 1 || fail "run $n alone: $(cat "$tmp/stderr-$n")"
done
pids=()
for ((n = 0; n < runs; n++)); do
  print_day_reading "$n" "$tmp/shared.txt" "$printouts" &
  pids+=($!)
done
for ((n = 0; n < runs; n++)); do
  wait "${pids[$n]}" || fail "run $n printing to the shared file: $(cat "$tmp/stderr-$n")"
done

python3 - "$tmp/shared.txt" "$printouts" "$tmp"/alone-*.txt <<'PY' || fail "the shared file is not made of whole printouts"
import sys
shared = open(sys.argv[1], "rb").read()
expected = int(sys.argv[2])
printouts = [open(p, "rb").read() for p in sys.argv[3:]]
assert len(set(printouts)) == len(printouts), "two runs dealt the same reading"
counts = [0] * len(printouts)
at = 0
while at < len(shared):
    for i, p in enumerate(printouts):
        if shared.startswith(p, at):
            counts[i] += 1
            at += len(p)
            break
    else:
        print(f"at byte {at} no whole printout starts: {shared[at:at + 60]!r}")
        sys.exit(1)
if counts != [expected] * len(printouts):
    print(f"printouts per run: {counts}, not {expected} each")
    sys.exit(1)
PY
echo "parallel printouts: $runs runs x $printouts printouts, every one whole"
