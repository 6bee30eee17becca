# SPDX-License-Identifier: GPL-2.0-or-later
# Shared by the journal's end-to-end tests; sourced, not run. The real program
# headless (tests/print/headless.bash), the journal command beside it, and a
# journal in a folder of the test's own.
# shellcheck source=../print/headless.bash
source "$CORVALET_SOURCE/tests/print/headless.bash"
journal_bin="$CORVALET_BUILD/corvalet-journal"
tmp="$(mktemp -d)"
journal="$tmp/journal/journal.sqlite3"

# journal_command ARGS...: the journal command on the test's journal.
journal_command() {
  env CORVALET_JOURNAL_FILE="$journal" "$journal_bin" "$@"
}

# print_reading KEYS PRINTER STDERR [VAR=VALUE...]: the program deals the
# reading of spread key KEYS (e.g. b), prints it and quits; the exit status.
print_reading() {
  local keys=$1 printer=$2 err=$3
  shift 3
  printf 'key x\nkey %s\nkey p\nkey q\n' "$keys" >"$tmp/print.script"
  headless_program "$tmp/print.script" "$err" CORVALET_PRINTER="$printer" \
    CORVALET_JOURNAL_FILE="$journal" "$@"
}
