#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# A longer fuzzing session than CI's: every fuzzer for SECONDS (default 600),
# side by side, each with WORKERS processes (default: the cores shared out).
# Builds the fuzzers with clang first when they are not there yet.
#
#   fuzz/run_fuzzers.sh [SECONDS] [BUILD_DIR]
#
# The corpora grow in BUILD_DIR/fuzz/corpus/ from one session to the next. An
# input that breaks a reader is left in BUILD_DIR/fuzz/artifacts/<target>/;
# copy it into tests/reliability/crashes/<target>/ so that every build
# replays it, and fix the reader.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-600}"
build="${2:-$root/build-fuzz}"
targets=(picture script music_line midi_length)

if [[ ! -x "$build/fuzz/fuzz_picture" ]]; then
  CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCORVALET_SANITIZE=ON -DCORVALET_FUZZ=ON -DCORVALET_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

workers="${WORKERS:-$(( $(nproc) / ${#targets[@]} > 0 ? $(nproc) / ${#targets[@]} : 1 ))}"
# The arguments each fuzzer's CTest test runs with, so both runs agree.
args_of() {
  ctest --test-dir "$build" -R "^fuzz\.$1\$" --show-only=json-v1 |
    python3 -c 'import json,sys; t=json.load(sys.stdin)["tests"][0]; print("\n".join(t["command"][1:]))'
}

pids=()
for t in "${targets[@]}"; do
  mapfile -t args < <(args_of "$t")
  args=("${args[@]/#-max_total_time=*/-max_total_time=$seconds}")
  log="$build/fuzz/$t.log"
  echo "fuzz_$t: $seconds s with $workers workers, log in $log"
  "$build/fuzz/fuzz_$t" -fork="$workers" -ignore_crashes=1 "${args[@]}" >"$log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  wait "${pids[$i]}" || status=1
done

found=0
for t in "${targets[@]}"; do
  dir="$build/fuzz/artifacts/$t"
  n=$(find "$dir" -type f | wc -l)
  runs=$(grep -oE '^#[0-9]+' "$build/fuzz/$t.log" | tail -n1 | tr -d '#' || true)
  echo "fuzz_$t: ${runs:-?} inputs run, $n inputs that broke it in $dir"
  found=$((found + n))
done
((found == 0)) || { echo "copy each into tests/reliability/crashes/<target>/ and fix the reader"; exit 1; }
exit "$status"
