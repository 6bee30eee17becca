#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Holds the tree to its naming rules and to docs/NAMES.md, the list of the
# names the program keeps as its own (procedures, device wrappers, variables):
#
#  1. every name docs/NAMES.md lists is declared in the file it names, with its
#     gloss: a comment on the line above it, or after it on its own line;
#  2. the allow-lists of .clang-tidy (its FunctionIgnoredRegexp,
#     MemberIgnoredRegexp and VariableIgnoredRegexp) hold exactly the names of
#     docs/NAMES.md with a capital, the ones the naming rules would refuse;
#  3. clang-tidy-14 finds no name out of style in the sources the build
#     compiles (its compile_commands.json), nor in the page's and the
#     fuzzers' sources, which only their own builds compile.
#
#   tools/check_names.sh [--lists] [--root DIR] [--build DIR] [-j JOBS]
#
# --lists runs 1 and 2 alone, in a second. The root is the repository and the
# build folder ROOT/build (configured with the default preset when it has no
# compile_commands.json yet); JOBS defaults to the number of processors.
# Prints each fault as FILE:LINE: message and exits 1 when there is one.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build=""
lists_only=false
jobs="$(nproc)"
while (($#)); do
  case $1 in
    --lists) lists_only=true ;;
    --root) root="$(cd "$2" && pwd)"; shift ;;
    --build) build="$2"; shift ;;
    -j) jobs="$2"; shift ;;
    *) echo "usage: tools/check_names.sh [--lists] [--root DIR] [--build DIR] [-j JOBS]" >&2; exit 2 ;;
  esac
  shift
done
build="${build:-$root/build}"
names="$root/docs/NAMES.md"
tidy_config="$root/.clang-tidy"
faults=0
fault() { echo "$*"; faults=$((faults + 1)); }

# Name and file of each row of docs/NAMES.md's tables.
rows=()
# shellcheck disable=SC2016 # the backquotes are the table's, not an expansion
while IFS= read -r row; do rows+=("$row"); done < <(
  sed -nE 's/^\| `([A-Za-z_][A-Za-z0-9_]*)` \| ([^|]*[^| ]) +\|.*/\1 \2/p' "$names")
((${#rows[@]})) || fault "docs/NAMES.md: no names found in its tables"

# 1. Declared and glossed: the first line of the file where the name stands
# outside a comment and a preprocessor line, and the comment with it.
for row in "${rows[@]}"; do
  name=${row%% *}
  file=${row#* }
  [[ $file == "("* ]] && continue  # a framework's name, declared by it
  if [[ ! -f "$root/$file" ]]; then
    fault "docs/NAMES.md: $name: no file $file"
    continue
  fi
  verdict=$(awk -v name="$name" '
    BEGIN { word = "(^|[^A-Za-z0-9_])" name "([^A-Za-z0-9_]|$)" }
    /^[ \t]*#/ { previous = $0; next }
    {
      code = $0
      sub(/\/\/.*/, "", code)
      if (code ~ word) {
        line = NR
        glossed = ($0 ~ /\/\//) || (previous ~ /^[ \t]*\/\//)
        exit
      }
      previous = $0
    }
    END {
      if (!line) print "missing"
      else if (!glossed) print line
      else print "ok"
    }' "$root/$file")
  case $verdict in
    ok) ;;
    missing) fault "$file: $name is listed in docs/NAMES.md but not declared here" ;;
    *) fault "$file:$verdict: $name has no gloss (a comment above it or after it on its line)" ;;
  esac
done

# 2. The allow-lists are the names with a capital, no more and no fewer.
allowed=$(sed -nE "s/.*(Function|Member|Variable)IgnoredRegexp, value: '\\^\\(([^)]*)\\)\\$'.*/\\2/p" \
  "$tidy_config" | tr '|' '\n' | sort)
listed=$(for row in "${rows[@]}"; do echo "${row%% *}"; done | grep '[A-Z]' | sort || true)
while IFS= read -r name; do
  [[ -n $name ]] && fault ".clang-tidy: $name is allowed but not a name with a capital in docs/NAMES.md"
done < <(comm -23 <(echo "$allowed") <(echo "$listed"))
while IFS= read -r name; do
  [[ -n $name ]] && fault "docs/NAMES.md: $name has a capital but no .clang-tidy allow-list holds it"
done < <(comm -13 <(echo "$allowed") <(echo "$listed"))

if $lists_only || ((faults)); then
  ((faults == 0)) || exit 1
  exit 0
fi

# 3. clang-tidy over the sources, the build's with their own commands, the
# page's and the fuzzers' with the include folders they use.
# A fresh machine gets its packages first, as tools/test.sh does.
tools="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if ! command -v clang-tidy-14 >/dev/null || [[ ! -f $build/compile_commands.json ]]; then
  bash "$tools/deps.sh" desktop
fi
if [[ ! -f $build/compile_commands.json ]]; then
  (cd "$root" && cmake --preset default >/dev/null)
fi
in_build=()
others=()
while IFS=' ' read -r kind file; do
  if [[ $kind == build ]]; then in_build+=("$file"); else others+=("$file"); fi
done < <(python3 - "$build/compile_commands.json" "$root" <<'EOF'
import json, os, sys
database, root = sys.argv[1], os.path.realpath(sys.argv[2])
ours = ("src", "data", "tests", "tools", "music", "bench", "fuzz", "cmake")
def is_ours(path):
    rel = os.path.relpath(os.path.realpath(path), root)
    return rel.split(os.sep)[0] in ours
compiled = set()
for entry in json.load(open(database)):
    path = os.path.join(entry["directory"], entry["file"])
    if is_ours(path):
        compiled.add(os.path.realpath(path))
for path in sorted(compiled):
    print("build", path)
for folder in ("src", "fuzz"):
    for top, _, files in os.walk(os.path.join(root, folder)):
        for name in sorted(files):
            path = os.path.realpath(os.path.join(top, name))
            if name.endswith(".cpp") and path not in compiled:
                print("other", path)
EOF
)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
# clang-tidy finds the tree's .clang-tidy from each file's folder, so the
# system's headers, which have none, are not checked at all: given the file
# on the command line it would check every name in them too, only to drop
# the findings, and spend twice as long.
printf '%s\n' "${in_build[@]}" |
  xargs -r -P "$jobs" -n 4 clang-tidy-14 --quiet -p "$build" \
    >>"$log" 2>&1 || status=1
flags=(-std=c++20 -I"$root" -I"$root/src" -I"$root/tests")
emscripten_include=/usr/share/emscripten/cache/sysroot/include
[[ -d $emscripten_include ]] && flags+=(-idirafter "$emscripten_include")
if ((${#others[@]})); then
  printf '%s\n' "${others[@]}" |
    xargs -r -P "$jobs" -I{} clang-tidy-14 --quiet {} -- "${flags[@]}" \
      >>"$log" 2>&1 || status=1
fi
# clang-tidy counts the warnings it kept quiet in system headers; the rest is findings.
grep -vE '^[0-9]+ (warnings?|errors?)( and [0-9]+ errors?)? generated\.$' "$log" || true
exit "$status"
