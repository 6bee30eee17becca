#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Checks the layer rule: a folder of src/ includes only itself and the folders
# below it, in the order cmake/layers.txt gives, bottom to top. Every folder
# under src/platform/ is a backend: it stands on platform/ alone, includes no
# other backend, and only app/ includes it, so the program logic is written
# against platform/ and never sees a window, a script or a printer device. A
# table in data/ is checked as part of the folder that declares its type (the
# header it includes first).
#
# Above platform/, and in the headers of platform/ that the layers above
# include (and the platform/ headers those include), the only system headers
# are the standard library's that reach nothing outside the program (the list
# below): files, the console, the clock, threads, the environment and
# everything of the system go through platform/.
#
#   tools/check_includes.sh [ROOT]     (default: the repository)
#
# Prints every include that breaks the rule as FILE:LINE: message and exits 1.
set -euo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"

layers=()
while IFS= read -r line || [[ -n $line ]]; do
  line=${line%%#*}
  line=${line//[[:space:]]/}
  [[ -n $line ]] && layers+=("$line")
done <"$root/cmake/layers.txt"
declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done
[[ ${layers[0]-} == platform ]] || {
  echo "cmake/layers.txt:1: the bottom layer is platform, not '${layers[0]-}'"
  exit 1
}

# The standard library headers the program logic may include: containers,
# strings, algorithms and arithmetic, nothing that reaches the system.
logic_headers=" algorithm any array bit bitset cassert cctype cfloat charconv cinttypes climits
  cmath compare complex concepts cstddef cstdint cstring deque exception expected forward_list
  functional initializer_list iterator limits list map memory memory_resource new numbers
  numeric optional queue ranges ratio set source_location span stack stdexcept string
  string_view tuple type_traits typeindex typeinfo unordered_map unordered_set utility
  valarray variant vector version "
logic_headers=${logic_headers//$'\n'/ }

# Why a header that is not on the list is kept out of the program logic:
# sets `why`. (The helpers here set variables rather than print, so that a
# check of the whole tree starts no process an include.)
why_not_header() {
  case $1 in
    SDL*) why="only platform/sdl/ includes SDL" ;;
    emscripten*) why="only platform/web/ includes emscripten" ;;
    fstream | iostream | istream | ostream | cstdio | syncstream | print | filesystem)
      why="files and the console go through platform/" ;;
    chrono | ctime) why="the clock goes through platform/ (Pc::time_now, Backend::now_ms)" ;;
    thread | mutex | shared_mutex | condition_variable | future | semaphore | latch | barrier | \
      stop_token | atomic)
      why="the program has one thread and pauses through platform/" ;;
    cstdlib) why="the environment, commands and the program's end go through platform/" ;;
    csignal | csetjmp) why="signals and jumps out of the program are platform/'s" ;;
    cerrno) why="errno tells of system calls, which only platform/ makes" ;;
    random) why="random numbers come from platform/'s generator (Pc::rand)" ;;
    clocale | locale | codecvt | cwchar | cwctype | cuchar)
      why="the locale is the system's; text conversions are platform/'s" ;;
    */* | *.h) why="a system header: only platform/ and its backends include one" ;;
    *) why="not among the standard headers the program logic may use (tools/check_includes.sh)" ;;
  esac
}

# The unit a file or an include names, into `unit`: "platform/sdl" for a
# backend (any folder under platform/), else the top folder.
unit_of() {
  local path=$1 top rest
  top=${path%%/*}
  rest=${path#*/}
  if [[ $top == platform && $rest == */* ]]; then
    unit="platform/${rest%%/*}"
  else
    unit=$top
  fi
}

# May a file of unit $1 include a header of unit $2? Sets `why` to why not,
# empty when it may.
why_not() {
  local from=$1 to=$2
  why=
  [[ $from == "$to" ]] && return 0
  if [[ $to == platform/* ]]; then
    [[ $from == app ]] || why="only app/ includes a backend ($to)"
    return 0
  fi
  if [[ -z ${rank[$to]+x} ]]; then
    why="$to/ is not a layer (cmake/layers.txt)"
    return 0
  fi
  if [[ $from == platform/* ]]; then
    [[ $to == platform ]] || why="a backend stands on platform/ alone, not on $to/"
    return 0
  fi
  if ((rank[$to] > rank[$from])); then
    why="$from/ may not include $to/, which stands above it"
  fi
}

# An include line: "header" or <header>.
include_line='^[[:space:]]*#[[:space:]]*include[[:space:]]*(["<])([^">]+)[">]'
status=0
# The headers of platform/ that the layers above include, each with the
# first file that includes it: their system headers reach the logic too.
declare -A seen_by
logic_sees=()
# check_file FILE UNIT SYSTEM [ORDER]: SYSTEM is 1 where system headers are
# kept out; ORDER 0 leaves out the layer order (a file checked before).
check_file() {
  local file=$1 from=$2 system=$3 order=${4:-1} line_no=0 line inc unit why
  while IFS= read -r line || [[ -n $line ]]; do
    line_no=$((line_no + 1))
    [[ $line =~ $include_line ]] || continue
    inc=${BASH_REMATCH[2]}
    if [[ ${BASH_REMATCH[1]} == "<" ]]; then
      ((system)) || continue
      [[ $logic_headers == *" $inc "* ]] && continue
      if [[ $from == platform ]]; then
        why="the layers above see this header (through ${seen_by[${file#"$root"/src/}]}):"
        why+=" a system header goes in a .cpp file of platform/"
      else
        why_not_header "$inc"
      fi
      echo "${file#"$root"/}:$line_no: #include <$inc>: $why"
      status=1
      continue
    fi
    [[ $inc == */* ]] || continue
    unit_of "$inc"
    if ((system)) && [[ $unit == platform && -z ${seen_by[$inc]+x} ]]; then
      seen_by[$inc]=${seen_by[${file#"$root"/src/}]:-${file#"$root"/}}
      logic_sees+=("$inc")
    fi
    ((order)) || continue
    why_not "$from" "$unit"
    if [[ -n $why ]]; then
      echo "${file#"$root"/}:$line_no: #include \"$inc\": $why"
      status=1
    fi
  done <"$file"
}

# Whether files of a unit keep system headers out: every layer above
# platform/ (platform/'s headers that they include are checked after them).
keeps_system_out() {  # unit
  [[ $1 != platform && $1 != platform/* ]]
}

sources() {  # sources FOLDER: its C++ files, in order, each ended by a NUL
  [[ -d $root/$1 ]] || return 0
  find "$root/$1" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z
}

while IFS= read -r -d '' file; do
  unit_of "${file#"$root"/src/}"
  system=0
  keeps_system_out "$unit" && system=1
  check_file "$file" "$unit" "$system"
done < <(sources src)

# A data table belongs to the folder whose header it includes first.
while IFS= read -r -d '' file; do
  first=$(grep -m1 -oE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+/[^"]+"' "$file" | sed -E 's/.*"([^"]+)"/\1/' || true)
  if [[ -z $first ]]; then
    echo "${file#"$root"/}:1: a data table includes the header that declares its type"
    status=1
    continue
  fi
  unit_of "$first"
  system=0
  keeps_system_out "$unit" && system=1
  check_file "$file" "$unit" "$system"
done < <(sources data)

# The platform/ headers the logic sees, and those they include in turn.
for ((i = 0; i < ${#logic_sees[@]}; i++)); do
  header=$root/src/${logic_sees[$i]}
  [[ -f $header ]] && check_file "$header" platform 1 0
done

exit "$status"
