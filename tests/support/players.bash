# SPDX-License-Identifier: GPL-2.0-or-later
# Sourced by the shell tests that run real music players: which are alive, and
# which a test started, told apart by the private runtime folder the test gave
# them (never a player of the user's own). Zombies count as gone: nothing in a
# test may reap them.

alive() { [[ -e /proc/$1 && ! $(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) =~ ^[ZX]?$ ]]; }

gone_within_ms() {  # MS PID: waits up to MS for the process to be gone; returns 1 if it is not
  local _
  for _ in $(seq $(($1 / 50))); do
    alive "$2" || return 0
    sleep 0.05
  done
  ! alive "$2"
}

# recorded_player RECORD [OWNER_PATTERN [PID]]: waits up to 10 s until the
# record names a live player whose owner matches the pattern (any, when not
# given) and that is not PID (the one a test has already seen); prints it.
recorded_player() {
  local pid owner _
  for _ in $(seq 200); do
    # shellcheck disable=SC2053 # the owner is matched against a pattern
    if read -r pid _ owner 2>/dev/null <"$1" && alive "$pid" && [[ $owner == ${2:-*} && $pid != "${3-}" ]]; then
      echo "$pid"
      return 0
    fi
    sleep 0.05
  done
  return 1
}

players_with() {  # NAME=VALUE: the pids of the live players whose environment has it
  local pid
  for pid in $(pgrep -x corvalet-player); do
    alive "$pid" || continue
    tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "$1" && echo "$pid"
  done
}

players_under() {  # runtime folder: the pids of the live players started with it
  players_with "XDG_RUNTIME_DIR=$1"
}

stop_players_with() {  # NAME=VALUE
  local pid
  for pid in $(players_with "$1"); do kill "$pid"; done
}

stop_players_under() {  # runtime folder
  stop_players_with "XDG_RUNTIME_DIR=$1"
}

# run_music LABEL COMMAND...: a music command, under a time limit that only
# catches one that hangs; leaves $code, $out and $err, by way of files in the
# test's $work folder.
# shellcheck disable=SC2034,SC2154 # $work is the caller's, as are $out and $err
run_music() {
  local label=$1
  shift
  code=0
  timeout 20 "$@" >"$work/out" 2>"$work/err" || code=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
  [[ $code != 124 ]] || failure "$label: hung: $*"
}
