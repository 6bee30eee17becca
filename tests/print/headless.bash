# SPDX-License-Identifier: GPL-2.0-or-later
# Shared by the printing end-to-end tests; sourced, not run (its name keeps it
# out of the test list). The real program, headless, in its picture folder, on
# a fixed clock, with no music program on the path.
# shellcheck source=../support/common.bash
source "$CORVALET_SOURCE/tests/support/common.bash"
bin="$CORVALET_BUILD/corvalet"
pictures="$CORVALET_SOURCE/data/pictures"
# Put before the program, e.g. (timeout 100) for a server that may never answer.
headless_wrapper=()

# headless_exec SCRIPT-FILE STDERR-FILE [VAR=VALUE...]: becomes the program, so
# that `headless_exec ... &` leaves the program itself in $!, for signals.
# Later settings win over the defaults. SIGINT is at its default, as for a
# program started from a terminal (the background jobs of a script start with
# it ignored).
headless_exec() {
  local script=$1 err=$2
  shift 2
  cd "$pictures" && exec "${headless_wrapper[@]}" env --default-signal=INT -u COMSPEC \
    PATH=/usr/bin:/bin CORVALET_VIDEO=headless CORVALET_SCRIPT="$script" CORVALET_MOUSE=0 \
    CORVALET_CLOCK=1000000 "$@" "$bin" 2>"$err"
}

# headless_program SCRIPT-FILE STDERR-FILE [VAR=VALUE...]: runs the program to
# its end and returns its exit status.
headless_program() {
  (headless_exec "$@")
}

# print_day_reading N PRINTER COUNT [VAR=VALUE...]: the Star reading of day N
# (a clock of its own, so each N deals another) printed COUNT times to
# PRINTER, then Q; its script and stderr are $tmp/script-N-COUNT and
# $tmp/stderr-N. The exit status.
print_day_reading() {
  local n=$1 printer=$2 count=$3 script="${tmp:?}/script-$1-$3" i
  shift 3
  {
    printf 'key x\nkey b\n'
    for ((i = 0; i < count; i++)); do printf 'key p\n'; done
    printf 'key q\n'
  } >"$script"
  headless_program "$script" "$tmp/stderr-$n" CORVALET_CLOCK=$((1000000 + 86400 * n)) \
    CORVALET_PRINTER="$printer" "$@"
}
