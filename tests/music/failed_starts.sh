#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# MUSIC /START with a player that cannot play: no audio output, a soundfont it
# cannot use, a tune too short to loop. MUSIC must say why on stderr, even
# with /Q, end with a non-zero status and leave no player and no record. A
# relative CORVALET_AUDIO_FILE lands in the caller's folder.
set -u
MUSIC="$CORVALET_BUILD/libexec/corvalet/MUSIC"
work=$(mktemp -d)
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$work/run"
unset CORVALET_TUNES CORVALET_SOUNDFONT CORVALET_AUDIO_FILE CORVALET_MUSIC_OWNER
record="$work/run/corvalet-music.pid"

# shellcheck source=../support/common.bash
source "$CORVALET_SOURCE/tests/support/common.bash"
# shellcheck source=../support/players.bash
source "$CORVALET_SOURCE/tests/support/players.bash"
players() { players_under "$work/run"; }
cleanup() {
  stop_players_under "$work/run"
  rm -rf "$work"
}
trap cleanup EXIT

[[ -x $MUSIC ]] || fail "build the MUSIC target first"

told="$work/run/corvalet-music.told"  # the program last told there is no audio output

expect_refusal() {  # label, status, words on stderr
  [[ $code == "$2" ]] || failure "$1: exit $code, expected $2 (stderr: $err)"
  [[ -z $out ]] || failure "$1: /Q printed on stdout: $out"
  [[ $err == "MUSIC: "*"$3"* ]] || failure "$1: stderr does not say \"$3\": $err"
  [[ $(grep -c . "$work/err") == 1 ]] || failure "$1: more than the reason on stderr: $err"
  [[ -z $(players) ]] || failure "$1: a player was left running"
  [[ ! -e $record ]] || failure "$1: a record was left: $(cat "$record")"
}

printf 'not a soundfont\n' >"$work/junk.sf2"
mkdir "$work/folder"
# environment | exit status | what stderr must say
cases=(
  "CORVALET_AUDIO_DRIVER=no-such-driver|1|no audio output: no-such-driver"
  "CORVALET_AUDIO_DRIVER=file CORVALET_AUDIO_FILE=$work/no/such/folder/out.raw|1|no audio output: file"
  "CORVALET_AUDIO_DRIVER=file CORVALET_AUDIO_FILE=$work/folder|1|no audio output: file"
  "CORVALET_AUDIO_DRIVER=file CORVALET_SOUNDFONT=$work/missing.sf2|1|soundfont $work/missing.sf2"
  "CORVALET_AUDIO_DRIVER=file CORVALET_SOUNDFONT=$work/junk.sf2|1|cannot load soundfont $work/junk.sf2"
)
if ((EUID != 0)); then  # root reads anything
  printf 'x' >"$work/unreadable.sf2"
  chmod 000 "$work/unreadable.sf2"
  cases+=("CORVALET_AUDIO_DRIVER=file CORVALET_SOUNDFONT=$work/unreadable.sf2|1|soundfont $work/unreadable.sf2")
fi
for entry in "${cases[@]}"; do
  IFS='|' read -r settings status words <<<"$entry"
  rm -f "$told"  # each case is told afresh
  read -ra assignments <<<"$settings"
  env "${assignments[@]}" true || { failure "bad case $settings"; continue; }
  run_music "$settings /Q" env "${assignments[@]}" "$MUSIC" /Q /START:3
  expect_refusal "$settings /Q" "$status" "$words"
  run_music "$settings" env "${assignments[@]}" "$MUSIC" /START:3
  [[ $code == "$status" && $err == *"$words"* ]] || failure "$settings: exit $code: $err"
  [[ $out != *Playing* ]] || failure "$settings: claimed to play: $out"
done

# No audio output is said once to a program that asks with /Q, the way the
# card program does at every screen change, and to whoever asks without /Q
# every time. Over a whole run of the card program, through its screens with
# a tune each: one short line, with the reason and what to do.
no_sound=(CORVALET_AUDIO_DRIVER= PULSE_SERVER="unix:$work/no-server" PIPEWIRE_REMOTE="$work/no-server"
  ALSA_CONFIG_PATH="$work/no-alsa.conf")
: >"$work/no-alsa.conf"
rm -f "$told"
run_music "no sound" env "${no_sound[@]}" "$MUSIC" /Q /START:3
[[ $code == 1 && $err == "MUSIC: no audio output: no sound server or sound card answered"* ]] ||
  failure "no sound: exit $code: $err"
for line in "/Q /START:4" "/START:5"; do
  read -ra words <<<"$line"
  # The same program asks as before: this shell, which started the group
  # that timeout leads.
  run_music "no sound, told before, $line" env "${no_sound[@]}" "$MUSIC" "${words[@]}"
  [[ $code == 1 ]] || failure "no sound, told before, $line: exit $code"
  if [[ $line == /Q* ]]; then
    [[ -z $err ]] || failure "no sound was said twice to one program: $err"
  else
    [[ $err == *"no audio output"* ]] || failure "no sound, without /Q: nothing said"
  fi
