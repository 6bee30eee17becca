# SPDX-License-Identifier: GPL-2.0-or-later
# Sourced by the shell tests that run real music players: which are alive, and
# which a test started, told apart by the private runtime folder the test gave
# them (never a player of the user's own). Zombies count as gone: nothing in a
# test may reap them.

alive() { [[ -e /proc/$1 && ! $(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) =~ ^[ZX]?$ ]]; }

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
