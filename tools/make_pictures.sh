#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Renders the picture sources in data/art/ to the program's picture files in
# data/pictures/.
#
#   tools/make_pictures.sh [--svgs] [name ...]
#
#   --svgs   first rewrite the SVGs from the scripts in tools/art/ (this
#            overwrites hand edits made to the SVGs)
#   name     only these pictures, e.g. s13 card maidam
#
# Needs rsvg-convert (librsvg2-bin) and python3. png2put is built in
# $CORVALET_BUILD (default build/) unless $PNG2PUT names a ready binary.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${CORVALET_BUILD:-$root/build}

regenerate=0
names=()
for arg in "$@"; do
  case $arg in
    --svgs) regenerate=1 ;;
    -*) echo "usage: $0 [--svgs] [name ...]" >&2; exit 2 ;;
    *) names+=("$arg") ;;
  esac
done

if [[ -z ${PNG2PUT:-} ]]; then
  if [[ ! -f $build/CMakeCache.txt ]]; then
    cmake -S "$root" -B "$build" >/dev/null
  fi
  cmake --build "$build" --target png2put >/dev/null
  PNG2PUT=$build/tools/png2put
fi

if (( regenerate )); then
  python3 "$root/tools/art/make_svgs.py" "$root/data/art" "${names[@]}"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$root/data/pictures"
count=0
for svg in "$root"/data/art/*.svg; do
  stem=$(basename "$svg" .svg)
  if (( ${#names[@]} )) && [[ ! " ${names[*]} " == *" $stem "* ]]; then
    continue
  fi
  rsvg-convert "$svg" -o "$work/$stem.png"
  "$PNG2PUT" "$work/$stem.png" "$root/data/pictures/$stem.put"
  count=$((count + 1))
done
echo "wrote $count picture(s) to data/pictures/"
