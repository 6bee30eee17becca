#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Serves the web page this build made (CORVALET_WEB_PAGE) on 127.0.0.1 and
# drives headless Chromium through the program next to the headless desktop
# program (page_test.mjs).
set -euo pipefail
# shellcheck source=../support/common.bash
source "$CORVALET_SOURCE/tests/support/common.bash"
need_tools node chromium
[[ -d $CORVALET_SOURCE/web/node_modules/puppeteer-core ]] ||
  fail "the page's npm packages are missing: run tools/deps.sh"
[[ -f ${CORVALET_WEB_PAGE:?}/corvalet.js ]] || fail "no page in $CORVALET_WEB_PAGE: build the web_page target"
node "$CORVALET_SOURCE/tests/web/page_test.mjs" "$CORVALET_WEB_PAGE"
