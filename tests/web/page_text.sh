#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The screen's text on the web page in headless Chromium: the canvas's name
# and the live region's lines against the headless program's snaptext, and
# the accessibility tree after a card is turned (page_text_test.mjs).
set -euo pipefail
# shellcheck source=tests/web/page_folder.bash
source "$CORVALET_SOURCE/tests/web/page_folder.bash"
node "$CORVALET_SOURCE/tests/web/page_text_test.mjs" "$page_folder"
