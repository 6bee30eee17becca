#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Where MUSIC keeps its record without $XDG_RUNTIME_DIR: in the user's cache
# folder, which no other user can take first, whatever lies in the shared
# temporary folder; a cache folder open to others is refused. And a record
# or lock that is not a plain file (a named pipe) neither hangs a command nor
# stops the music for good.
set -u
MUSIC="$CORVALET_BUILD/libexec/corvalet/MUSIC"
work=$(mktemp -d)
mark="CORVALET_TEST_RUN=$work"
taken=""
unset XDG_RUNTIME_DIR XDG_CACHE_HOME CORVALET_TUNES CORVALET_SOUNDFONT CORVALET_AUDIO_FILE \
  CORVALET_MUSIC_OWNER
export CORVALET_AUDIO_DRIVER=file "${mark?}"

# shellcheck source=../support/common.bash
source "$CORVALET_SOURCE/tests/support/common.bash"
# shellcheck source=../support/players.bash
source "$CORVALET_SOURCE/tests/support/players.bash"
cleanup() {
  stop_players_with "$mark"
  [[ -n $taken ]] && rm -rf "$taken"
  rm -rf "$work"
}
trap cleanup EXIT

[[ -x $MUSIC ]] || fail "build the MUSIC target first"

count_players() { players_with "$mark" | wc -l; }

# The name the shared temporary folder offered, taken by another user first
# (only root can make a folder of another user; left alone if it exists).
shared="/tmp/corvalet-music-$(id -u)"
if [[ ! -e $shared ]] && ((EUID == 0)) && mkdir -m 755 "$shared" 2>/dev/null; then
  taken=$shared
  chown nobody "$shared"
fi

# home | cache setting | where the record must be ("" when MUSIC must refuse) | words on stderr
mkdir -p "$work/plain" "$work/own/cache" "$work/open/cache" "$work/relative"
chmod 777 "$work/open/cache"
cases=(
  "$work/plain||$work/plain/.cache/corvalet-music|"
  "$work/own|XDG_CACHE_HOME=$work/own/cache|$work/own/cache/corvalet-music|"
  "$work/relative|XDG_CACHE_HOME=relative/cache|$work/relative/.cache/corvalet-music|"
  "$work/open|XDG_CACHE_HOME=$work/open/cache||$work/open/cache is not a private folder"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r home cache folder words <<<"$entry"
  label="HOME=$home ${cache:-no XDG_CACHE_HOME}"
  settings=(HOME="$home")
  [[ -n $cache ]] && settings+=("$cache")
  run_music "$label" env "${settings[@]}" "$MUSIC" /Q /START:3
  if [[ -z $folder ]]; then
    [[ $code == 1 && $err == *"$words"* ]] || failure "$label: exit $code, stderr: $err"
    [[ $(count_players) == 0 ]] || failure "$label: a player was started"
    continue
  fi
  [[ $code == 0 ]] || { failure "$label: /START exited $code: $err"; continue; }
  [[ $(stat -c %a "$folder") == 700 ]] || failure "$label: $folder is not 0700"
  read -r pid _ <"$folder/corvalet-music.pid" || failure "$label: no record in $folder"
  [[ $(players_with "$mark") == "${pid-}" ]] || failure "$label: the record does not name the player"
  run_music "$label" env "${settings[@]}" "$MUSIC" /Q /STOP
  [[ $code == 0 && $(count_players) == 0 ]] || failure "$label: /STOP exited $code, $(count_players) left: $err"
done

# A named pipe where the record or the lock should be: no command may hang
# on it, a pipe for a record is replaced by one, and the lock is refused.
run_dir="$work/run"
mkdir -m 700 "$run_dir"
at=(HOME="$work/plain" XDG_RUNTIME_DIR="$run_dir")
mkfifo "$run_dir/corvalet-music.pid"
run_music "a pipe for a record" env "${at[@]}" "$MUSIC" /Q /STOP
[[ $code == 0 ]] || failure "/STOP with a pipe for a record exited $code: $err"
run_music "a pipe for a record" env "${at[@]}" "$MUSIC" /Q /START:2
[[ $code == 0 && $(count_players) == 1 ]] || failure "/START over a pipe exited $code: $err"
[[ -f $run_dir/corvalet-music.pid ]] || failure "/START left no plain record in place of the pipe"
run_music "stop" env "${at[@]}" "$MUSIC" /Q /STOP
[[ $code == 0 && $(count_players) == 0 ]] || failure "/STOP exited $code, $(count_players) left: $err"

rm -f "$run_dir/corvalet-music.lock"
mkfifo "$run_dir/corvalet-music.lock"
run_music "a pipe for the lock" env "${at[@]}" "$MUSIC" /Q /START:2
[[ $code == 1 && $err == *"corvalet-music.lock is not a plain file"* ]] ||
  failure "a pipe for the lock: exit $code: $err"
[[ $(count_players) == 0 ]] || failure "a pipe for the lock: a player was started"

((failures)) || echo "runtime folder: all checks passed"
checks_passed
