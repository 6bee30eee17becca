#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The include check passes on the tree as it is, and names the file and line
# of every include that runs against the layer order, or that brings a system
# header into the program logic, in a small planted tree.
set -uo pipefail
source_dir="${CORVALET_SOURCE:-$(cd "$(dirname "$0")/../.." && pwd)}"
check="$source_dir/tools/check_includes.sh"
# shellcheck source=../support/common.bash
source "$source_dir/tests/support/common.bash"

out=$(bash "$check" "$source_dir") || fail "the tree itself breaks the layer rule: $out"

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
# A tree of the layers cmake/layers.txt lists, or of those given.
new_tree() {  # new_tree [LAYER...]
  rm -rf "${tree:?}"/*
  mkdir -p "$tree/cmake"
  if (($#)); then
    printf '%s\n' "# planted" "$@" >"$tree/cmake/layers.txt"
  else
    cp "$source_dir/cmake/layers.txt" "$tree/cmake/"
  fi
}
plant() {  # plant FILE INCLUDE...: "folder/x.h" or <header>
  local file=$tree/$1 inc
  shift
  mkdir -p "$(dirname "$file")"
  printf '// planted\n' >"$file"
  for inc in "$@"; do
    if [[ $inc == '<'* ]]; then
      printf '#include %s\n' "$inc" >>"$file"
    else
      printf '#include "%s"\n' "$inc" >>"$file"
    fi
  done
}

# Allowed: own folder, any lower layer, app including a backend, a backend
# including platform/, a data table of the folder it declares its type in;
# the standard headers of the list above platform/, any header in platform/'s
# sources and in the backends; a folder under platform/ that is new is a
# backend like the others.
new_tree
plant src/deck/ok.cpp deck/x.h screen/x.h core/program.h platform/surface.h '<vector>' '<cassert>'
plant src/app/main.cpp platform/sdl/sdl_backend.h platform/headless/script.h manual/lookup.h
plant src/app/web_main.cpp platform/web/web_backend.h platform/web/page_printer.h app/run.h
plant src/platform/web/ok.cpp platform/web/page_bridge.h platform/pc_keys.h '<emscripten/html5.h>'
plant src/platform/printers/ok.cpp platform/printer.h platform/printers/x.h '<sys/ioctl.h>'
plant src/platform/sdl/ok.h '<SDL.h>' '<chrono>'
plant src/platform/ok.cpp '<fstream>' '<ctime>' '<unistd.h>'
plant src/platform/ok.h '<cstdint>' '<string_view>'
plant src/platform/for_backends.h '<unistd.h>'
plant src/platform/sound/ok.cpp platform/pc.h '<thread>'
plant src/app/sound.cpp platform/sound/player.h
plant data/ok.cpp catalogue/spreads.h screen/menu_bar.h '<array>'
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
  "src/deck/bad.cpp|platform/sound/player.h|src/deck/bad.cpp:3:|only app/ includes a backend (platform/sound)"
  "src/platform/sound/bad.cpp|platform/sdl/sdl_handles.h|src/platform/sound/bad.cpp:3:|only app/ includes a backend"
  "data/bad.cpp|spreads/help_pages.h|data/bad.cpp:3:|catalogue/ may not include spreads/"
  "src/deck/bad.cpp|gadgets/x.h|src/deck/bad.cpp:3:|gadgets/ is not a layer"
  # System headers above platform/, and in platform/'s headers.
  "src/app/main.cpp|<fstream>|src/app/main.cpp:3:|#include <fstream>: files and the console go through platform/"
  "src/app/run.cpp|<cstdio>|src/app/run.cpp:3:|files and the console go through platform/"
  "src/manual/bad.cpp|<filesystem>|src/manual/bad.cpp:3:|files and the console go through platform/"
  "src/deck/bad.cpp|<ctime>|src/deck/bad.cpp:3:|the clock goes through platform/"
  "src/spreads/bad.h|<chrono>|src/spreads/bad.h:3:|the clock goes through platform/"
  "src/devices/bad.cpp|<thread>|src/devices/bad.cpp:3:|one thread"
  "src/app/web_main.cpp|<cstdlib>|src/app/web_main.cpp:3:|the environment, commands and the program's end"
  "src/core/bad.h|<sys/stat.h>|src/core/bad.h:3:|a system header: only platform/ and its backends"
  "src/print/bad.cpp|<unistd.h>|src/print/bad.cpp:3:|a system header: only platform/ and its backends"
  "src/screen/bad.cpp|<SDL.h>|src/screen/bad.cpp:3:|only platform/sdl/ includes SDL"
  "src/app/bad.cpp|<emscripten/html5.h>|src/app/bad.cpp:3:|only platform/web/ includes emscripten"
  "src/catalogue/bad.cpp|<random>|src/catalogue/bad.cpp:3:|platform/'s generator"
  "src/spreads/bad.cpp|<sstream>|src/spreads/bad.cpp:3:|not among the standard headers the program logic may use"
  "data/bad.cpp|<fstream>|data/bad.cpp:3:|files and the console go through platform/"
)
for c in "${cases[@]}"; do
  IFS='|' read -r file inc where why <<<"$c"
  new_tree
  case $file in
    data/*) plant "$file" catalogue/spreads.h "$inc" ;;
    *) plant "$file" "${file#src/}" "$inc" ;;
  esac
  out=$(bash "$check" "$tree") && fail "$file including $inc passed"
  [[ $out == *"$where"*"$why"* ]] || fail "$file including $inc: expected '$where ... $why', got: $out"
done

# A system header in a platform/ header that the logic includes, or in one
# such a header includes, reaches the logic too.
new_tree
plant src/deck/bad.cpp platform/pc.h
plant src/platform/pc.h platform/clock.h '<cstdint>'
plant src/platform/clock.h '<ctime>'
plant src/platform/for_backends.h '<unistd.h>'
out=$(bash "$check" "$tree") && fail "<ctime> through platform/pc.h into deck/ passed"
[[ $out == *"src/platform/clock.h:2:"*"<ctime>"*"through src/deck/bad.cpp"*"a .cpp file of platform/"* ]] ||
  fail "<ctime> through platform/pc.h into deck/: got: $out"
[[ $out != *for_backends.h* ]] || fail "a platform/ header the logic does not include was refused: $out"

# The order is the one cmake/layers.txt gives: a layer put in between is
# checked as the others are.
new_tree platform core devices screen deck catalogue print journal spreads manual app
plant src/journal/ok.cpp print/x.h journal/x.h
plant src/spreads/ok.cpp journal/x.h
out=$(bash "$check" "$tree") || fail "a layer added to cmake/layers.txt was refused: $out"
plant src/print/bad.cpp print/x.h journal/x.h
out=$(bash "$check" "$tree") && fail "print/ including the journal/ above it passed"
[[ $out == *"src/print/bad.cpp:3:"*"print/ may not include journal/"* ]] ||
  fail "print/ including journal/: got: $out"
echo "ok"
