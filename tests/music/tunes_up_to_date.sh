#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The committed .mid files are what the tune sources compile to.
set -u
if ! command -v python3 >/dev/null; then
  echo "python3 not found; cannot check the tunes (skipped)"
  exit 0
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
python3 "$CORVALET_SOURCE/tools/tunes/make_tunes.py" --out "$out" >/dev/null || exit 1
status=0
for source in "$CORVALET_SOURCE"/data/tunes/*.txt; do
  name=$(basename "$source" .txt).mid
  if ! cmp -s "$out/$name" "$CORVALET_SOURCE/data/tunes/$name"; then
    echo "FAIL: data/tunes/$name is out of date; run python3 tools/tunes/make_tunes.py"
    status=1
  fi
done
count=$(ls "$CORVALET_SOURCE"/data/tunes/tune*.mid | wc -l)
[[ $count -eq 13 ]] || { echo "FAIL: $count tunes, expected 13"; status=1; }
exit $status
