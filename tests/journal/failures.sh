#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# A journal that cannot be written: a full disk, a read-only file system, a
# journal another program holds past the wait, a file that is not a journal
# and a journal of a later version. With CORVALET_PRINTER=journal the printer
# error screen shows; beside a printer the printout prints and one line on
# stderr says why the journal did not keep it. No earlier entry is lost, and
# the foreign files are left exactly as they were.
# test cases: full_disk read_only locked foreign newer
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=journal.bash
. "$here/journal.bash"
disk="$tmp/journal"
mkdir -p "$disk"
cleanup() {
  umount "$disk" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
need_tools python3 sqlite3

shots="key x\nkey b\nsnap $tmp/before.png\nkey p\nsnap $tmp/error.png\nkey y\nsnap $tmp/after.png\nkey q\n"
# The journal in the printer's place: the printer error screen, then the
# reading as it was.
expect_error_screen() {
  printf '%b' "$shots" >"$tmp/shots"
  headless_program "$tmp/shots" "$tmp/err" CORVALET_PRINTER=journal \
    CORVALET_JOURNAL_FILE="$journal" || fail "the program with the journal as printer: $(cat "$tmp/err")"
  ! cmp -s "$tmp/before.png" "$tmp/error.png" || fail "$1: no printer error screen"
  cmp -s "$tmp/before.png" "$tmp/after.png" || fail "$1: the error message was not cleared"
}
# The journal beside a printer: the printout, and one line on stderr.
expect_printout_and_a_line() {
  rm -f "$tmp/paper.txt"
  print_reading b "$tmp/paper.txt" "$tmp/err" CORVALET_JOURNAL=1 ||
    fail "$1: the program beside a printer: $(cat "$tmp/err")"
  [[ -s $tmp/paper.txt ]] || fail "$1: nothing printed"
  [[ $(wc -l <"$tmp/err") == 1 ]] || fail "$1: not one line on stderr: $(cat "$tmp/err")"
  grep -q "^corvalet: the journal did not keep this printout: .*$2" "$tmp/err" ||
    fail "$1: stderr said: $(cat "$tmp/err")"
}
# Two entries kept before the trouble, and their printouts.
keep_two() {
  print_reading b journal "$tmp/err" || fail "keeping the first: $(cat "$tmp/err")"
  print_reading e journal "$tmp/err" || fail "keeping the second: $(cat "$tmp/err")"
  journal_command export >"$tmp/earlier.txt"
}
expect_earlier_entries() {
  journal_command export | cmp -s - "$tmp/earlier.txt" || fail "$1: the earlier entries changed"
}
mount_small_disk() {
  mount -t tmpfs -o "size=$1,mode=0755" corvalet-journal-disk "$disk" 2>"$tmp/mount.err" ||
    skip "cannot mount a small file system here: $(cat "$tmp/mount.err")"
}

case ${1:-} in
  full_disk)
    mount_small_disk 512k
    keep_two
    dd if=/dev/zero of="$disk/filler" bs=4096 2>/dev/null || true
    expect_error_screen "a full disk"
    expect_printout_and_a_line "a full disk" "full"
    rm "$disk/filler"
    expect_earlier_entries "a full disk"
    print_reading b journal "$tmp/err" || fail "keeping once there is room: $(cat "$tmp/err")"
    [[ $(journal_command list | wc -l) == 3 ]] || fail "no entry kept once there is room"
    ;;
  read_only)
    mount_small_disk 4m
    keep_two
    mount -o remount,ro "$disk" || skip "cannot make the file system read-only"
    expect_error_screen "a read-only file system"
    expect_printout_and_a_line "a read-only file system" ""
    expect_earlier_entries "a read-only file system"
    [[ $(journal_command list | wc -l) == 2 ]] || fail "the list on a read-only file system"
    code=0
    journal_command note 1 text 2>"$tmp/err" || code=$?
    [[ $code == 1 ]] || fail "note on a read-only file system: exit $code ($(cat "$tmp/err"))"
    ;;
  locked)
    keep_two
    # Another program holds the journal until the checks are done, longer
    # than the program waits.
    python3 - "$journal" "$tmp/held" "$tmp/release" <<'PY' &
import sqlite3, sys, time, pathlib
db = sqlite3.connect(sys.argv[1], isolation_level=None)
db.execute("BEGIN IMMEDIATE")
pathlib.Path(sys.argv[2]).touch()
for _ in range(600):
    if pathlib.Path(sys.argv[3]).exists():
        break
    time.sleep(0.05)
db.execute("COMMIT")
PY
    holder=$!
    while [[ ! -e $tmp/held ]]; do sleep 0.01; done
    # Both wait out the same time at once.
    code=0
    journal_command note 1 text 2>"$tmp/note.err" &
    note=$!
    expect_printout_and_a_line "a locked journal" "locked"
    wait "$note" || code=$?
    [[ $code == 1 ]] || fail "note on a locked journal: exit $code ($(cat "$tmp/note.err"))"
    touch "$tmp/release"
    wait "$holder"
    expect_earlier_entries "a locked journal"
    ;;
  foreign | newer)
    if [[ $1 == foreign ]]; then
      printf 'my shopping list\neggs\n' >"$journal"
    else
      sqlite3 "$journal" "PRAGMA application_id = 1129730636; PRAGMA user_version = 9;
        CREATE TABLE entry (number INTEGER PRIMARY KEY); INSERT INTO entry VALUES (1);"
    fi
    cp "$journal" "$tmp/original"
    expect_error_screen "$1"
    expect_printout_and_a_line "$1" "left as it is"
    code=0
    journal_command list >/dev/null 2>"$tmp/err" || code=$?
    [[ $code == 4 ]] || fail "list on a $1 file: exit $code ($(cat "$tmp/err"))"
    journal_command add --spread d 1 >/dev/null 2>&1 && fail "add into a $1 file"
    cmp -s "$journal" "$tmp/original" || fail "the $1 file was changed"
    [[ ! -e $journal-wal ]] || fail "a log was made beside the $1 file"
    ;;
  *) fail "which case? (${1:-none})" ;;
esac
echo "journal failure $1: passed"
