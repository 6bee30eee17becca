#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Drives headless Chromium through the program on the web page next to the
# headless desktop program (page_test.mjs).
set -euo pipefail
# shellcheck source=tests/web/page_folder.bash
. "$CORVALET_SOURCE/tests/web/page_folder.bash"
page=$(page_folder)
node "$CORVALET_SOURCE/tests/web/page_test.mjs" "$page"
