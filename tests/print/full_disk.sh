#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The real program printing to a file on a disk that fills up in the middle
# of a printout (a small memory file system): the printer error screen, the
# file cut back to the printouts before, and once there is room again the
# next printout follows them directly.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=headless.bash
. "$here/headless.bash"
tmp="$(mktemp -d)"
disk="$tmp/disk"
mkdir "$disk"
cleanup() {
  umount "$disk" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

mount -t tmpfs -o size=16k,mode=0755 corvalet-full-disk "$disk" 2>"$tmp/mount.err" ||
  skip "cannot mount a small file system here: $(cat "$tmp/mount.err")"

run() {  # run PRINTER SCRIPT-TEXT: prints the exit code
  printf '%b' "$2" >"$tmp/script"
  local code=0
  headless_program "$tmp/script" "$tmp/stderr" CORVALET_PRINTER="$1" || code=$?
  echo "$code"
}

paper="$disk/paper.txt"
reading='key x\nkey b\nkey p\nkey q\n'
[[ "$(run "$paper" "$reading")" == 0 ]] || fail "the first printout: $(cat "$tmp/stderr")"
cp "$paper" "$tmp/one.txt"
size=$(stat -c %s "$paper")
# The printout takes most of two pages; fill every page left, so that the
# next one gets as far as the end of the file's last page and no further.
dd if=/dev/zero of="$disk/filler" bs=4096 2>/dev/null || true
free=$(($(stat -f -c '%a*%S' "$disk")))
((free == 0)) || fail "the disk still has $free bytes free"

shots="key x\nkey b\nsnap $tmp/before.png\nkey p\nsnap $tmp/error.png\nkey y\nsnap $tmp/after.png\nkey q\n"
[[ "$(run "$paper" "$shots")" == 0 ]] || fail "printing to the full disk: $(cat "$tmp/stderr")"
! cmp -s "$tmp/before.png" "$tmp/error.png" || fail "a full disk showed no error screen"
cmp -s "$tmp/before.png" "$tmp/after.png" || fail "the error message was not cleared"
[[ $(stat -c %s "$paper") == "$size" ]] ||
  fail "the file kept $(($(stat -c %s "$paper") - size)) bytes of the torn printout"
cmp -s "$paper" "$tmp/one.txt" || fail "the earlier printout changed"

rm "$disk/filler"
[[ "$(run "$paper" "$reading")" == 0 ]] || fail "printing once there is room: $(cat "$tmp/stderr")"
cmp -s "$paper" <(cat "$tmp/one.txt" "$tmp/one.txt") ||
  fail "the printout after the full disk does not follow the earlier one directly"
echo "full disk: passed"
