#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The committed .mid files are what the tune sources compile to.
set -u
# shellcheck source=../support/common.bash
source "$CORVALET_SOURCE/tests/support/common.bash"
command -v python3 >/dev/null || skip "python3 not found; cannot check the tunes"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
python3 "$CORVALET_SOURCE/tools/tunes/make_tunes.py" --out "$out" >/dev/null || fail "make_tunes.py failed"
for source in "$CORVALET_SOURCE"/data/tunes/*.txt; do
  name=$(basename "$source" .txt).mid
  cmp -s "$out/$name" "$CORVALET_SOURCE/data/tunes/$name" ||
    failure "data/tunes/$name is out of date; run python3 tools/tunes/make_tunes.py"
done
shopt -s nullglob
tunes=("$CORVALET_SOURCE"/data/tunes/tune*.mid)
((${#tunes[@]} == 13)) || failure "${#tunes[@]} tunes, expected 13"
checks_passed
