#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The web page's manners in headless Chromium: keys left to the browser, the
# address settings, the printout panel, contrast, full screen, the licence
# page under a strict content security policy (manners_test.mjs).
set -euo pipefail
# shellcheck source=tests/web/page_folder.bash
source "$CORVALET_SOURCE/tests/web/page_folder.bash"
node "$CORVALET_SOURCE/tests/web/manners_test.mjs" "$page_folder"
