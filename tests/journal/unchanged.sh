#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The journal changes nothing the user sees or gets on paper: the same
# reading, played with the journal off, beside the printer and in its place,
# gives the same screens and the same printout bytes; with the journal off
# nothing is written but the printout. A reading in mouse mode is kept as one.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=journal.bash
. "$here/journal.bash"
trap 'rm -rf "$tmp"' EXIT

# play NAME PRINTER [VAR=VALUE...]: the reading, with a snapshot of each screen.
play() {
  local name=$1 printer=$2 shot=0
  shift 2
  mkdir -p "$tmp/$name" "$tmp/home-$name"
  : >"$tmp/$name.script"
  for keys in x b c esc p p esc f p q; do
    printf 'key %s\nsnap %s/%02d.png\n' "$keys" "$tmp/$name" "$shot" >>"$tmp/$name.script"
    shot=$((shot + 1))
  done
  (cd "$tmp/home-$name" && HOME="$tmp/home-$name" headless_program "$tmp/$name.script" \
    "$tmp/$name.err" XDG_DATA_HOME= CORVALET_PRINTER="$printer" "$@") ||
    fail "$name: $(cat "$tmp/$name.err")"
}

play off "$tmp/paper-off.txt"
play beside "$tmp/paper-beside.txt" CORVALET_JOURNAL=1 CORVALET_JOURNAL_FILE="$journal"
play alone journal CORVALET_JOURNAL_FILE="$journal"
play off_by_setting "$tmp/paper-off0.txt" CORVALET_JOURNAL=0

for name in beside alone off_by_setting; do
  for shot in "$tmp"/off/*.png; do
    cmp -s "$shot" "$tmp/$name/$(basename "$shot")" ||
      fail "$name: screen $(basename "$shot") differs from the journal off"
  done
done
cmp -s "$tmp/paper-off.txt" "$tmp/paper-beside.txt" || fail "the printout beside the journal differs"
cmp -s "$tmp/paper-off.txt" "$tmp/paper-off0.txt" || fail "the printout with CORVALET_JOURNAL=0 differs"
# Three printouts each: two of the Celtic Cross, one Classic.
[[ $(journal_command list | wc -l) == 6 ]] || fail "the journal: $(journal_command list)"
cat <(journal_command show 1 --raw) <(journal_command show 2 --raw) <(journal_command show 3 --raw) |
  cmp -s - "$tmp/paper-off.txt" || fail "the journal's printouts are not the printer's"
for name in off off_by_setting; do
  [[ -z $(find "$tmp/home-$name" -mindepth 1 -print -quit) ]] ||
    fail "$name: the program wrote $(find "$tmp/home-$name" -mindepth 1)"
done
[[ ! -s $tmp/off.err && ! -s $tmp/beside.err && ! -s $tmp/alone.err ]] || fail "something on stderr"

# Mouse mode: the Celtic Cross's cell, then "P. Print".
printf 'key x\nclick 130 44\nclick 40 27\nkey q\n' >"$tmp/mouse.script"
headless_program "$tmp/mouse.script" "$tmp/mouse.err" CORVALET_MOUSE=1 CORVALET_PRINTER=journal \
  CORVALET_JOURNAL_FILE="$journal" || fail "mouse mode: $(cat "$tmp/mouse.err")"
journal_command show 7 | grep -q "^Entry 7, .*: Celtic Cross (B), mouse mode" ||
  fail "the mouse reading: $(journal_command show 7 | head -1)"
echo "unchanged with the journal: passed"
