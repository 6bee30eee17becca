# SPDX-License-Identifier: GPL-2.0-or-later
# shellcheck shell=bash
# Sourced by the page's browser tests: checks the tools they need and sets
# page_folder to the page this build made (CORVALET_WEB_PAGE). The build makes
# it with the rest (target web_page), and the web_page fixture brings it up to
# date before the first of these tests runs, so that tests side by side share
# one page and none builds it.
# shellcheck source=../support/common.bash
source "$CORVALET_SOURCE/tests/support/common.bash"
need_tools node chromium
[[ -d $CORVALET_SOURCE/web/node_modules/puppeteer-core ]] ||
  fail "the page's npm packages are missing: run tools/deps.sh"
page_folder=${CORVALET_WEB_PAGE:?CORVALET_WEB_PAGE is not set}
[[ -f $page_folder/corvalet.js ]] ||
  fail "no page in $page_folder: build the web_page target (cmake --build build --target web_page)"
export page_folder
