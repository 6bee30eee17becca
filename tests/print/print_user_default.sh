#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The user's own default print queue (lpoptions -d, kept in ~/.cups) comes
# before the print server's, as it does for lp: with the server's default A
# and the user's default B, a reading printed through "cups", and through
# the unset setting on a machine without printer ports, arrives at B. Without
# a default of their own it arrives at A.
set -euo pipefail
tmp="$(mktemp -d)"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=headless.bash
. "$here/headless.bash"
# shellcheck source=scheduler.bash
. "$here/scheduler.bash"

add_queue A -m raw
add_queue B -m raw
lpadmin -h "$CUPS_SERVER" -d A 2>>"$root/lpadmin.err" || fail "lpadmin -d: $(cat "$root/lpadmin.err")"
home="$tmp/home"
mkdir -p "$home"

run() {  # run PRINTER: prints a reading, with the user's home; fails unless it ends with 0
  printf '%b' 'key x\nkey a\nkey p\nkey q\n' >"$tmp/script"
  headless_program "$tmp/script" "$tmp/stderr" HOME="$home" CORVALET_PRINTER="$1" ||
    fail "printing to '$1': $(cat "$tmp/stderr")"
}
jobs_in() { find "$root/$1" -name 'job-*' ! -name '*.part' | wc -l; }
arrives_at() {  # arrives_at QUEUE OTHER WHAT COMMAND...: one more job at QUEUE, none at OTHER
  local want other
  want=$(($(jobs_in "$1") + 1))
  other=$(jobs_in "$2")
  "${@:4}"
  for _ in $(seq 300); do
    (($(jobs_in "$1") == want)) && break
    sleep 0.1
  done
  (($(jobs_in "$1") == want)) || fail "$3: the printout never reached $1 (at $2: $(jobs_in "$2"))"
  (($(jobs_in "$2") == other)) || fail "$3: the printout went to $2"
}

arrives_at A B "no default of the user's own, cups" run cups

# Where lp keeps it: lpoptions writes ~/.cups/lpoptions for a user.
HOME="$home" lpoptions -h "$CUPS_SERVER" -d B >/dev/null 2>"$tmp/lpoptions.err" ||
  fail "lpoptions -d: $(cat "$tmp/lpoptions.err")"
grep -qx 'Default B' "$home/.cups/lpoptions" || fail "lpoptions kept the default elsewhere"
arrives_at B A "lp itself" env HOME="$home" lp -h "$CUPS_SERVER" -s "$CORVALET_SOURCE/README.md"
arrives_at B A "the user's default B, cups" run cups
if [[ -e /dev/lp0 ]] || compgen -G '/dev/usb/lp*' >/dev/null; then
  echo "skipped the unset setting: this machine has a printer port"
else
  arrives_at B A "the user's default B, unset" run ""
fi
echo "user default queue: passed"
