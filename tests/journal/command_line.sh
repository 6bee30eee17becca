#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The journal command over readings the real program printed into the
# journal: show --raw gives the bytes the printer gets, add rebuilds them from
# the cards, print sends them through a printer channel, and the command's
# errors have their exit statuses.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=journal.bash
. "$here/journal.bash"
trap 'rm -rf "$tmp"' EXIT
need_tools python3

keys=(a b c d e f g h i j k)
for key in "${keys[@]}"; do
  rm -f "$tmp/paper.txt"
  print_reading "$key" "$tmp/paper.txt" "$tmp/err" || fail "printing spread $key: $(cat "$tmp/err")"
  print_reading "$key" journal "$tmp/err" || fail "keeping spread $key: $(cat "$tmp/err")"
  cp "$tmp/paper.txt" "$tmp/paper-$key.txt"
done
[[ $(journal_command list | wc -l) == "${#keys[@]}" ]] || fail "the list: $(journal_command list)"

# The program's printout, kept; then the same cards typed in from a deck.
for i in "${!keys[@]}"; do
  n=$((i + 1))
  journal_command show "$n" --raw >"$tmp/raw"
  cmp -s "$tmp/raw" "$tmp/paper-${keys[$i]}.txt" || fail "show $n --raw is not the printout"
  read -ra cards < <(journal_command show "$n" | sed -n 's/^Cards: //p')
  added=$(journal_command add --spread "${keys[$i]}" "${cards[@]}")
  [[ $added =~ ^kept\ as\ entry\ ([0-9]+)$ ]] || fail "add said: $added"
  journal_command show "${BASH_REMATCH[1]}" --raw >"$tmp/added"
  cmp -s "$tmp/added" "$tmp/paper-${keys[$i]}.txt" ||
    fail "add --spread ${keys[$i]} ${cards[*]} is not the program's printout"
done
journal_command show 12 | grep -q "laid out from a physical deck" || fail "a deck's entry does not say so"
journal_command list --spread b | grep -q " deck " || fail "the list does not tell a deck's entry"

# The terminal's text: the printout's lines without their carriage returns.
journal_command show 2 | tr -d '\r' | diff -q - <(journal_command show 2) >/dev/null ||
  fail "show leaves carriage returns"
journal_command show 2 | grep -qF "$(head -c 23 "$tmp/paper-b.txt")" || fail "show has no printout"

# Notes, search, stats, export.
journal_command note 3 about the move, "and" the new pomegranate tree
journal_command show 3 | grep -qx 'Note: about the move, and the new pomegranate tree' || fail "the note"
[[ $(journal_command search POMEGRANATE) == "$(journal_command list | grep '^    3 ')" ]] ||
  fail "search for a note's word: $(journal_command search POMEGRANATE)"
[[ $(journal_command search spread | wc -l) == 22 ]] || fail "search for a printout's word"
journal_command stats | grep -q '^card  name' || fail "stats: $(journal_command stats)"
journal_command export --json | python3 -c '
import json, sys
entries = json.load(sys.stdin)
assert len(entries) == 22, len(entries)
assert entries[2]["note"] == "about the move, and the new pomegranate tree"
assert entries[0]["printout"] == open(sys.argv[1], newline="").read()
assert entries[11]["source"] == "physical deck" and entries[11]["seed_s"] is None
' "$tmp/paper-a.txt" || fail "export --json"
[[ $(journal_command export | grep -c '^Entry ') == 22 ]] || fail "export as text"

# print N through the printer channel, byte for byte.
rm -f "$tmp/reprint.txt"
CORVALET_PRINTER="$tmp/reprint.txt" journal_command print 5
cmp -s "$tmp/reprint.txt" "$tmp/paper-e.txt" || fail "print 5 is not the printout"

# Deleted: gone from the list and from the file.
journal_command note 7 zanzibar
journal_command delete 7
! journal_command show 7 2>/dev/null || fail "entry 7 is still there"
! grep -q zanzibar "$journal"* || fail "the deleted note is still in the journal's files"

# Exit statuses: 2 a command line it cannot use, 3 no such entry.
status() {
  local code=0
  journal_command "$@" >/dev/null 2>"$tmp/said" || code=$?
  echo "$code"
}
while IFS='|' read -r expected args; do
  read -ra argv <<<"$args"
  got=$(status "${argv[@]}")
  [[ $got == "$expected" ]] || fail "corvalet-journal $args: exit $got, not $expected ($(cat "$tmp/said"))"
  if [[ $expected != 0 ]]; then
    [[ $(wc -l <"$tmp/said") == 1 ]] || fail "corvalet-journal $args: not one line on stderr"
  fi
done <<'TABLE'
0|--help
0|list --since 2020 --until 2999-12-31
2|frob
2|show
2|show 0
2|show 1x
2|show -1
2|show 99999999999999999999
2|list --since 2026-1
2|list --frob
2|list --card 45
2|add --spread Z 1
2|add --spread E 1 2
2|add --spread E 1 1 2
2|add --spread E 1 2 45
2|add --spread E 1 2 3x
2|add 1 2 3
2|search !!!
2|print 1x
3|show 999
3|note 999 text
3|delete 999
3|print 999
TABLE
CORVALET_PRINTER=journal journal_command print 1 2>/dev/null && fail "print through the journal itself"
journal_command --help | grep -qF "$journal" || fail "--help does not say where the journal is"

# A journal that is not there yet: empty lists, no entry, and nothing made.
gone="$tmp/none/journal.sqlite3"
[[ -z $(CORVALET_JOURNAL_FILE=$gone "$journal_bin" list) ]] || fail "a missing journal lists entries"
code=0
CORVALET_JOURNAL_FILE=$gone "$journal_bin" show 1 2>/dev/null || code=$?
[[ $code == 3 ]] || fail "show on a missing journal: exit $code"
[[ ! -e $tmp/none ]] || fail "reading a missing journal made it"
# A name is a file's name, whatever it looks like; a link to a journal is
# that journal.
mkdir "$tmp/names"
(cd "$tmp/names" && CORVALET_JOURNAL_FILE='file:odd.db?mode=memory' "$journal_bin" add --spread d 3 &&
  [[ -s 'file:odd.db?mode=memory' ]]) >/dev/null || fail "a name like a URI was not a file name"
ln -s "$journal" "$tmp/names/link.sqlite3"
[[ $(CORVALET_JOURNAL_FILE=$tmp/names/link.sqlite3 "$journal_bin" list | wc -l) == 21 ]] ||
  fail "a link to the journal"
echo "journal command: passed"
