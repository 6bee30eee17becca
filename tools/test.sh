#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs what is missing, builds everything and runs every test.
# CORVALET_WERROR=ON (as CI sets it) makes every compiler warning an error.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/deps.sh"
cd "$root"
cmake --preset default -DCORVALET_WERROR="${CORVALET_WERROR:-OFF}"
cmake --build --preset default -j"$(nproc)"
cd "$root/build"
ctest --output-on-failure -j"$(nproc)" --timeout 600
