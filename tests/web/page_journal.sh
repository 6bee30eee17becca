#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The page's journal of readings in headless Chromium: kept from the printout
# panel, listed, noted, downloaded and deleted across reloads
# (journal_test.mjs).
set -euo pipefail
# shellcheck source=tests/web/page_folder.bash
source "$CORVALET_SOURCE/tests/web/page_folder.bash"
node "$CORVALET_SOURCE/tests/web/journal_test.mjs" "$page_folder"
