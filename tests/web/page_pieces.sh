#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The page's music line reader, printout text, picture fit, address settings
# and journal text, in node (page_pieces_test.mjs).
set -euo pipefail
# shellcheck source=../support/common.bash
source "$CORVALET_SOURCE/tests/support/common.bash"
need_tools node
node "$CORVALET_SOURCE/tests/web/page_pieces_test.mjs"
