# SPDX-License-Identifier: GPL-2.0-or-later
# Shared by the tests of a slow print server; sourced, not run (its name
# keeps it out of the test list). Needs `fail` (tests/support/common.bash).
#
#   start_slow_queue FOLDER MODE [DELAY [SCOPE]]
#
# starts slow_queue.py in the background with those arguments, its port file
# and stderr in FOLDER, and waits until it listens; sets `slow_queue_pid`,
# for the caller to stop, and `port`.
slow_queue_py="$(dirname "${BASH_SOURCE[0]}")/slow_queue.py"
start_slow_queue() {
  local folder=$1
  shift
  rm -f "$folder/port"
  python3 "$slow_queue_py" "$folder/port" "$@" >/dev/null 2>"$folder/server.err" &
  # shellcheck disable=SC2034 # read by the script that asked
  slow_queue_pid=$!
  for _ in $(seq 100); do
    [[ -s $folder/port ]] && break
    sleep 0.05
  done
  [[ -s $folder/port ]] || fail "the $1 server did not start: $(cat "$folder/server.err")"
  # shellcheck disable=SC2034 # read by the script that asked
  port=$(cat "$folder/port")
}
