#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs what is missing, builds, and starts Corvalet in a window with its
# pictures and music.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/deps.sh"
cd "$root"
cmake --preset default
cmake --build --preset default -j"$(nproc)" --target corvalet MUSIC
cd "$root/data/pictures"
code=0
PATH="$root/build/libexec/corvalet:$PATH" "$root/build/corvalet" || code=$?
# The program leaves its tune playing when it ends; stop it with the window.
"$root/build/libexec/corvalet/MUSIC" /Q /STOP || true
exit "$code"
