#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The music ends with the program that started it, however that program
# ends, SIGKILL included, and nobody has to stop it; unless another program
# has started a tune since, whose music plays on. Real card programs, headless,
# each held by a snapshot into a named pipe nobody reads, with their title
# tune playing through real players that write to no device.
set -u
programs="$CORVALET_BUILD/libexec/corvalet"
work=$(mktemp -d)
run="$work/run"
mkdir -m 700 "$run"
record="$run/corvalet-music.pid"
started=()

# shellcheck source=../support/common.bash
source "$CORVALET_SOURCE/tests/support/common.bash"
# shellcheck source=../support/players.bash
source "$CORVALET_SOURCE/tests/support/players.bash"
cleanup() {
  local pid
  for pid in "${started[@]}"; do kill -KILL "$pid" 2>/dev/null; done
  stop_players_under "$run"
  rm -rf "$work"
}
trap cleanup EXIT

[[ -x $programs/MUSIC && -x $CORVALET_BUILD/corvalet ]] || fail "build the program and MUSIC first"

start_program() {  # name: starts a stalled program, sets $program
  mkfifo "$work/stall-$1"
  printf 'snap %s\n' "$work/stall-$1" >"$work/script-$1"
  (cd "$CORVALET_SOURCE/data/pictures" &&
    exec env -i PATH="$programs:/usr/bin:/bin" HOME="$work" XDG_RUNTIME_DIR="$run" \
      CORVALET_AUDIO_DRIVER=file CORVALET_VIDEO=headless CORVALET_MOUSE=0 \
      CORVALET_SCRIPT="$work/script-$1" "$CORVALET_BUILD/corvalet") 2>"$work/$1.err" &
  program=$!
  disown "$program"  # its end by SIGKILL is no news
  started+=("$program")
}

new_player() {  # waits until the record names a live player other than $1; prints it
  recorded_player "$record" '*' "${1-}"
}

# One program, killed: its music ends within a second.
start_program alone
alone=$program
player=$(new_player) || fail "the program started no player: $(cat "$work/alone.err")"
kill -KILL "$alone"
gone_within_ms 1000 "$player" || failure "the music played on after its program was killed"

# Two programs: the second one's title tune replaced the first one's. The
# first one's end leaves it playing; the second one's end ends it.
start_program first
first=$program
first_player=$(new_player "$player") || fail "the first program started no player"
start_program second
second=$program
second_player=$(new_player "$first_player") || fail "the second program started no player"
kill -KILL "$first"
sleep 0.3
alive "$second_player" || failure "the first program's end ended the second program's music"
kill -KILL "$second"
gone_within_ms 1000 "$second_player" || failure "the music played on after the second program was killed"
[[ -z $(players_under "$run") ]] || failure "players left: $(players_under "$run")"

((failures)) || echo "music ends with its program: all checks passed"
checks_passed
