#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The names check passes on the tree's lists as they are; it names the file and
# line of a kept name without a gloss and every difference between
# docs/NAMES.md and the allow-lists of .clang-tidy; and the naming rules,
# run by clang-tidy, refuse a capitalised function of our own while they let
# a kept one pass.
set -uo pipefail
source_dir="${CORVALET_SOURCE:-$(cd "$(dirname "$0")/../.." && pwd)}"
check="$source_dir/tools/check_names.sh"
# shellcheck source=../support/common.bash
source "$source_dir/tests/support/common.bash"

out=$(bash "$check" --lists) || fail "the tree's names and their lists disagree: $out"

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
fresh_copy() {
  rm -rf "${tree:?}"/*
  rm -f "$tree/.clang-tidy"
  mkdir -p "$tree/docs"
  cp -r "$source_dir/src" "$tree/"
  cp "$source_dir/docs/NAMES.md" "$tree/docs/"
  cp "$source_dir/.clang-tidy" "$tree/"
}

# Each planted fault: what it is, the file and the edit that plant it, and
# what the check must say about it.
# shellcheck disable=SC2016 # the backquotes are the table's, not an expansion
cases=(
  "a gloss removed" src/screen/regions.h
  's#^// Clears the text area, .*##'
  "src/screen/regions.h:29: EraseText has no gloss"

  "a listed name not declared" docs/NAMES.md
  's#^\| `Wisdom2` #| `Wisdom3` #'
  "src/manual/chart.h: Wisdom3 is listed in docs/NAMES.md but not declared here"

  "a kept name left off the allow-list" .clang-tidy
  's#\|CurKey\|#|#'
  "docs/NAMES.md: CurKey has a capital but no .clang-tidy allow-list holds it"

  "an allowed name not listed" .clang-tidy
  's#\^\(Cardnumber\)#^(Cardnumber|DrawThing)#'
  ".clang-tidy: DrawThing is allowed but not a name with a capital in docs/NAMES.md"

  "a listed file that is not there" docs/NAMES.md
  's#\| src/deck/shuffle.h \|#| src/deck/sorting.h |#'
  "docs/NAMES.md: Shuffle: no file src/deck/sorting.h"
)
for ((i = 0; i < ${#cases[@]}; i += 4)); do
  what=${cases[i]} file=${cases[i + 1]} edit=${cases[i + 2]} expected=${cases[i + 3]}
  fresh_copy
  sed -i -E "$edit" "$tree/$file"
  out=$(bash "$check" --lists --root "$tree") && fail "$what: the check passed"
  grep -qF -- "$expected" <<<"$out" || fail "$what: expected \"$expected\", got: $out"
done

# The rules themselves, on a tree of one file with a kept name and our own.
command -v clang-tidy-14 >/dev/null || fail "clang-tidy-14 is missing: run tools/deps.sh"
rm -rf "${tree:?}"/* "$tree/.clang-tidy"
mkdir -p "$tree/docs" "$tree/src" "$tree/build"
sed -E "s#(FunctionIgnoredRegexp, value: )'[^']*'#\\1'^(MainOpts)\$'#; \
        s#((Member|Variable)IgnoredRegexp, value: )'[^']*'#\\1'^()\$'#" \
  "$source_dir/.clang-tidy" >"$tree/.clang-tidy"
cat >"$tree/docs/NAMES.md" <<'MD'
| Name | File | What it does |
|---|---|---|
| `MainOpts` | src/menu.h | The menu. |
MD
printf '#pragma once\n// The menu.\nvoid MainOpts();\n' >"$tree/src/menu.h"
cat >"$tree/src/menu.cpp" <<'CPP'
#include "menu.h"
void MainOpts() {}
void DrawThing() {}
void draw_thing() {}
enum class Kind { kFirst, Second };
constexpr int kLimit = 3;
constexpr int kWait_ms = 100;
constexpr int limit = 3;
CPP
printf '[{"directory": "%s", "file": "%s", "command": "c++ -std=c++20 -c %s"}]\n' \
  "$tree/src" "$tree/src/menu.cpp" "$tree/src/menu.cpp" >"$tree/build/compile_commands.json"
out=$(bash "$check" --root "$tree" --build "$tree/build" -j 1) && fail "the planted names passed: $out"
for refused in DrawThing kFirst "'limit'"; do
  grep -q "invalid case style for .*$refused" <<<"$out" || fail "$refused was not refused: $out"
done
for let_pass in MainOpts draw_thing Second kLimit kWait_ms; do
  ! grep -q "'$let_pass'" <<<"$out" || fail "$let_pass was refused: $out"
done
echo "1 passed, 0 failed"
