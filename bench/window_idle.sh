#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# What the program costs in a window, with the renderer settings it now starts
# with and with those SDL picked by itself before (an OpenGL renderer, which
# on a machine without a GPU is a software GL driver), side by side:
#   - sitting at the main menu on a 1280x1024 screen: CPU as a percentage of
#     one core over 10 s, wake-ups of the main thread, and peak memory;
#   - one spread start (the shuffle animation and the layout) on a 3840x2160
#     screen, where the window opens at 4x (2560x1920): CPU time.
# Waiting for input should cost next to nothing (well under 1%); the new
# settings should stay under 32 MiB.
#   bash bench/window_idle.sh [build-dir]
set -u

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export CORVALET_SOURCE=${CORVALET_SOURCE:-$(dirname "$here")}
CORVALET_BUILD=${1:-${CORVALET_BUILD:-$CORVALET_SOURCE/build}}
CORVALET_BUILD=$(cd "$CORVALET_BUILD" && pwd)
export CORVALET_BUILD
measure_s=10
# shellcheck source=../tests/window/xvfb.bash
. "$CORVALET_SOURCE/tests/window/xvfb.bash"

[[ -x $build/corvalet ]] || fail "no program at $build/corvalet"
need_tools xdotool

# The environment that brings back what SDL chose before the program set its
# own defaults; the program's own settings need nothing.
old_settings=(SDL_RENDER_DRIVER=opengl SDL_FRAMEBUFFER_ACCELERATION=1)
new_settings=()

# CPU time in ns of all the program's threads (a GL driver runs threads of its own).
cpu_ns() { cat /proc/"$program_pid"/task/*/schedstat 2>/dev/null | awk '{ns += $1} END {printf "%.0f\n", ns}'; }
wakeups() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$program_pid/task/$program_pid/status"; }
peak_kib() { awk '/^VmHWM/ {print $2}' "/proc/$program_pid/status"; }

# Starts the program with the settings given (keyboard mode) and brings it
# past the title screen and the notice page to the main menu.
to_main_menu() {
  program_env 0
  common_env+=("$@")
  start_window_run
  sleep 5
  type_key x
  sleep 1
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended early: $(cat "$work/program.err")"
}

leave() {
  xdotool key q
  wait_for_exit "$program_pid" >/dev/null
}

# Prints "CPU% wake-ups/s peak-KiB" for an idle stretch at the main menu.
idle_row() {
  local ns0 wake0 ns1 wake1
  to_main_menu "$@"
  ns0=$(cpu_ns) wake0=$(wakeups)
  sleep "$measure_s"
  ns1=$(cpu_ns) wake1=$(wakeups)
  awk -v t=$((ns1 - ns0)) -v s="$measure_s" -v w=$((wake1 - wake0)) -v kib="$(peak_kib)" \
    'BEGIN { printf "%.3f %.0f %d\n", 100 * t / 1e9 / s, w / s, kib }'
  leave
}

# Prints the CPU milliseconds of one spread start.
spread_start_ms() {
  local ns0 ns1
  to_main_menu "$@"
  ns0=$(cpu_ns)
  xdotool key b
  sleep 6
  ns1=$(cpu_ns)
  echo $(((ns1 - ns0) / 1000000))
  xdotool key Escape
  sleep 1
  leave
}

# One run after the other, each ended before the next starts.
start_xvfb 1280x1024
idle_row "${old_settings[@]}" >"$work/old_idle" || exit 1
idle_row "${new_settings[@]}" >"$work/new_idle" || exit 1
read -r old_cpu old_wake old_kib <"$work/old_idle"
read -r new_cpu new_wake new_kib <"$work/new_idle"
start_xvfb 3840x2160
spread_start_ms "${old_settings[@]}" >"$work/old_spread" || exit 1
spread_start_ms "${new_settings[@]}" >"$work/new_spread" || exit 1
old_spread_ms=$(cat "$work/old_spread")
new_spread_ms=$(cat "$work/new_spread")

awk -v oc="$old_cpu" -v ow="$old_wake" -v ok="$old_kib" -v os="$old_spread_ms" \
  -v nc="$new_cpu" -v nw="$new_wake" -v nk="$new_kib" -v ns="$new_spread_ms" -v s="$measure_s" \
  'function ratio(a, b) { return b > 0 ? sprintf("%.2f", a / b) : "-" }
  BEGIN {
    printf "%-44s %14s %14s %8s\n", "", "old (OpenGL)", "new (default)", "new/old"
    printf "%-44s %13.3f%% %13.3f%% %8s\n", "idle at the main menu, " s " s, 1280x1024: CPU", oc, nc, ratio(nc, oc)
    printf "%-44s %14d %14d %8s\n", "  wake-ups/s", ow, nw, ratio(nw, ow)
    printf "%-44s %10.1f MiB %10.1f MiB %8s\n", "  peak memory (VmHWM)", ok / 1024, nk / 1024, ratio(nk, ok)
    printf "%-44s %11d ms %11d ms %8s\n", "spread start, 4x window on 3840x2160: CPU", os, ns, ratio(ns, os)
    printf "new default under 32 MiB: %s; idle under 1%% of a core: %s\n",
      (nk < 32 * 1024 ? "yes" : "NO"), (nc < 1 ? "yes" : "NO")
  }'
