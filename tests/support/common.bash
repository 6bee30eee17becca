# SPDX-License-Identifier: GPL-2.0-or-later
# Shared by the shell tests: how a test fails, skips, checks what it needs and
# keeps time. Sourced, not run (its name keeps it out of the test list).
#
#   fail MESSAGE...        the test has failed: says why and ends it
#   failure MESSAGE...     says why and goes on, to find every check that fails
#   checks_passed          returns 1 if `failure` was called: the last line of such a test
#   skip MESSAGE...        this machine cannot run the test: says why and ends it, passed
#   need_tools TOOL...     fails unless every TOOL is on the search path
#   now_ms                 the time in milliseconds, to measure how long something took
#
# A table of rows, each passing or failing on its own (a row's failure does
# not stop the rows after it):
#
#   begin_row NAME [TEXT]  the row that follows, and what it is; `row` holds its name
#   fail_row MESSAGE...    says why the row failed
#   end_row                says "ok" for a row that passed; returns 1 for one that failed
#   rows_passed            says how many rows ran and failed; returns 1 if any failed

# Sourced once, however many helpers source it, so that no count starts over.
[[ -n ${common_bash_sourced-} ]] && return 0
common_bash_sourced=1

failures=0
fail() {
  echo "FAIL: $*"
  exit 1
}
failure() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
checks_passed() {
  ((failures == 0)) && return 0
  echo "$failures failed"
  return 1
}
skip() {
  echo "skipped: $*"
  exit 0
}

need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is needed for this test"
  done
}

# Bash's own clock, so that timing a step costs no process of its own; the
# digits are taken whatever the locale's decimal point.
now_ms() {
  local us=${EPOCHREALTIME//[!0-9]/}
  echo $((10#$us / 1000))
}

rows=0
rows_failed=0
row=
row_text=
row_ok=1
begin_row() {
  row=$1
  row_text=${2:-}
  row_ok=1
  rows=$((rows + 1))
}
fail_row() {
  echo "FAIL $row: $*"
  row_ok=0
}
end_row() {
  if ((row_ok)); then
    echo "ok   $row${row_text:+: $row_text}"
    return 0
  fi
  rows_failed=$((rows_failed + 1))
  return 1
}
rows_passed() {
  echo "$rows rows, $rows_failed failed"
  ((rows_failed == 0))
}
