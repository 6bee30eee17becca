#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The real program, headless, printing a Star reading: to a file (two
# sessions append two identical printouts), to a path that cannot be opened
# and to /dev/full (both end on the printer error screen, which a key clears
# and after which the reading goes on).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=headless.bash
. "$here/headless.bash"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

run() {  # run PRINTER SCRIPT-TEXT; prints the exit code
  printf '%b' "$2" > "$tmp/script"
  local code=0
  headless_program "$tmp/script" "$tmp/stderr" CORVALET_PRINTER="$1" || code=$?
  echo "$code"
}

# Print to file.
paper="$tmp/paper.txt"
[[ "$(run "$paper" 'key x\nkey a\nkey p\nkey q\n')" == 0 ]] || fail "printing to a file: $(cat "$tmp/stderr")"
head -c 20 "$paper" | cmp -s - <(printf 'THE STAR SPREAD \n\n\n\r') || fail "title line: $(head -c 40 "$paper" | od -c)"
closing='\n\n\rNot for Commercial use - For Entertainment Only \n\n\r'
tail -c 54 "$paper" | cmp -s - <(printf '%b' "$closing") || fail "closing line: $(tail -c 60 "$paper" | od -c)"
! grep -q $'\f' "$paper" || fail "a form feed was written"
size=$(stat -c %s "$paper")
[[ "$(run "$paper" 'key x\nkey a\nkey p\nkey q\n')" == 0 ]] || fail "second session"
[[ $(stat -c %s "$paper") == $((2 * size)) ]] || fail "the second printout was not appended"
cmp -s <(head -c "$size" "$paper") <(tail -c "$size" "$paper") || fail "the two printouts differ"

# The error screen: the message over the reading screen, then the same
# reading screen again, and the position menu still answers.
error_run() {  # error_run PRINTER NAME
  run "$1" "key x\nkey a\nsnap $tmp/$2-before.png\nkey p\nsnap $tmp/$2-error.png\nkey y\nsnap $tmp/$2-after.png\nkey a\nkey y\nkey q\n"
}
[[ "$(error_run "$tmp/no-such-folder/paper.txt" path)" == 0 ]] || fail "unwritable path: $(cat "$tmp/stderr")"
[[ ! -e "$tmp/no-such-folder" ]] || fail "the printer created a folder"
cmp -s "$tmp/path-before.png" "$tmp/path-after.png" || fail "the message was not cleared"
! cmp -s "$tmp/path-before.png" "$tmp/path-error.png" || fail "no error message was shown"
# Everything the message changed lies in the rectangle the key clears.
for shot in before error; do
  convert "$tmp/path-$shot.png" -fill black -draw 'rectangle 5,400 227,428' "$tmp/path-$shot-outside.png"
done
[[ "$(compare -metric AE "$tmp/path-before-outside.png" "$tmp/path-error-outside.png" null: 2>&1)" == 0 ]] ||
  fail "the message reached outside its rectangle"

[[ "$(error_run /dev/full full)" == 0 ]] || fail "/dev/full: $(cat "$tmp/stderr")"
cmp -s "$tmp/full-error.png" "$tmp/path-error.png" || fail "/dev/full did not end on the error screen"
cmp -s "$tmp/full-before.png" "$tmp/full-after.png" || fail "/dev/full: the message was not cleared"
echo "print to file: passed"
