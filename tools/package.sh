#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the Debian package from a release build of its own, configured for
# Debian's paths, and leaves corvalet_<version>-1_<arch>.deb in OUT_DIR.
#
#   tools/package.sh [OUT_DIR]      (default build-package; its build is OUT_DIR/build)
#
# Two runs from one commit give the same bytes: the dates are the commit's
# (or SOURCE_DATE_EPOCH when set), owners and modes are fixed, and nothing of
# the build folder's path ends up in the package.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(mkdir -p "${1:-$root/build-package}" && cd "${1:-$root/build-package}" && pwd)"
build="$out/build"
# cpack makes the package's own members with the process's umask.
umask 022
mkdir -p "$build"
log="$build/package.log"
step() {  # the output only when the step fails
  "$@" >>"$log" 2>&1 || { tail -n 40 "$log" >&2; exit 1; }
}
: >"$log"
# The link check of every layer on its own is the development build's; a
# package build makes only what it installs.
step cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCORVALET_TESTS=OFF -DCORVALET_BENCH=OFF -DCORVALET_SANITIZE=OFF -DCORVALET_FUZZ=OFF \
  -DCORVALET_LAYER_CHECK=OFF
step cmake --build "$build" -j"$(nproc)"
rm -f "$out"/corvalet_*.deb
step cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out"
rm -rf "$out/_CPack_Packages"
ls "$out"/corvalet_*.deb
