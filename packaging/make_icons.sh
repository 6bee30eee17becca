#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Renders the program's icon, the back of the deck's cards, from
# data/pictures/card.put into packaging/icons/corvalet-SIZE.png at the
# hicolor theme's sizes. The PNGs are committed; run this again only when the
# card back changes.
#
# Needs ImageMagick's convert. put2png is built in $CORVALET_BUILD (default
# build/).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${CORVALET_BUILD:-$root/build}
sizes=(16 32 48 64 128 256)

if [[ ! -f $build/CMakeCache.txt ]]; then
  cmake -S "$root" -B "$build" >/dev/null
fi
cmake --build "$build" --target put2png >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/tools/put2png" "$root/data/pictures/card.put" "$work/card.png"
read -r width height < <(convert "$work/card.png" -format '%w %h\n' info:)

# The black outside the card's rounded corners becomes transparent; the card
# is then blown up in whole pixels first, so that shrinking it to each size
# averages the art instead of dropping pixels of it.
convert "$work/card.png" -alpha set -fill none \
  -draw "color 0,0 floodfill" -draw "color $((width - 1)),0 floodfill" \
  -draw "color 0,$((height - 1)) floodfill" -draw "color $((width - 1)),$((height - 1)) floodfill" \
  -filter point -resize 400% "$work/large.png"

mkdir -p "$root/packaging/icons"
for size in "${sizes[@]}"; do
  convert "$work/large.png" -filter Lanczos -resize "${size}x${size}" \
    -background none -gravity center -extent "${size}x${size}" \
    -strip -define png:color-type=6 -define png:exclude-chunks=date,time \
    "$root/packaging/icons/corvalet-$size.png"
done
echo "wrote ${#sizes[@]} icons to packaging/icons/"
