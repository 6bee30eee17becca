# SPDX-License-Identifier: GPL-2.0-or-later
# shellcheck shell=bash
# Sourced by the page's browser tests: checks the tools they need and sets
# page_folder to the built page. The page is built beside this build
# (emscripten, with this build's font converter), one test at a time, so
# that tests run side by side share one build.
build="$CORVALET_BUILD"
source_dir="$CORVALET_SOURCE"
for tool in emcc node chromium flock; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing: run tools/deps.sh"; exit 1; }
done
[[ -d $source_dir/web/node_modules/puppeteer-core ]] ||
  { echo "FAIL: the page's npm packages are missing: run tools/deps.sh"; exit 1; }

web_build="$build/web-page"
page_folder="$web_build/page"
(
  flock 9
  cmake --preset web -S "$source_dir" -B "$web_build" \
    -DCORVALET_HOST_TOOLS="$build/host_tools" \
    -DCORVALET_WERROR="${CORVALET_WERROR:-OFF}" >"$build/web-page.configure.log" ||
    { cat "$build/web-page.configure.log"; exit 1; }
  cmake --build "$web_build" -j4 >"$build/web-page.build.log" ||
    { cat "$build/web-page.build.log"; exit 1; }
) 9>"$build/web-page.lock" || exit 1
export page_folder
