#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The installed launcher: its arguments as a table; the signals a task manager,
# a hang-up or Ctrl+C send to it alone, passed on to the program, with the
# music stopped and the signal's exit status; and one program's end leaving
# another program's music alone, with real players writing to no device.
set -uo pipefail
tmp=$(mktemp -d)
launchers=()

# shellcheck source=../support/common.bash
source "$CORVALET_SOURCE/tests/support/common.bash"
# shellcheck source=../support/players.bash
source "$CORVALET_SOURCE/tests/support/players.bash"

cleanup() {
  local pid fifo
  for pid in "${launchers[@]}"; do
    { kill -KILL "$pid" && wait "$pid"; } 2>/dev/null
  done
  # A program stalled on its snapshot pipe is let go by a reader.
  for fifo in "$tmp"/stall-*; do [[ -p $fifo ]] && timeout 2 cat "$fifo" >/dev/null 2>&1; done
  stop_players_under "$tmp/run"
  rm -rf "$tmp"
}
trap cleanup EXIT

cmake --install "$CORVALET_BUILD" --prefix "$tmp/prefix" >"$tmp/install.log" ||
  fail "cmake --install failed: $(tail -5 "$tmp/install.log")"
launcher="$tmp/prefix/bin/corvalet"
MUSIC="$tmp/prefix/libexec/corvalet/MUSIC"
mkdir -p "$tmp/user" "$tmp/home"
mkdir -m 700 "$tmp/run"
record="$tmp/run/corvalet-music.pid"
base_env=(env -i PATH=/usr/bin:/bin HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/run"
  CORVALET_AUDIO_DRIVER=file CORVALET_VIDEO=headless CORVALET_MOUSE=0 CORVALET_CLOCK=1700000000)

