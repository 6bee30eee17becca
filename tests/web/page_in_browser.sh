#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Serves the web page on 127.0.0.1 and drives headless Chromium through the
# program next to the headless desktop program (page_test.mjs).
set -euo pipefail
# shellcheck source=tests/web/page_folder.bash
source "$CORVALET_SOURCE/tests/web/page_folder.bash"
node "$CORVALET_SOURCE/tests/web/page_test.mjs" "$page_folder"
