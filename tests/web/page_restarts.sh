#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The web page's runs one after the other and the files it cannot run
# without, in headless Chromium (restarts_test.mjs): 20 restarts that leave
# nothing of the runs before and keep the memory flat, and a missing,
# cut-short or foreign program file shown on the end cover with its reason.
# Its parts run side by side, each as a test of its own.
# test cases: restarts failed-loads
set -euo pipefail
# shellcheck source=tests/web/page_folder.bash
source "$CORVALET_SOURCE/tests/web/page_folder.bash"
node "$CORVALET_SOURCE/tests/web/restarts_test.mjs" "$page_folder" "$@"
