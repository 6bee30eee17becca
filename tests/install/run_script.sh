#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# tools/run.sh started from a folder of the user's: relative paths in the
# settings are taken from there, as the installed launcher takes them, though
# the program runs in data/pictures; and at its end it stops the music it
# started, and only that. Installing the packages and building are stubbed
# out: the build folder is already built.
set -uo pipefail
tmp=$(mktemp -d)
# shellcheck source=../support/common.bash
source "$CORVALET_SOURCE/tests/support/common.bash"
# shellcheck source=../support/players.bash
source "$CORVALET_SOURCE/tests/support/players.bash"
cleanup() {
  stop_players_under "$tmp/run"
  rm -rf "$tmp"
}
trap cleanup EXIT

# A copy of the sources' script beside a build folder that is this one.
mkdir -p "$tmp/tree/tools" "$tmp/tree/data" "$tmp/stubs" "$tmp/user" "$tmp/home"
mkdir -m 700 "$tmp/run"
cp "$CORVALET_SOURCE/tools/run.sh" "$tmp/tree/tools/"
ln -s "$CORVALET_BUILD" "$tmp/tree/build"
ln -s "$CORVALET_SOURCE/data/pictures" "$tmp/tree/data/pictures"
for stub in bash cmake; do printf '#!/bin/sh\nexit 0\n' >"$tmp/stubs/$stub"; done
chmod +x "$tmp/stubs/"*
env_=(env -i PATH="$tmp/stubs:/usr/bin:/bin" HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/run"
  CORVALET_AUDIO_DRIVER=file CORVALET_VIDEO=headless CORVALET_MOUSE=0 CORVALET_CLOCK=1700000000)

music="$CORVALET_BUILD/libexec/corvalet/MUSIC"
printf 'key x\nkey a\nkey p\nkey q\n' >"$tmp/user/print"
code=0
(cd "$tmp/user" && "${env_[@]}" CORVALET_SCRIPT=print CORVALET_PRINTER=readings.txt \
  CORVALET_AUDIO_FILE=sound.raw /bin/bash "$tmp/tree/tools/run.sh") >"$tmp/out" 2>"$tmp/err" || code=$?
[[ $code == 0 ]] || failure "tools/run.sh ended with $code: $(cat "$tmp/err")"
grep -q "THE STAR SPREAD" "$tmp/user/readings.txt" 2>/dev/null ||
  failure "the printout did not land in readings.txt in the user's folder"
[[ -s $tmp/user/sound.raw ]] || failure "the music was not written to sound.raw in the user's folder"
[[ ! -e $tmp/run/corvalet-music.pid ]] || failure "the run's own music was left playing"

# A run whose program cannot start (no display) stops no other program's tune.
"${env_[@]}" "$music" /Q /START:4 || failure "MUSIC /START:4 exited $?"
read -r player _ <"$tmp/run/corvalet-music.pid"
code=0
(cd "$tmp/user" && "${env_[@]}" CORVALET_VIDEO=window SDL_VIDEODRIVER=x11 \
  /bin/bash "$tmp/tree/tools/run.sh") >/dev/null 2>&1 || code=$?
[[ $code == 1 ]] || failure "a run without a display ended with $code, not 1"
alive "$player" || failure "a run whose program never started stopped another program's music"

checks_passed
