#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The real program, headless, with a music command that does not return: a
# SIGTERM, SIGINT or SIGHUP at the title ends the program at once, by the
# signal, as anywhere else in a headless run, and the music command with all
# it started is ended first, so that its lock is free for the next run.
set -uo pipefail
bin="$CORVALET_BUILD/corvalet"
pictures="$CORVALET_SOURCE/data/pictures"
# shellcheck source=tests/support/slow_music.bash
source "$CORVALET_SOURCE/tests/support/slow_music.bash"
tmp=$(mktemp -d)
cleanup() {
  local dir
  for dir in "$tmp"/music-*; do music_cleanup "$dir"; done
  [[ -n ${run:-} ]] && kill -KILL "$run" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

printf 'key x\nkey q\n' >"$tmp/script"
for signal in TERM INT HUP; do
  music=$tmp/music-$signal
  slow_music "$music"
  # SIGINT at its default, as for a program started from a terminal (the
  # background jobs of a script start with it ignored).
  (cd "$pictures" && exec env --default-signal=INT -u COMSPEC PATH="$music:/usr/bin:/bin" \
    CORVALET_VIDEO=headless CORVALET_SCRIPT="$tmp/script" CORVALET_MOUSE=0 \
    CORVALET_CLOCK=1000000 "$bin" 2>"$tmp/stderr") &
  run=$!
  music_started "$music" || fail "SIG$signal: the title tune's command never ran"
  ask_to_end "$run" kill -s "$signal" "$run" || fail "SIG$signal: the program still ran after 2 s"
  ((took_ms <= 1000)) || fail "SIG$signal: the program took $took_ms ms to end"
  code=0
  wait "$run" || code=$?
  run=
  want=$((128 + $(kill -l "$signal")))
  [[ $code == "$want" ]] || fail "SIG$signal: the program ended with $code, not $want"
  left=$(music_left "$music")
  [[ -z $left ]] || fail "SIG$signal: $left"
  echo "SIG$signal during a stuck music command: the program ended in $took_ms ms"
done
echo "slow music: passed"
