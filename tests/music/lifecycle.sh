#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# MUSIC with real player processes: start, replace, stop, and a stale record
# naming a process that is not ours to stop. The player writes to /dev/null
# through the synthesiser's file driver, so no sound device is needed.
set -u
MUSIC="$CORVALET_BUILD/libexec/corvalet/MUSIC"
work=$(mktemp -d)
export XDG_RUNTIME_DIR="$work" CORVALET_AUDIO_DRIVER=file
unset CORVALET_TUNES CORVALET_SOUNDFONT CORVALET_AUDIO_FILE CORVALET_MUSIC_OWNER
record="$work/corvalet-music.pid"
bystander=""

# shellcheck source=../support/common.bash
source "$CORVALET_SOURCE/tests/support/common.bash"
# shellcheck source=../support/players.bash
source "$CORVALET_SOURCE/tests/support/players.bash"
players() { players_under "$work"; }

cleanup() {
  stop_players_under "$work"
  [[ -n $bystander ]] && kill "$bystander" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

expect_players() {  # count, what
  local found
  found=$(players | wc -l)
  [[ $found -eq $1 ]] || failure "$2: $found players running, expected $1"
}

[[ -x $MUSIC && -x ${MUSIC%/*}/corvalet-player && -f ${MUSIC%/*}/SBSIM ]] ||
  fail "build the MUSIC target first"

# Start: exactly one player, and it is the one recorded.
# Descriptor 9 stands for whatever the card program has open; the player must
# not inherit it.
out=$("$MUSIC" /Q /START:5 2>&1 9>"$work/inherited") || failure "/START:5 exited $?"
[[ -z $out ]] || failure "/Q printed: $out"
expect_players 1 "after /START:5"
first=$(players)
[[ $(cut -d' ' -f1 "$record") == "$first" ]] || failure "record does not name the player"
tr '\0' ' ' <"/proc/$first/cmdline" | grep -q tune05.mid || failure "player is not playing tune 5"
for fd in "/proc/$first/fd"/*; do
  [[ $(readlink "$fd") == "$work/inherited" ]] && failure "player inherited an open descriptor"
done
[[ $(readlink "/proc/$first/fd/1") == /dev/null ]] || failure "player output is not /dev/null"
[[ $(ps -o sid= -p "$first") -eq $first ]] || failure "player is not in a session of its own"

# A line that cannot be carried out changes nothing.
"$MUSIC" /Q /STOP /START:14 2>/dev/null && failure "/START:14 was accepted"
[[ $(players) == "$first" ]] || failure "a refused line disturbed the playing tune"

# Replace: still one player, a new one, playing tune 8.
"$MUSIC" /Q /START:8 || failure "/START:8 exited $?"
expect_players 1 "after /START:8"
second=$(players)
[[ $second != "$first" ]] || failure "/START:8 did not replace the player"
alive "$first" && failure "the first player is still running"
tr '\0' ' ' <"/proc/$second/cmdline" 2>/dev/null | grep -q tune08.mid || failure "player is not playing tune 8"

# Stop: none left, record gone; stopping again is fine.
"$MUSIC" /Q /STOP || failure "/STOP exited $?"
expect_players 0 "after /STOP"
[[ ! -e $record ]] || failure "record left after /STOP"
"$MUSIC" /Q /STOP || failure "second /STOP exited $?"

# /STOP /MINE stops only a tune started with the same CORVALET_MUSIC_OWNER:
# one program's end leaves another's music alone.
CORVALET_MUSIC_OWNER=first "$MUSIC" /Q /START:2 || failure "/START:2 for an owner exited $?"
grep -q ' first$' "$record" || failure "the record does not name the owner: $(cat "$record")"
for owner in second "" "bad owner"; do
  CORVALET_MUSIC_OWNER=$owner "$MUSIC" /Q /STOP /MINE 2>/dev/null
  expect_players 1 "after /STOP /MINE by '$owner'"
done
CORVALET_MUSIC_OWNER=second "$MUSIC" /Q /START:3 || failure "/START:3 for a second owner exited $?"
CORVALET_MUSIC_OWNER=first "$MUSIC" /Q /STOP /MINE || failure "/STOP /MINE of a replaced tune exited $?"
expect_players 1 "after /STOP /MINE by the owner of a tune since replaced"
CORVALET_MUSIC_OWNER=second "$MUSIC" /Q /STOP /MINE || failure "/STOP /MINE by its owner exited $?"
expect_players 0 "after /STOP /MINE by its owner"
[[ ! -e $record ]] || failure "record left after /STOP /MINE"

# A recording through the file driver, stopped, says in its header how long
# it is: the player closes the file when it is stopped.
CORVALET_AUDIO_FILE="$work/recording.wav" "$MUSIC" /Q /START:6 || failure "/START:6 into a file exited $?"
began=$(now_ms)
sleep 1.5
"$MUSIC" /Q /STOP || failure "/STOP of a recording exited $?"
took_ms=$(($(now_ms) - began))
expect_players 0 "after the recording's /STOP"
# The header's length of the whole file and of the sound, against the file
# and the time it played.
verdict=$(python3 - "$work/recording.wav" "$took_ms" 2>&1 <<'PY'
import os, sys, wave
path, took_ms = sys.argv[1], int(sys.argv[2])
with open(path, "rb") as f:
    riff_bytes = int.from_bytes(f.read(8)[4:], "little")
if riff_bytes != os.path.getsize(path) - 8:
    sys.exit(f"the header says {riff_bytes + 8} bytes, the file has {os.path.getsize(path)}")
with wave.open(path) as w:
    seconds = w.getnframes() / w.getframerate()
if not 1.0 <= seconds <= took_ms / 1000 + 0.5:
    sys.exit(f"the header says {seconds:.2f} s for {took_ms} ms of playing")
PY
) || failure "the stopped recording does not read back with its length: $verdict"

# Stale records: an unrelated live process, named with and without its true
# start time, must survive both /STOP and /START.
sleep 60 &
bystander=$!
start_time=$(awk '{print $22}' "/proc/$bystander/stat")
for line in "$bystander $start_time" "$bystander 1"; do
  echo "$line" >"$record"
  "$MUSIC" /Q /STOP || failure "/STOP on a stale record exited $?"
  alive "$bystander" || failure "/STOP signalled an unrelated process (record: $line)"
  [[ ! -e $record ]] || failure "stale record kept (record: $line)"
done
echo "$bystander $start_time" >"$record"
"$MUSIC" /Q /START:1 || failure "/START over a stale record exited $?"
alive "$bystander" || failure "/START signalled an unrelated process"
expect_players 1 "after /START over a stale record"
"$MUSIC" /Q /STOP
expect_players 0 "after the last /STOP"

# A record that is a symlink is not followed.
ln -s "/proc/$bystander/stat" "$record"
"$MUSIC" /Q /STOP || failure "/STOP with a symlinked record exited $?"
alive "$bystander" || failure "a symlinked record led to a signal"

((failures)) || echo "lifecycle: all checks passed"
checks_passed
