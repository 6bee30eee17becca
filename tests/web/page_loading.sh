#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# How the web page loads and keeps itself, and how its music behaves, in
# headless Chromium (loading_test.mjs): offline visits, a new build, a start
# before the page is ready, the order of the downloads, the music suspended
# while nothing is heard, and browsers that cannot play it. Its parts run
# side by side, each as a test of its own; without a part it runs them all.
# test cases: install offline new-build early music no-music
set -euo pipefail
# shellcheck source=tests/web/page_folder.bash
source "$CORVALET_SOURCE/tests/web/page_folder.bash"
node "$CORVALET_SOURCE/tests/web/loading_test.mjs" "$page_folder" "$@"
