#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs what is missing, builds everything and runs every test.
# CORVALET_WERROR=ON (as CI sets it) makes every compiler warning an error.
#
#   tools/test.sh [build | test]      (default: both, one after the other)
#
# "build" installs and builds only, "test" runs the tests of a build made
# before: CI builds this and the sanitized build side by side.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
what="${1:-all}"
case $what in
  all | build | test) ;;
  *) echo "usage: tools/test.sh [build | test]" >&2; exit 2 ;;
esac
cd "$root"
if [[ $what != test ]]; then
  bash "$root/tools/deps.sh"
  cmake --preset default -DCORVALET_WERROR="${CORVALET_WERROR:-OFF}"
  cmake --build --preset default -j"$(nproc)"
fi
if [[ $what != build ]]; then
  cd "$root/build"
  ctest --output-on-failure -j"$(nproc)" --timeout 600
fi
