#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The program in a real window on a virtual X server, its title tune's music
# command stuck: the close button, SIGTERM and SIGINT end the program at once
# (in well under 100 ms; a second is allowed here for a loaded machine, where
# waiting for the command would take five), with status 0 as Q gives, and
# SIGHUP ends it by the signal. Each time the music command and all it
# started are ended first, so that its lock is free for the next run.
set -u

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/window/xvfb.bash
. "$here/xvfb.bash"
# shellcheck source=tests/support/slow_music.bash
source "$CORVALET_SOURCE/tests/support/slow_music.bash"
ended_music() {
  local dir
  for dir in "$work"/music-*; do [[ -d $dir ]] && music_cleanup "$dir"; done
  cleanup
}
trap ended_music EXIT

need_tools xdotool flock cc
cc -o "$work/send_wm_delete" "$here/send_wm_delete.c" -lX11 2>"$work/cc.log" ||
  fail "cannot build the X client: $(head -c 300 "$work/cc.log")"
start_xvfb 1280x1024
program_env 0
# A program started from a terminal has SIGINT at its default; a background
# job of a script starts with it ignored.
base_env=(env --default-signal=INT "${common_env[@]}")
limit_ms=1000

for way in close TERM INT HUP; do
  music=$work/music-$way
  slow_music "$music"
  common_env=("${base_env[@]}" "PATH=$music:/usr/bin:/bin")
  start_window_run
  music_started "$music" || fail "$way: the title tune's command never ran"
  if [[ $way == close ]]; then
    ask=("$work/send_wm_delete" "$window")
  else
    ask=(kill -s "$way" "$program_pid")
  fi
  ask_to_end "$program_pid" "${ask[@]}" || fail "$way: the program still ran after 2 s"
  wait "$program_pid"
  status=$?
  ((took_ms <= limit_ms)) || fail "$way during a stuck music command took $took_ms ms to end the program"
  want=0
  [[ $way == HUP ]] && want=$((128 + $(kill -l HUP)))
  [[ $status == "$want" ]] ||
    fail "$way during a stuck music command ended the program with $status, not $want: $(head -c 600 "$work/program.err")"
  left=$(music_left "$music")
  [[ -z $left ]] || fail "$way: $left"
  echo "$way during a stuck music command: the program ended in $took_ms ms"
done
echo "window: the close button and the signals end the program at once while a music command is stuck"
