#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the web page beside this build (emscripten, with this build's font
# converter), serves it on 127.0.0.1 and drives headless Chromium through the
# program next to the headless desktop program (page_test.mjs).
set -euo pipefail
build="$CORVALET_BUILD"
source_dir="$CORVALET_SOURCE"
web_build="$build/web-page"
for tool in emcc node chromium; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing: run tools/deps.sh"; exit 1; }
done
[[ -d $source_dir/web/node_modules/puppeteer-core ]] ||
  { echo "FAIL: the page's npm packages are missing: run tools/deps.sh"; exit 1; }

cmake --preset web -S "$source_dir" -B "$web_build" \
  -DCORVALET_HOST_TOOLS="$build/host_tools" \
  -DCORVALET_WERROR="${CORVALET_WERROR:-OFF}" >"$build/web-page.configure.log" ||
  { cat "$build/web-page.configure.log"; exit 1; }
cmake --build "$web_build" -j4
node "$source_dir/tests/web/page_test.mjs" "$web_build/page"
node "$source_dir/tests/web/page_text_test.mjs" "$web_build/page"
