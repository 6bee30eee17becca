#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The include check passes on the tree as it is, and names the file and line
# of every include that runs against the layer order in a small planted tree.
set -uo pipefail
source_dir="${CORVALET_SOURCE:-$(cd "$(dirname "$0")/../.." && pwd)}"
check="$source_dir/tools/check_includes.sh"
# shellcheck source=../support/common.bash
source "$source_dir/tests/support/common.bash"

out=$(bash "$check" "$source_dir") || fail "the tree itself breaks the layer rule: $out"

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
plant() {  # plant FILE INCLUDE...
  local file=$tree/$1
  shift
  mkdir -p "$(dirname "$file")"
  printf '// planted\n' >"$file"
  for inc in "$@"; do printf '#include "%s"\n' "$inc" >>"$file"; done
}

# Allowed: own folder, any lower layer, app including a backend, a backend
# including platform/, a data table of the folder it declares its type in.
plant src/deck/ok.cpp deck/x.h screen/x.h core/program.h platform/surface.h
plant src/app/main.cpp platform/sdl/sdl_backend.h platform/headless/script.h manual/lookup.h
plant src/app/web_main.cpp platform/web/web_backend.h platform/web/page_printer.h app/run.h
plant src/platform/web/ok.cpp platform/web/page_bridge.h platform/pc_keys.h
plant src/platform/printers/ok.cpp platform/printer.h platform/printers/x.h
plant data/ok.cpp catalogue/spreads.h screen/menu_bar.h
out=$(bash "$check" "$tree") || fail "allowed includes refused: $out"

# Each wrong include, with the line it stands on.
cases=(
  "src/core/bad.cpp|app/run.h|src/core/bad.cpp:3:|core/ may not include app/"
  "src/screen/bad.h|deck/card_catalogue.h|src/screen/bad.h:3:|screen/ may not include deck/"
  "src/print/bad.cpp|spreads/navigation.h|src/print/bad.cpp:3:|print/ may not include spreads/"
  "src/spreads/bad.cpp|platform/sdl/sdl_backend.h|src/spreads/bad.cpp:3:|only app/ includes a backend"
  "src/platform/surface.cpp|screen/put_image.h|src/platform/surface.cpp:3:|platform/ may not include screen/"
  "src/platform/headless/bad.cpp|platform/printers/channel.h|src/platform/headless/bad.cpp:3:|only app/ includes a backend"
  "src/platform/sdl/bad.cpp|core/program.h|src/platform/sdl/bad.cpp:3:|a backend stands on platform/ alone"
  "src/screen/bad.cpp|platform/web/web_backend.h|src/screen/bad.cpp:3:|only app/ includes a backend"
  "src/platform/web/bad.cpp|platform/sdl/key_translation.h|src/platform/web/bad.cpp:3:|only app/ includes a backend"
  "src/platform/web/bad.cpp|devices/music.h|src/platform/web/bad.cpp:3:|a backend stands on platform/ alone"
  "data/bad.cpp|spreads/help_pages.h|data/bad.cpp:3:|catalogue/ may not include spreads/"
  "src/deck/bad.cpp|gadgets/x.h|src/deck/bad.cpp:3:|gadgets/ is not a layer"
)
for c in "${cases[@]}"; do
  IFS='|' read -r file inc where why <<<"$c"
  rm -rf "${tree:?}"/*
  case $file in
    data/*) plant "$file" catalogue/spreads.h "$inc" ;;
    *) plant "$file" "${file#src/}" "$inc" ;;
  esac
  out=$(bash "$check" "$tree") && fail "$file including $inc passed"
  [[ $out == *"$where"*"$why"* ]] || fail "$file including $inc: expected '$where ... $why', got: $out"
done
echo "ok"
