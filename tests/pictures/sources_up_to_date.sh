#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The committed SVGs are what the art scripts write: a scene edited in the
# scripts but not regenerated, or an SVG edited by hand that the next
# regeneration would lose, shows here. (The SVGs' own rules are checked by the
# picture tests that read them.)
set -uo pipefail
# shellcheck source=../support/common.bash
source "${CORVALET_SOURCE:?}/tests/support/common.bash"
need_tools python3

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

art="$CORVALET_SOURCE/data/art"
python3 "$CORVALET_SOURCE/tools/art/make_svgs.py" "$tmp" >"$tmp/log" 2>&1 ||
  fail "the art scripts stopped: $(head -c 600 "$tmp/log")"
for svg in "$art"/*.svg; do
  name=$(basename "$svg")
  if [[ ! -f $tmp/$name ]]; then
    failure "$name is not written by the art scripts"
  elif ! cmp -s "$svg" "$tmp/$name"; then
    failure "$name differs from what the art scripts write (tools/make_pictures.sh --svgs ${name%.svg})"
  fi
done
for svg in "$tmp"/*.svg; do
  name=$(basename "$svg")
  [[ -f $art/$name ]] || failure "the art scripts write $name, which is not committed"
done
checks_passed
