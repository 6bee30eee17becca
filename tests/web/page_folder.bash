# SPDX-License-Identifier: GPL-2.0-or-later
# shellcheck shell=bash
# Sourced by the browser tests: page_folder builds the web page beside this
# build (emscripten, with this build's font converter) and prints its folder.
# The tests that run at once build it one at a time, the first for all.
page_folder() {
  local build="$CORVALET_BUILD" source_dir="$CORVALET_SOURCE"
  local web_build="$build/web-page"
  local tool
  for tool in emcc node chromium; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing: run tools/deps.sh" >&2; return 1; }
  done
  [[ -d $source_dir/web/node_modules/puppeteer-core ]] ||
    { echo "FAIL: the page's npm packages are missing: run tools/deps.sh" >&2; return 1; }
  (
    flock 9
    cmake --preset web -S "$source_dir" -B "$web_build" \
      -DCORVALET_HOST_TOOLS="$build/host_tools" \
      -DCORVALET_WERROR="${CORVALET_WERROR:-OFF}" >"$build/web-page.configure.log" ||
      { cat "$build/web-page.configure.log" >&2; exit 1; }
    cmake --build "$web_build" -j4 >&2
  ) 9>"$build/web-page.lock" || return 1
  echo "$web_build/page"
}
