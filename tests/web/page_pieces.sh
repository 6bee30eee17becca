#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The page's music line reader and printout text, in node (page_pieces_test.mjs).
set -euo pipefail
command -v node >/dev/null || { echo "FAIL: node is missing: run tools/deps.sh"; exit 1; }
node "$CORVALET_SOURCE/tests/web/page_pieces_test.mjs"
