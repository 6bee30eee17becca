#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Review images of a change to the pictures: the contact sheets of two
# folders of picture files, and chosen pictures side by side, the old one on
# the left and the new one on the right, enlarged three times with every
# pixel kept (16-colour PNGs).
#
#   tools/review_pictures.sh OLD_FOLDER NEW_FOLDER OUT_FOLDER [name ...]
#
#   name   a picture to show side by side, e.g. s13 card
#
# A folder of the pictures as they were comes from git, e.g.
#   mkdir /tmp/old && git archive COMMIT data/pictures | tar -x -C /tmp/old
# Needs ImageMagick (convert); builds put2png and contact_sheet in
# $CORVALET_BUILD (default build/).
set -euo pipefail

if (($# < 3)); then
  echo "usage: $0 OLD_FOLDER NEW_FOLDER OUT_FOLDER [name ...]" >&2
  exit 2
fi
old=$1
new=$2
out=$3
shift 3

root=$(cd "$(dirname "$0")/.." && pwd)
build=${CORVALET_BUILD:-$root/build}
if [[ ! -f $build/CMakeCache.txt ]]; then
  cmake -S "$root" -B "$build" >/dev/null
fi
cmake --build "$build" --target put2png contact_sheet >/dev/null
tools=$build/tools

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

"$tools/contact_sheet" "$old" "$out/contact_sheet_before.png"
"$tools/contact_sheet" "$new" "$out/contact_sheet_after.png"
for name in "$@"; do
  "$tools/put2png" "$old/$name.put" "$work/$name.old.png"
  "$tools/put2png" "$new/$name.put" "$work/$name.new.png"
  # a dark grey gap between the two, as on the contact sheet
  convert "$work/$name.old.png" "(" "$work/$name.new.png" -background "#555555" -splice 6x0 ")" \
    +append -scale 300% -define png:bit-depth=4 -define png:color-type=3 \
    "PNG8:$out/${name}_before_after.png"
done
echo "wrote the contact sheets and $# pair(s) to $out"
