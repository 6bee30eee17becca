#!/usr/bin/env bash
# The program in a real window on a virtual X server: it shows exactly the
# frames the headless run draws (scaled by a whole number, letterboxed after a
# resize), Q at the main menu ends it with status 0, and so does the window's
# close button.
set -u

build=${CORVALET_BUILD:?CORVALET_BUILD is not set}
source=${CORVALET_SOURCE:?CORVALET_SOURCE is not set}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
started=()

cleanup() {
  local pid
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${started[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
skip() {
  echo "skipped: $*"
  exit 0
}

command -v Xvfb >/dev/null || skip "Xvfb is not installed"
for tool in xdotool import convert compare; do
  command -v "$tool" >/dev/null || fail "$tool is needed for this test"
done

# Xvfb picks a free display itself and reports its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
started+=($!)
for _ in $(seq 50); do
  [[ -s $work/display ]] && break
  sleep 0.1
done
[[ -s $work/display ]] || skip "Xvfb could not start: $(head -c 300 "$work/xvfb.log")"
export DISPLAY=:$(head -n1 "$work/display")

# Both runs see the same fixed clock and no music player on the path.
common_env=(env -i "PATH=/usr/bin:/bin" "HOME=$work" "DISPLAY=$DISPLAY"
  CORVALET_MOUSE=0 CORVALET_CLOCK=1767225600)
pictures=$source/data/pictures

# The reference frames, from a headless run over the same screens.
cat >"$work/script" <<SCRIPT
snap $work/notice.png
key x
snap $work/main.png
key q
SCRIPT
(cd "$pictures" && "${common_env[@]}" CORVALET_VIDEO=headless CORVALET_SCRIPT="$work/script" \
  "$build/corvalet") || fail "the headless run for the reference frames failed"
[[ -f $work/main.png && -f $work/notice.png ]] || fail "the headless run wrote no snapshots"

program_pid=
window=
start_window_run() {
  (cd "$pictures" && exec "${common_env[@]}" CORVALET_VIDEO=window "$build/corvalet") \
    >"$work/program.out" 2>"$work/program.err" &
  program_pid=$!
  started+=("$program_pid")
  window=$(timeout 10 xdotool search --sync --name '^Corvalet$' | head -n1)
  [[ -n $window ]] || fail "no window titled Corvalet appeared: $(cat "$work/program.err")"
}

# Differing pixels between the window's content and the reference frame as it
# should show there: scaled by the largest whole number that fits, centred on
# black. Fails when the window is not width x height.
differing_pixels() {
  local reference=$1 want_size=$2 shot=$work/shot.png size w h scale
  import -window "$window" "$shot" 2>/dev/null || return 1
  size=$(identify -format '%wx%h' "$shot")
  if [[ $size != "$want_size" ]]; then
    echo "the window is $size, not $want_size"
    return 1
  fi
  w=${size%x*} h=${size#*x}
  scale=$((w / 640 < h / 480 ? w / 640 : h / 480))
  ((scale >= 1)) || return 1
  convert -size "$size" xc:black \( "$reference" -sample "$((scale * 100))%" \) \
    -geometry "+$(((w - 640 * scale) / 2))+$(((h - 480 * scale) / 2))" -composite \
    "$work/expected.png"
  echo "$(compare -metric AE "$shot" "$work/expected.png" null: 2>&1 >/dev/null) pixels differ"
}

# Waits until the window has the size (1280x960 unless given) and shows the
# reference frame; prints the last count of differing pixels when it never does.
wait_for_frame() {
  local reference=$1 size=${2:-1280x960} count=
  for _ in $(seq 60); do
    count=$(differing_pixels "$reference" "$size")
    [[ $count == "0 pixels differ" ]] && return 0
    sleep 0.5
  done
  echo "$count"
  return 1
}

wait_for_exit() {
  local pid=$1
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the program did not end"
  wait "$pid"
}

type_key() {
  # Typed through the X server's test extension, as a real keyboard would,
  # into the window under the pointer.
  xdotool mousemove --window "$window" 100 100 key "$1"
}

# First run: title, notice page, main menu, resize, Q.
start_window_run
count=$(wait_for_frame "$work/notice.png") ||
  fail "the window never showed the notice page ($count)"
type_key x
count=$(wait_for_frame "$work/main.png") ||
  fail "the window's main menu differs from the headless one ($count)"
xdotool windowsize "$window" 1000 700
count=$(wait_for_frame "$work/main.png" 1000x700) ||
  fail "after a resize to 1000x700 the frame is not centred 1:1 on black ($count)"
type_key q
wait_for_exit "$program_pid"
status=$?
[[ $status == 0 ]] || fail "Q at the main menu ended the program with status $status"

# Second run: the close button, answered while the notice page waits.
if ! cc -o "$work/send_wm_delete" "$here/send_wm_delete.c" -lX11 2>"$work/cc.log"; then
  echo "skipped the close-button check: cannot build the X client ($(head -c 200 "$work/cc.log"))"
  exit 0
fi
start_window_run
count=$(wait_for_frame "$work/notice.png") ||
  fail "the second run never showed the notice page ($count)"
"$work/send_wm_delete" "$window" || fail "could not ask the window to close"
wait_for_exit "$program_pid"
status=$?
[[ $status == 0 ]] || fail "the close button ended the program with status $status"

echo "window: frames match the headless run; Q and the close button end with status 0"
