#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Checks the layer rule: a folder of src/ includes only itself and the folders
# below it, in this order, bottom to top:
#
#   platform  core  devices  screen  deck  catalogue  print  spreads  manual  app
#
# The backends (platform/headless, platform/sdl, platform/printers) stand on
# platform/ alone, include no other backend, and only app/ includes them: the
# program logic is written against platform/ and never sees a window, a script
# or a printer device. A table in data/ is checked as part of the folder that
# declares its type (the header it includes).
#
#   tools/check_includes.sh [ROOT]     (default: the repository)
#
# Prints every include that breaks the rule as FILE:LINE: message and exits 1.
set -euo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"

layers=(platform core devices screen deck catalogue print spreads manual app)
declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done
backends=" headless sdl printers "

# The unit a file or an include names: "platform/sdl" for a backend, else the
# top folder.
unit_of() {
  local path=$1 top rest
  top=${path%%/*}
  rest=${path#*/}
  if [[ $top == platform && $rest == */* && $backends == *" ${rest%%/*} "* ]]; then
    echo "platform/${rest%%/*}"
  else
    echo "$top"
  fi
}

# May a file of unit $1 include a header of unit $2? Empty when it may, else why not.
why_not() {
  local from=$1 to=$2
  [[ $from == "$to" ]] && return 0
  if [[ $to == platform/* ]]; then
    [[ $from == app ]] || echo "only app/ includes a backend ($to)"
    return 0
  fi
  if [[ -z ${rank[$to]+x} ]]; then
    echo "$to/ is not a layer"
    return 0
  fi
  if [[ $from == platform/* ]]; then
    [[ $to == platform ]] || echo "a backend stands on platform/ alone, not on $to/"
    return 0
  fi
  if ((rank[$to] > rank[$from])); then
    echo "$from/ may not include $to/, which stands above it"
  fi
}

status=0
check_file() {
  local file=$1 unit=$2 line_no=0 line inc to why
  while IFS= read -r line || [[ -n $line ]]; do
    line_no=$((line_no + 1))
    [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]] || continue
    inc=${BASH_REMATCH[1]}
    [[ $inc == */* ]] || continue
    to=$(unit_of "$inc")
    why=$(why_not "$unit" "$to")
    if [[ -n $why ]]; then
      echo "${file#"$root"/}:$line_no: #include \"$inc\": $why"
      status=1
    fi
  done <"$file"
}

while IFS= read -r -d '' file; do
  rel=${file#"$root"/src/}
  check_file "$file" "$(unit_of "$rel")"
done < <(find "$root/src" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)

# A data table belongs to the folder whose header it includes first.
while IFS= read -r -d '' file; do
  first=$(grep -m1 -oE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+/[^"]+"' "$file" | sed -E 's/.*"([^"]+)"/\1/' || true)
  if [[ -z $first ]]; then
    echo "${file#"$root"/}:1: a data table includes the header that declares its type"
    status=1
    continue
  fi
  check_file "$file" "$(unit_of "$first")"
done < <(find "$root/data" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)

exit "$status"
