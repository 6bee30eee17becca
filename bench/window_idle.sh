#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# How much the program costs while it sits at the main menu in a window:
# CPU as a percentage of one core over 10 s, wake-ups of its main thread, and
# peak memory. Waiting for input should cost next to nothing (well under 1%);
# a loop that polls without sleeping would take a whole core.
#   bash bench/window_idle.sh [build-dir]
set -u

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export CORVALET_SOURCE=${CORVALET_SOURCE:-$(dirname "$here")}
CORVALET_BUILD=${1:-${CORVALET_BUILD:-$CORVALET_SOURCE/build}}
export CORVALET_BUILD=$(cd "$CORVALET_BUILD" && pwd)
measure_s=10
# shellcheck source=../tests/window/xvfb.bash
. "$CORVALET_SOURCE/tests/window/xvfb.bash"

[[ -x $build/corvalet ]] || fail "no program at $build/corvalet"
start_xvfb
program_env 0
start_window_run
pid=$program_pid

# Past the title screen and the notice page to the main menu.
sleep 5
type_key x
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the program ended early"

cpu_ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
wakeups() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$pid/task/$pid/status"; }

ticks0=$(cpu_ticks)
wake0=$(wakeups)
sleep "$measure_s"
ticks1=$(cpu_ticks)
wake1=$(wakeups)
hwm=$(awk '/^VmHWM/ {print $2, $3}' "/proc/$pid/status")

hz=$(getconf CLK_TCK)
awk -v t=$((ticks1 - ticks0)) -v hz="$hz" -v s="$measure_s" -v w=$((wake1 - wake0)) -v hwm="$hwm" \
  'BEGIN {
    printf "idle at the main menu for %d s: %.2f%% of one core, %.0f wake-ups/s\n", s, 100 * t / hz / s, w / s
    printf "peak memory (VmHWM): %s\n", hwm
  }'

xdotool key q