done
printf 'key x\nkey a\nkey esc\nkey b\nkey esc\nkey l\nkey esc\nkey k\nkey q\n' >"$work/screens"
rm -f "$told"
code=0
(cd "$CORVALET_SOURCE/data/pictures" &&
  env -i PATH="$CORVALET_BUILD/libexec/corvalet:/usr/bin:/bin" HOME="$work" XDG_RUNTIME_DIR="$work/run" \
    "${no_sound[@]:1}" CORVALET_VIDEO=headless CORVALET_MOUSE=0 CORVALET_SCRIPT="$work/screens" \
    timeout 60 "$CORVALET_BUILD/corvalet") >/dev/null 2>"$work/run.err" || code=$?
[[ $code == 0 ]] || failure "a run without sound ended with $code: $(cat "$work/run.err")"
lines=$(grep -c . "$work/run.err")
longest=$(awk '{ if (length($0) > n) n = length($0) } END { print n + 0 }' "$work/run.err")
[[ $lines == 1 && $(cat "$work/run.err") == *"no audio output"*"CORVALET_MUSIC=0"* ]] ||
  failure "a run without sound said $lines lines: $(cat "$work/run.err")"
((longest <= 200)) || failure "a run without sound said a line of $longest characters"

# A line refused under /Q still says why, though without the usage.
run_music "/Q /START:14" "$MUSIC" /Q /START:14
expect_refusal "/Q /START:14" 3 "no tune 14"

# Tunes too short to loop: a copy of the programs with tunes of our own, at
# the place relative to them where MUSIC looks.
programs="$CORVALET_BUILD/libexec/corvalet"
tunes_from_programs=$(realpath -m --relative-to="$programs" "$CORVALET_BUILD/share/corvalet/tunes")
copy="$work/prefix/libexec/corvalet"
mkdir -p "$copy" "$copy/$tunes_from_programs"
cp "$programs/MUSIC" "$programs/corvalet-player" "$copy/"
midi() {  # tune number, track events as printf escapes[, division: 96 ticks a quarter]
  local events length
  events=$(printf '%b' "$2" | wc -c)
  length=$(printf '\\x%02x' "$events")
  printf '%b' "MThd\x00\x00\x00\x06\x00\x00\x00\x01${3:-\x00\x60}MTrk\x00\x00\x00$length$2" \
    >"$copy/$tunes_from_programs/$(printf 'tune%02d.mid' "$1")"
}
end='\x00\xff\x2f\x00'
midi 1 "$end"                                                              # no ticks at all
midi 2 "\x00\xff\x51\x03\x00\x00\x00\x00\x90\x3c\x50\x60\x80\x3c\x00$end"  # tempo 0, one note
midi 3 "\x00\x90\x3c\x50\x60\x80\x3c\x00$end"                              # half a second
midi 4 "\x00\x90\x3c\x50\x83\x00\x80\x3c\x00$end"                          # two seconds
midi 5 "\x00\x90\x3c\x50\x8f\x50\x80\x3c\x00$end" '\xe7\x28'               # two seconds in frames
for tune in 1 2 3; do
  run_music "tune $tune" env CORVALET_AUDIO_DRIVER=file "$copy/MUSIC" /Q /START:$tune
  expect_refusal "a tune shorter than 1 s (tune $tune)" 3 "a tune must play for at least 1 s"
done
run_music "tune 5" env CORVALET_AUDIO_DRIVER=file "$copy/MUSIC" /Q /START:5
expect_refusal "a tune timed in SMPTE frames" 3 "is timed in SMPTE frames, which the player cannot play"
run_music "tune 4" env CORVALET_AUDIO_DRIVER=file "$copy/MUSIC" /START:4
[[ $code == 0 && $out == "Playing tune 4." ]] || failure "a two-second tune was not played: $code $out $err"
[[ $(players | wc -l) == 1 ]] || failure "no player for the two-second tune"
"$copy/MUSIC" /Q /STOP

# A relative audio file is the caller's, not the player's root folder's.
mkdir "$work/caller"
name="corvalet-test-$$.raw"
(cd "$work/caller" && CORVALET_AUDIO_DRIVER=file CORVALET_AUDIO_FILE=$name "$MUSIC" /Q /START:3) ||
  failure "/START with a relative audio file exited $?"
for _ in $(seq 100); do
  [[ -s $work/caller/$name ]] && break
  sleep 0.05
done
[[ -s $work/caller/$name ]] || failure "nothing was written to $work/caller/$name"
[[ ! -e /$name ]] || { failure "the sound went to /$name"; rm -f "/$name"; }
"$MUSIC" /Q /STOP

((failures)) || echo "failed starts: all checks passed"
checks_passed
