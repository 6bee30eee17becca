#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds Corvalet's web page into build-web/page and serves it on this
# machine only, for trying it in a browser:
#
#   tools/web.sh [--build-only] [PORT]      (default port 8640)
#
# The folder is static: any web server can serve it. Sound needs a secure
# page (https, or the machine's own address as here). The server here sends
# the build's gzip copies of the files to a browser that takes them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
serve=1
port=8640
for arg in "$@"; do
  case $arg in
    --build-only) serve=0 ;;
    *[!0-9]* | "") echo "usage: tools/web.sh [--build-only] [PORT]" >&2; exit 2 ;;
    *) port=$arg ;;
  esac
done
if ((port < 1 || port > 65535)); then
  echo "tools/web.sh: no port $port" >&2
  exit 2
fi

bash "$root/tools/deps.sh"
cd "$root"
werror="${CORVALET_WERROR:-OFF}"
# The fonts and the code page 437 table are converted, and the soundfont cut,
# by native programs from the native build.
cmake --preset default -DCORVALET_WERROR="$werror" >/dev/null
cmake --build --preset default -j"$(nproc)" --target converters
cmake --preset web -DCORVALET_WERROR="$werror" >/dev/null
cmake --build --preset web -j"$(nproc)"

page="$root/build-web/page"
echo "The page is in $page"
((serve)) || exit 0
exec python3 "$root/tools/serve_page.py" "$page" "$port"
