#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs what is missing, builds, and starts Corvalet in a window with its
# pictures and music.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# A relative path the user gave means one from where they started us, not
# from the picture folder the program runs in: the program and its music
# program take such a path from here (as from the installed launcher).
export CORVALET_START_DIR=$PWD
bash "$root/tools/deps.sh" desktop
cd "$root"
cmake --preset default
cmake --build --preset default -j"$(nproc)" --target corvalet MUSIC
cd "$root/data/pictures"
# The program leaves its tune playing when it ends; stop it with the window,
# but only if this run started it, and after a Ctrl+C too.
started=${EPOCHREALTIME:-0}
export CORVALET_MUSIC_OWNER="run-$$-${started//[.,]/-}"
trap ':' INT TERM HUP
code=0
PATH="$root/build/libexec/corvalet:$PATH" "$root/build/corvalet" || code=$?
"$root/build/libexec/corvalet/MUSIC" /Q /STOP /MINE || true
exit "$code"
