#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# A desktop's mixer names the music Corvalet, with the program's icon, not
# after the synthesiser library. A PulseAudio server of the test's own, with
# a null sink and its own runtime folder, stands for the desktop's sound
# server; a machine that cannot start one skips the test.
set -u
MUSIC="$CORVALET_BUILD/libexec/corvalet/MUSIC"
work=$(mktemp -d)
server=""
mkdir -m 700 "$work/run" "$work/server-run" "$work/home"
socket="$work/server-run/native"

# shellcheck source=../support/common.bash
source "$CORVALET_SOURCE/tests/support/common.bash"
# shellcheck source=../support/players.bash
source "$CORVALET_SOURCE/tests/support/players.bash"
cleanup() {
  stop_players_under "$work/run"
  [[ -n $server ]] && { kill "$server" && wait "$server"; } 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

[[ -x $MUSIC ]] || fail "build the MUSIC target first"
{ command -v pulseaudio && command -v pactl; } >/dev/null ||
  skip "no pulseaudio and pactl to stand for a sound server (tools/deps.sh installs them)"

HOME="$work/home" XDG_RUNTIME_DIR="$work/server-run" pulseaudio -n --daemonize=no \
  --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes --log-target=stderr \
  -L "module-native-protocol-unix auth-anonymous=1 socket=$socket" \
  -L "module-null-sink sink_name=corvalet_test" >"$work/server.log" 2>&1 &
server=$!
export PULSE_SERVER="unix:$socket" HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  alive "$server" || skip "pulseaudio would not start here: $(tail -3 "$work/server.log")"
  sleep 0.05
done
pactl info >/dev/null 2>&1 || skip "pulseaudio did not answer: $(tail -3 "$work/server.log")"

# The drivers a desktop gets: the sound servers first.
unset CORVALET_AUDIO_DRIVER
"$MUSIC" /Q /START:3 || fail "MUSIC /START:3 exited $?"
inputs=""
for _ in $(seq 40); do
  inputs=$(pactl list sink-inputs 2>&1)
  [[ $inputs == *application.name* ]] && break
  sleep 0.05
done
for property in 'application.name = "Corvalet"' 'application.icon_name = "corvalet"'; do
  [[ $inputs == *"$property"* ]] || failure "the stream has no $property: $inputs"
done
[[ $inputs != *'application.name = "FluidSynth"'* ]] || failure "the stream is named after the synthesiser"
"$MUSIC" /Q /STOP || failure "MUSIC /STOP exited $?"

checks_passed
