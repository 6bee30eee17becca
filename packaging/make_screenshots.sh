#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Takes the screenshots for the AppStream metainfo and the README with the
# headless backend into packaging/screenshots/. The clock is frozen so the
# same cards are dealt every time; the PNGs are committed, so run this again
# only when the screens change.
#
# The program is built in $CORVALET_BUILD (default build/).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${CORVALET_BUILD:-$root/build}
out="$root/packaging/screenshots"

if [[ ! -f $build/CMakeCache.txt ]]; then
  cmake -S "$root" -B "$build" >/dev/null
fi
cmake --build "$build" --target corvalet >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
cat >"$work/script" <<EOF
key x
snap $out/main-menu.png
key a
snap $out/star-spread.png
key a
snap $out/card.png
key x
key q
EOF

# No SBSIM on this PATH: a screenshot needs no music.
(cd "$root/data/pictures" &&
  env PATH=/usr/bin:/bin CORVALET_VIDEO=headless CORVALET_MOUSE=0 CORVALET_CLOCK=1700000000 \
    CORVALET_SCRIPT="$work/script" "$build/corvalet")
echo "wrote the screenshots to packaging/screenshots/"
