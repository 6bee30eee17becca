#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The whole test suite once more, built with the address and undefined-
# behaviour sanitizers, and short runs of the fuzzers. Runs after the normal
# test run; its own build folder leaves the normal one alone.
#
#   tools/ci_sanitize.sh [build | test]    (default: both, one after the other)
#
# With clang it builds the "fuzz" preset (build-fuzz/: sanitizers, coverage and
# the fuzzers), else the "sanitize" preset (build-sanitize/).
#
# CORVALET_FUZZ_SECONDS (default 10) sets each fuzzer's run;
# CORVALET_SOAK_ACTIONS (default 30000 here) the soak's size. The window tests
# are not run here (see below). Without clang the suite
# still runs under the sanitizers with the compiler there is, and the
# fuzzers are left out.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
what="${1:-all}"
case $what in
  all | build | test) ;;
  *) echo "usage: tools/ci_sanitize.sh [build | test]" >&2; exit 2 ;;
esac

preset=sanitize
fuzz=OFF
if command -v clang++-14 >/dev/null && command -v clang-14 >/dev/null; then
  preset=fuzz
  fuzz=ON
else
  echo "ci_sanitize: clang-14 is not installed; the fuzzers are left out"
fi
build="$root/build-$preset"

cd "$root"
if [[ $what != test ]]; then
  bash "$root/tools/deps.sh"
  cmake --preset "$preset" -DCORVALET_WERROR="${CORVALET_WERROR:-OFF}" \
    -DCORVALET_FUZZ_SECONDS="${CORVALET_FUZZ_SECONDS:-10}"
  cmake --build --preset "$preset" -j"$jobs"
fi
[[ $what == build ]] && exit 0

# Any report fails the test it came from: undefined behaviour stops the
# program as a memory error does, and leaks count at every exit.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# The soak drives under a third of the normal run's actions here: the
# sanitizers catch a bad access or a leak on the path where it happens, and
# the random scripts reach every screen and printout within the first few
# thousand actions; the normal run keeps the full size, which is what shows a
# slow growth.
export CORVALET_SOAK_ACTIONS="${CORVALET_SOAK_ACTIONS:-30000}"

cd "$build"
status=0
# The window tests are left out: they start the program with a cleared
# environment, so no sanitizer setting reaches it, and SDL's X11 and D-Bus
# libraries keep allocations to the end of the process, which the leak check
# reports. The same screens run headless here, sanitized.
# The page's tests are left out too (label page): the page is emscripten's
# build, which the sanitizers do not reach, and the normal run has driven it
# already. So is the Debian package's: it builds the packages from scratch,
# unsanitized, the same as in the normal run.
ctest --output-on-failure -j"$jobs" --timeout 900 -LE 'window|page' -E '^install\.debian_package$' ||
  status=1

if [[ $fuzz == ON ]]; then
  find "$build/fuzz/artifacts" -type f -printf 'ci_sanitize: a fuzzer found %p\n' 2>/dev/null
fi
exit "$status"
