# SPDX-License-Identifier: GPL-2.0-or-later
# Sourced by the tests of the program ending while a music command is slow: a
# music folder whose MUSIC holds a lock while it works, as the real one does,
# starts a second process, tells their pids and then waits far past the
# program's five seconds. What a run leaves running is found by those pids.

# shellcheck source=common.bash
source "$CORVALET_SOURCE/tests/support/common.bash"
# shellcheck source=players.bash
source "$CORVALET_SOURCE/tests/support/players.bash"

slow_music() {  # slow_music DIR: makes the folder; DIR/started appears once MUSIC runs
  local dir=$1
  mkdir -p "$dir"
  touch "$dir/SBSIM"
  cat >"$dir/MUSIC" <<EOS
#!/bin/sh
exec 9>"$dir/lock"
flock 9
sleep 600 &
echo \$! >>"$dir/pids"
echo \$\$ >>"$dir/pids"
echo "\$*" >"$dir/started"
wait
EOS
  chmod +x "$dir/MUSIC"
}

music_started() {  # music_started DIR: waits up to 10 s for the slow MUSIC to run
  local _
  for _ in $(seq 200); do
    [[ -s $1/started ]] && return 0
    sleep 0.05
  done
  return 1
}

music_left() {  # music_left DIR: says what of the slow MUSIC outlived the program
  local dir=$1 pid _
  while read -r pid; do
    # A process sent SIGKILL is gone once the kernel has run it down.
    for _ in $(seq 40); do
      alive "$pid" || break
      sleep 0.05
    done
    if alive "$pid"; then echo "process $pid of the music command runs on"; fi
  done < <(cat "$dir/pids" 2>/dev/null)
  flock -n "$dir/lock" true || echo "the music command's lock is still held"
}

music_cleanup() {  # music_cleanup DIR: ends what a failed run left, known by its lock
  local pid
  while read -r pid; do
    [[ $(readlink "/proc/$pid/fd/9" 2>/dev/null) == "$1/lock" ]] && kill -KILL "$pid"
  done < <(cat "$1/pids" 2>/dev/null)
}

# ask_to_end PID COMMAND...: runs COMMAND, which asks the program PID to end,
# and waits up to 2 s for it to go; sets `took_ms`, and returns 1 when the
# program still runs.
ask_to_end() {
  local pid=$1 start _
  shift
  start=$(now_ms)
  "$@" || return 1
  for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.01
  done
  # shellcheck disable=SC2034 # read by the caller
  took_ms=$(($(now_ms) - start))
  ! kill -0 "$pid" 2>/dev/null
}
