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
failures=0
bystander=""

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# shellcheck source=tests/support/players.bash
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
  [[ $found -eq $1 ]] || fail "$2: $found players running, expected $1"
}

[[ -x $MUSIC && -x ${MUSIC%/*}/corvalet-player && -f ${MUSIC%/*}/SBSIM ]] ||
  { echo "FAIL: build the MUSIC target first"; exit 1; }

# Start: exactly one player, and it is the one recorded.
# Descriptor 9 stands for whatever the card program has open; the player must
# not inherit it.
out=$("$MUSIC" /Q /START:5 2>&1 9>"$work/inherited") || fail "/START:5 exited $?"
[[ -z $out ]] || fail "/Q printed: $out"
expect_players 1 "after /START:5"
first=$(players)
[[ $(cut -d' ' -f1 "$record") == "$first" ]] || fail "record does not name the player"
tr '\0' ' ' <"/proc/$first/cmdline" | grep -q tune05.mid || fail "player is not playing tune 5"
ls -l "/proc/$first/fd" | grep -q inherited && fail "player inherited an open descriptor"
[[ $(readlink "/proc/$first/fd/1") == /dev/null ]] || fail "player output is not /dev/null"
[[ $(ps -o sid= -p "$first") -eq $first ]] || fail "player is not in a session of its own"

# A line that cannot be carried out changes nothing.
"$MUSIC" /Q /STOP /START:14 2>/dev/null && fail "/START:14 was accepted"
[[ $(players) == "$first" ]] || fail "a refused line disturbed the playing tune"

# Replace: still one player, a new one, playing tune 8.
"$MUSIC" /Q /START:8 || fail "/START:8 exited $?"
expect_players 1 "after /START:8"
second=$(players)
[[ $second != "$first" ]] || fail "/START:8 did not replace the player"
alive "$first" && fail "the first player is still running"
tr '\0' ' ' <"/proc/$second/cmdline" 2>/dev/null | grep -q tune08.mid || fail "player is not playing tune 8"

# Stop: none left, record gone; stopping again is fine.
"$MUSIC" /Q /STOP || fail "/STOP exited $?"
expect_players 0 "after /STOP"
[[ ! -e $record ]] || fail "record left after /STOP"
"$MUSIC" /Q /STOP || fail "second /STOP exited $?"

# /STOP /MINE stops only a tune started with the same CORVALET_MUSIC_OWNER:
# one program's end leaves another's music alone.
CORVALET_MUSIC_OWNER=first "$MUSIC" /Q /START:2 || fail "/START:2 for an owner exited $?"
grep -q ' first$' "$record" || fail "the record does not name the owner: $(cat "$record")"
for owner in second "" "bad owner"; do
  CORVALET_MUSIC_OWNER=$owner "$MUSIC" /Q /STOP /MINE 2>/dev/null
  expect_players 1 "after /STOP /MINE by '$owner'"
done
CORVALET_MUSIC_OWNER=second "$MUSIC" /Q /START:3 || fail "/START:3 for a second owner exited $?"
CORVALET_MUSIC_OWNER=first "$MUSIC" /Q /STOP /MINE || fail "/STOP /MINE of a replaced tune exited $?"
expect_players 1 "after /STOP /MINE by the owner of a tune since replaced"
CORVALET_MUSIC_OWNER=second "$MUSIC" /Q /STOP /MINE || fail "/STOP /MINE by its owner exited $?"
expect_players 0 "after /STOP /MINE by its owner"
[[ ! -e $record ]] || fail "record left after /STOP /MINE"

# Stale records: an unrelated live process, named with and without its true
# start time, must survive both /STOP and /START.
sleep 60 &
bystander=$!
start_time=$(awk '{print $22}' "/proc/$bystander/stat")
for line in "$bystander $start_time" "$bystander 1"; do
  echo "$line" >"$record"
  "$MUSIC" /Q /STOP || fail "/STOP on a stale record exited $?"
  alive "$bystander" || fail "/STOP signalled an unrelated process (record: $line)"
  [[ ! -e $record ]] || fail "stale record kept (record: $line)"
done
echo "$bystander $start_time" >"$record"
"$MUSIC" /Q /START:1 || fail "/START over a stale record exited $?"
alive "$bystander" || fail "/START signalled an unrelated process"
expect_players 1 "after /START over a stale record"
"$MUSIC" /Q /STOP
expect_players 0 "after the last /STOP"

# A record that is a symlink is not followed.
ln -s "/proc/$bystander/stat" "$record"
"$MUSIC" /Q /STOP || fail "/STOP with a symlinked record exited $?"
alive "$bystander" || fail "a symlinked record led to a signal"

if [[ $failures -eq 0 ]]; then echo "lifecycle: all checks passed"; fi
exit $((failures > 0))
