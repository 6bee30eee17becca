# SPDX-License-Identifier: GPL-2.0-or-later
# Sourced by the install tests: the validators a desktop, its software centre
# and the manual reader apply to the desktop entry, the metainfo and the
# manual pages, run the same way on the configured files and on the
# package's. Each check fails the test with what its validator said.

# shellcheck source=../support/common.bash
source "$CORVALET_SOURCE/tests/support/common.bash"

# desktop-file-validate on the entry; appstreamcli pedantic on the metainfo,
# where even its hints count, such as an id not in lower case.
validate_desktop_and_metainfo() {  # desktop metainfo scratch-folder
  local desktop=$1 metainfo=$2 logs=$3
  desktop-file-validate "$desktop" >"$logs/desktop.log" 2>&1 ||
    fail "desktop-file-validate: $(cat "$logs/desktop.log")"
  appstreamcli validate --pedantic --no-net "$metainfo" >"$logs/metainfo.log" 2>&1 ||
    fail "appstreamcli validate: $(cat "$logs/metainfo.log")"
  grep -qE '^ *[EWIP]: ' "$logs/metainfo.log" &&
    fail "appstreamcli validate --pedantic: $(cat "$logs/metainfo.log")"
  return 0
}

# mandoc's lint, which reports every level of message, style included.
lint_manual_pages() {  # scratch-folder page...
  local logs=$1 page
  shift
  for page; do
    mandoc -T lint "$page" >"$logs/mandoc.log" 2>&1 ||
      fail "mandoc -T lint ${page##*/}: $(cat "$logs/mandoc.log")"
  done
}
