#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The web page on a phone (touch only, the key strip) and in a wide desktop
# window (the picture drawn sharp), under a strict content security policy,
# next to the headless desktop program (touch_test.mjs).
set -euo pipefail
# shellcheck source=tests/web/page_folder.bash
source "$CORVALET_SOURCE/tests/web/page_folder.bash"
node "$CORVALET_SOURCE/tests/web/touch_test.mjs" "$page_folder"
