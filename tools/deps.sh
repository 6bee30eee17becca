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
  pulseaudio pulseaudio-utils locales
  libsqlite3-dev sqlite3
  libcups2-dev cups-daemon cups-client cups-filters poppler-utils
  xvfb xauth xdotool imagemagick librsvg2-bin file weston nlohmann-json3-dev
  desktop-file-utils appstream man-db groff-base mandoc lintian dpkg-dev git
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
# A desktop's updater often holds the package manager's locks for minutes:
# wait for them instead of failing at once. apt-get waits for dpkg's lock
# itself (DPkg::Lock::Timeout); the package lists' lock, which an update
# takes, it does not wait for, so an update that finds it taken is tried
# again until the same time is up.
lock_wait_s=600
retry_s=2
apt() { $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$lock_wait_s" "$@"; }
update_lists() {
  local deadline=$((SECONDS + lock_wait_s)) errors
  errors=$(mktemp)
  until apt update 2>"$errors"; do
    if grep -q 'Could not get lock' "$errors" && ((SECONDS < deadline)); then
      echo "Waiting for the package lists, which another program is updating ..." >&2
      sleep "$retry_s"
    else
      cat "$errors" >&2
      rm -f "$errors"
      return 1
    fi
  done
  cat "$errors" >&2
  rm -f "$errors"
}
if ((${#missing[@]})); then
  sudo=""
  [[ "$(id -u)" == 0 ]] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  update_lists
  apt install -y --no-install-recommends "${missing[@]}"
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