# --- arguments -----------------------------------------------------------------
# arguments | exit status | what the first line of stdout / stderr must start with
printf 'key x\nkey q\n' >"$tmp/user/quit"
cases=(
  "--help|0|Usage: corvalet|"
  "-h|0|Usage: corvalet|"
  "--version|0|corvalet |"
  "-V|0|corvalet |"
  "--help --bogus|0|Usage: corvalet|"
  "--|0||"
  "--fullscreen|2||corvalet: unknown option '--fullscreen'"
  "-x|2||corvalet: unknown option '-x'"
  "extra|2||corvalet: takes no arguments, but was given 'extra'"
  "-|2||corvalet: takes no arguments, but was given '-'"
  "-- --help|2||corvalet: takes no arguments, but was given '--help'"
  "-- extra|2||corvalet: takes no arguments, but was given 'extra'"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r args status out_start err_start <<<"$entry"
  read -ra argv <<<"$args"
  code=0
  (cd "$tmp/user" && timeout 20 "${base_env[@]}" CORVALET_MUSIC=0 CORVALET_SCRIPT=quit \
    "$launcher" "${argv[@]}") >"$tmp/out" 2>"$tmp/err" || code=$?
  [[ $code == "$status" ]] || failure "corvalet $args: exit $code, expected $status ($(head -c 300 "$tmp/err"))"
  [[ $(head -n 1 "$tmp/out") == "$out_start"* ]] || failure "corvalet $args: stdout began '$(head -n 1 "$tmp/out")'"
  if [[ -n $err_start ]]; then
    [[ $(head -n 1 "$tmp/err") == "$err_start"* ]] || failure "corvalet $args: stderr said '$(cat "$tmp/err")'"
  else
    [[ ! -s $tmp/err ]] || failure "corvalet $args: stderr said '$(cat "$tmp/err")'"
  fi
done

# The help says which input mode starts, and how to change it, before the keys.
"$launcher" --help >"$tmp/help"
mode_line=$(grep -n 'starts with the mouse' "$tmp/help" | head -n 1 | cut -d: -f1)
keys_line=$(grep -n 'A-K pick a spread' "$tmp/help" | head -n 1 | cut -d: -f1)
{ [[ -n $mode_line && -n $keys_line ]] && ((mode_line < keys_line)); } ||
  failure "--help does not say which mode starts before the keys"
for words in '"W. Mouse"' CORVALET_MOUSE=0 CORVALET_SOUNDFONT CORVALET_AUDIO_DRIVER 'Report problems at http'; do
  grep -qF "$words" "$tmp/help" || failure "--help does not mention $words"
done
"$launcher" --version | grep -q '^Copyright (C) [0-9]\{4\} ' || failure "--version has no copyright line"
# So does the manual page, without the old claims that the program starts
# with the keyboard and that the mouse leaves only Q and Esc.
zcat "$tmp/prefix/share/man/man6/corvalet.6.gz" >"$tmp/manual"
mode_line=$(grep -n 'In a window the program starts with the mouse' "$tmp/manual" | cut -d: -f1)
keys_line=$(grep -n '^\.SH KEYS' "$tmp/manual" | cut -d: -f1)
{ [[ -n $mode_line && -n $keys_line ]] && ((mode_line < keys_line)); } ||
  failure "the manual page does not say which mode starts before the keys"
grep -q 'CORVALET_MOUSE=0' "$tmp/manual" || failure "the manual page does not say how to start with the keyboard"
for claim in 'starts with the keyboard;' 'In mouse mode only'; do
  grep -qF "$claim" "$tmp/manual" && failure "the manual page still says '$claim'"
done

# --- relative paths --------------------------------------------------------------
# Taken from the folder the launcher was started in, though the program runs
# in its picture folder: the script, the printer's file (any word but cups and
# cups:QUEUE names one) and the music's sound file.
printf 'key x\nkey a\nkey p\nkey q\n' >"$tmp/user/print"
for printer in readings.txt cupsx; do
  rm -f "$tmp/user/sound.raw"
  code=0
  (cd "$tmp/user" && timeout 20 "${base_env[@]}" CORVALET_SCRIPT=print CORVALET_PRINTER="$printer" \
    CORVALET_AUDIO_FILE=sound.raw "$launcher") >"$tmp/out" 2>"$tmp/err" || code=$?
  [[ $code == 0 ]] || failure "printing to $printer: exit $code ($(head -c 300 "$tmp/err"))"
  grep -q "THE STAR SPREAD" "$tmp/user/$printer" 2>/dev/null ||
    failure "the printout to $printer did not land in the user's folder"
  [[ -s $tmp/user/sound.raw ]] || failure "the music did not write sound.raw in the user's folder"
done

# --- signals -------------------------------------------------------------------
# A headless program whose script takes a snapshot into a named pipe nobody
# reads stays there, with its title tune playing, until it is signalled.
start_stalled() {  # name [setting...]: starts a launcher, sets $launcher_pid
  local name=$1
  shift
  mkfifo "$tmp/stall-$name"
  printf 'snap %s\n' "$tmp/stall-$name" >"$tmp/user/script-$name"
  # As from a terminal: SIGINT is not ignored (a script's background command has it ignored).
  (cd "$tmp/user" && trap - INT && exec "${base_env[@]}" "$@" CORVALET_SCRIPT="script-$name" "$launcher") \
    >"$tmp/$name.out" 2>"$tmp/$name.err" &
  launcher_pid=$!
  launchers+=("$launcher_pid")
}

player_of() {  # launcher pid: waits until the record names a live player its program started
  recorded_player "$record" "corvalet-$1-*"
}

program_of() {  # launcher pid
  pgrep -P "$1" -x corvalet | head -n 1
}

end_with() {  # launcher pid, signal: sends it and waits for the launcher; leaves $code
  kill -s "$2" "$1"
  if ! gone_within_ms 10000 "$1"; then
    code=timeout
    return
  fi
  code=0
  wait "$1" || code=$?
}

# One program alone, ended by each signal in turn.
for signal in TERM INT HUP; do
  start_stalled "$signal"
  pid=$launcher_pid
  player=$(player_of "$pid") || { failure "$signal: no player started ($(cat "$tmp/$signal.err"))"; continue; }
  program=$(program_of "$pid")
  [[ -n $program ]] || failure "$signal: the program is not the launcher's child"
  end_with "$pid" "$signal"
  number=$(kill -l "$signal")
  [[ $code == $((128 + number)) ]] || failure "$signal: the launcher ended with $code, not $((128 + number))"
  [[ -n $program ]] && alive "$program" && failure "$signal: the program was left running"
  alive "$player" && failure "$signal: the music was left playing"
  [[ ! -e $record ]] || failure "$signal: the player's record was left"
done

# A launcher killed outright leaves its program running, and the program's
# music with it; the music ends when the program does.
start_stalled killed
pid=$launcher_pid
if player=$(player_of "$pid"); then
  program=$(program_of "$pid")
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null
  sleep 0.3
  alive "$player" || failure "the launcher's SIGKILL stopped the music of a program still running"
  [[ -n $program ]] && kill -TERM "$program"
  gone_within_ms 1000 "$player" || failure "the music of a killed launcher's program played on after the program ended"
else
  failure "killed: no player started ($(cat "$tmp/killed.err"))"
fi

# A locale whose decimal separator is not a full stop (Pashto's is U+066B),
# built into a folder of the test's own: the launcher still names its
# program as the owner of the tunes it starts, and stops them at its end.
locale_env=(LOCPATH="$tmp/locale" LANG=C.UTF-8 LC_NUMERIC=ps_AF.UTF-8)
mkdir "$tmp/locale"
localedef -i ps_AF -f UTF-8 "$tmp/locale/ps_AF.UTF-8" >"$tmp/localedef.log" 2>&1 ||
  failure "localedef could not build ps_AF: $(tail -3 "$tmp/localedef.log")"
# shellcheck disable=SC2016 # expanded by the shell that runs under the locale
separator=$(env "${locale_env[@]}" bash -c 'echo "$EPOCHREALTIME"' | tr -d '0-9')
[[ -n $separator && $separator != . ]] ||
  failure "the ps_AF locale did not take effect (separator '$separator')"
start_stalled locale "${locale_env[@]}"
pid=$launcher_pid
if player=$(player_of "$pid"); then
  end_with "$pid" TERM
  [[ $code == 143 ]] || failure "in ps_AF the launcher ended with $code, not 143"
  alive "$player" && failure "in ps_AF the music was left playing"
else
  failure "in ps_AF the record names no tune of the launcher's program: $(cat "$record" 2>&1) $(cat "$tmp/locale.err")"
fi

# Two programs: the second one's title tune replaces the first one's. The
# first one's end must leave it playing; the second one's end stops it.
start_stalled first
first=$launcher_pid
player_of "$first" >/dev/null || failure "the first program started no player"
start_stalled second
second=$launcher_pid
player=$(player_of "$second") || failure "the second program started no player"
end_with "$first" TERM
[[ $code == 143 ]] || failure "the first launcher ended with $code, not 143"
alive "$player" || failure "the first program's end stopped the second program's music"
end_with "$second" TERM
[[ $code == 143 ]] || failure "the second launcher ended with $code, not 143"
alive "$player" && failure "the second program's end left its music playing"

# A program that cannot start (no display) stops nothing.
"${base_env[@]}" "$MUSIC" /Q /START:4 || failure "MUSIC /START:4 exited $?"
read -r player _ <"$record"
code=0
(cd "$tmp/user" && timeout 20 "${base_env[@]}" CORVALET_VIDEO=window SDL_VIDEODRIVER=x11 \
  "$launcher") >/dev/null 2>"$tmp/window.err" || code=$?
[[ $code == 1 ]] || failure "a start without a display ended with $code, not 1: $(cat "$tmp/window.err")"
alive "$player" || failure "a program that never started stopped the music that was playing"
"${base_env[@]}" "$MUSIC" /Q /STOP

# A final stop that hangs is given up at its time limit (5 s): the launcher
# still ends, with its program's status.
printf '#!/bin/sh\ncase "$*" in *MINE*) exec sleep 60 ;; esac\n' >"$MUSIC"
code=0
began=$(now_ms)
(cd "$tmp/user" && timeout 30 "${base_env[@]}" CORVALET_SCRIPT=quit "$launcher") >/dev/null 2>&1 || code=$?
took_ms=$(($(now_ms) - began))
[[ $code == 0 ]] || failure "with a final stop that hangs the launcher ended with $code"
((took_ms < 20000)) || failure "with a final stop that hangs the launcher took $took_ms ms"

checks_passed
