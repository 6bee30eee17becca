#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The real program printing through a print server of its own: a throwaway
# scheduler on 127.0.0.1, a queue whose device keeps each job in a file, a
# reading printed through "cups:capture" and through the default queue
# arriving byte for byte as the program prints it to a file, and a disabled
# queue ending on the printer error screen.
set -euo pipefail
tmp="$(mktemp -d)"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=headless.bash
. "$here/headless.bash"
# shellcheck source=scheduler.bash
. "$here/scheduler.bash"

add_queue capture -m raw
lpadmin -h "$CUPS_SERVER" -d capture 2>>"$root/lpadmin.err" || fail "lpadmin -d: $(cat "$root/lpadmin.err")"

run() {  # run PRINTER SCRIPT-TEXT; prints the exit code
  printf '%b' "$2" > "$tmp/script"
  local code=0
  headless_program "$tmp/script" "$tmp/stderr" HOME="$tmp" CORVALET_PRINTER="$1" || code=$?
  echo "$code"
}

reading='key x\nkey a\nkey p\nkey q\n'
[[ "$(run "$tmp/paper.txt" "$reading")" == 0 ]] || fail "printing to a file: $(cat "$tmp/stderr")"

[[ "$(run cups:capture "$reading")" == 0 ]] || fail "printing to cups:capture: $(cat "$tmp/stderr")"
wait_for_job capture 1
cmp "$tmp/paper.txt" "$root/capture/job-1" || fail "the job's bytes changed on the way"

[[ "$(run cups "$reading")" == 0 ]] || fail "printing to the default queue: $(cat "$tmp/stderr")"
wait_for_job capture 2
cmp "$tmp/paper.txt" "$root/capture/job-2" || fail "the default queue changed the bytes"

# A disabled queue: the error screen, and nothing is sent.
cupsdisable -h "$CUPS_SERVER" capture
shots="key x\nkey a\nsnap $tmp/before.png\nkey p\nsnap $tmp/error.png\nkey y\nsnap $tmp/after.png\nkey q\n"
[[ "$(run cups:capture "$shots")" == 0 ]] || fail "disabled queue: $(cat "$tmp/stderr")"
! cmp -s "$tmp/before.png" "$tmp/error.png" || fail "a disabled queue showed no error screen"
cmp -s "$tmp/before.png" "$tmp/after.png" || fail "the error message was not cleared"
[[ -z "$(lpstat -h "$CUPS_SERVER" -o capture 2>/dev/null)" ]] || fail "a job was queued on the disabled queue"
echo "print server: passed"
