#!/usr/bin/env bash
# How much the program costs while it sits at the main menu in a window:
# CPU as a percentage of one core over 10 s, wake-ups of its main thread, and
# peak memory. Waiting for input should cost next to nothing (well under 1%);
# a loop that polls without sleeping would take a whole core.
#   bash bench/window_idle.sh [build-dir]
set -u

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source=${CORVALET_SOURCE:-$(dirname "$here")}
build=${1:-${CORVALET_BUILD:-$source/build}}
measure_s=10
work=$(mktemp -d)
started=()

cleanup() {
  local pid
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${started[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

[[ -x $build/corvalet ]] || { echo "no program at $build/corvalet" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; exit 1; }

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
started+=($!)
for _ in $(seq 50); do
  [[ -s $work/display ]] && break
  sleep 0.1
done
[[ -s $work/display ]] || { echo "Xvfb could not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")

(cd "$source/data/pictures" && exec env -i "PATH=/usr/bin:/bin" "HOME=$work" "DISPLAY=$DISPLAY" \
  CORVALET_VIDEO=window CORVALET_MOUSE=0 "$build/corvalet") 2>"$work/program.err" &
pid=$!
started+=("$pid")
window=$(timeout 10 xdotool search --sync --name '^Corvalet$' | head -n1)
[[ -n $window ]] || { echo "no window appeared: $(cat "$work/program.err")" >&2; exit 1; }

# Past the title screen and the notice page to the main menu.
sleep 5
xdotool mousemove --window "$window" 100 100 key x
sleep 1
kill -0 "$pid" 2>/dev/null || { echo "the program ended early" >&2; exit 1; }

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
