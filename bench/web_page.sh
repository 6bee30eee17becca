#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The web page beside the desktop program: builds both (tools/web.sh) and
# prints bench/web_page.mjs's table.
#   bash bench/web_page.sh [TRIES]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/web.sh" --build-only >/dev/null
cmake --build --preset default -j"$(nproc)" --target corvalet >/dev/null
node "$root/bench/web_page.mjs" "$root/build-web/page" "$root/build" "${1:-7}"
