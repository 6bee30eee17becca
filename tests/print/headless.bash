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
