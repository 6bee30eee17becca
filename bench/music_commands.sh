#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Times "MUSIC /Q /START:n" and "MUSIC /Q /STOP" as whole processes, the way
# the card program runs them, and prints the median and worst of each.
#   bench/music_commands.sh [BUILD_DIR] [RUNS]
# Uses a private runtime folder, so it never touches music you are playing.
# Set CORVALET_AUDIO_DRIVER=file to time without a sound device.
set -u
build=${1:-${CORVALET_BUILD:-build}}
runs=${2:-20}
MUSIC="$build/libexec/corvalet/MUSIC"
[[ -x $MUSIC ]] || { echo "no $MUSIC; build the MUSIC target first" >&2; exit 1; }
work=$(mktemp -d)
export XDG_RUNTIME_DIR="$work"
trap '"$MUSIC" /Q /STOP; rm -rf "$work"' EXIT

now_us() { local t=${EPOCHREALTIME/./}; echo "${t#0}"; }

declare -a start_us stop_us
for ((i = 0; i < runs; i++)); do
  tune=$((i % 13 + 1))
  t0=$(now_us); "$MUSIC" /Q /START:$tune; t1=$(now_us)
  sleep 0.05  # let the player settle into playing
  t2=$(now_us); "$MUSIC" /Q /STOP; t3=$(now_us)
  start_us+=($((t1 - t0)))
  stop_us+=($((t3 - t2)))
done

report() {  # name, microseconds...
  local name=$1
  shift
  printf '%s\n' "$@" | sort -n | awk -v name="$name" '
    { v[NR] = $1 }
    END { printf "%-18s runs %3d  median %7.2f ms  max %7.2f ms\n",
                 name, NR, v[int(NR / 2) + 1] / 1000, v[NR] / 1000 }'
}
report "MUSIC /Q /START:n" "${start_us[@]}"
report "MUSIC /Q /STOP" "${stop_us[@]}"
