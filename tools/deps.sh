#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs the Debian packages that building, running and testing need; only
# the ones that are missing, so a prepared machine pays nothing.
set -euo pipefail
packages=(
  build-essential cmake pkg-config zlib1g-dev libpng-dev libsdl2-dev
  console-data hershey-fonts-data
  libgtest-dev libgmock-dev libbenchmark-dev
  libfluidsynth-dev fluidsynth timgm6mb-soundfont
  libcups2-dev cups-daemon cups-client cups-filters poppler-utils
  xvfb xauth xdotool imagemagick librsvg2-bin file
  desktop-file-utils appstream man-db groff-base lintian git
  clang-14 libclang-rt-14-dev python3
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [[ "$(id -u)" == 0 ]] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
