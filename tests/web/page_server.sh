#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The server tools/web.sh runs: gzip copies, types and revalidation
# (page_server_test.mjs).
set -euo pipefail
for tool in node python3; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing: run tools/deps.sh"; exit 1; }
done
node "$CORVALET_SOURCE/tests/web/page_server_test.mjs"
