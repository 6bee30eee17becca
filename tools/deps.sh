#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs the Debian packages that building, running and testing need; only
# the ones that are missing, so a prepared machine pays nothing.
#
#   tools/deps.sh            everything: the desktop program, its tests and the web page
#   tools/deps.sh desktop    the desktop program and its tests only
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
what="${1:-all}"
case $what in
  all | desktop) ;;
  *) echo "usage: tools/deps.sh [desktop]" >&2; exit 2 ;;
esac
packages=(
  build-essential cmake ninja-build pkg-config zlib1g-dev libpng-dev libsdl2-dev
  console-data hershey-fonts-data
  libgtest-dev libgmock-dev libbenchmark-dev
  libfluidsynth-dev fluidsynth timgm6mb-soundfont
  libsqlite3-dev sqlite3
  libcups2-dev cups-daemon cups-client cups-filters poppler-utils
  xvfb xauth xdotool imagemagick librsvg2-bin file weston nlohmann-json3-dev
  desktop-file-utils appstream man-db groff-base lintian git
  clang-14 libclang-rt-14-dev python3
  clang-format-14 clang-tidy-14 shellcheck
)
# The web page: the compiler, and the browser its test drives.
[[ $what == all ]] && packages+=(emscripten chromium)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Any node and npm will do (the machine may have its own build of them).
if [[ $what == all ]] && ! { command -v node && command -v npm; } >/dev/null; then
  missing+=(nodejs npm)
fi
if ((${#missing[@]})); then
  sudo=""
  [[ "$(id -u)" == 0 ]] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The page's npm packages, exactly as the lock file has them; installed again
# only when the lock file changed.
if [[ $what == all ]]; then
  web="$root/web"
  stamp="$web/node_modules/.corvalet-installed-lock.json"
  if ! cmp -s "$web/package-lock.json" "$stamp"; then
    (cd "$web" && npm ci --no-audit --no-fund --ignore-scripts)
    cp "$web/package-lock.json" "$stamp"
  fi
fi
