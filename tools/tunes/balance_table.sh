#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Prints the tunes' figures: for each tune its loop length, loudness, peak and
# the dip where it loops, and for each of its strains the loudness of the mix,
# of the lead and of the rest. The music tests measure them from one render
# of each tune; this runs just those tests and keeps their tables (the second:
# each part alone against its tune).
#   tools/tunes/balance_table.sh [build dir]
set -u
build=${1:-build}
tests="$build/tests/test_music"
[[ -x $tests ]] || { echo "no $tests: build the tests first" >&2; exit 1; }
OMP_NUM_THREADS=1 "$tests" --gtest_filter='TuneBalance.*' --gtest_brief=1 |
  awk '/^tune length/ { table = 1 } table && /^\[/ { exit } table { print }'
