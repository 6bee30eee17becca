#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Checks the style the tree keeps: every C and C++ file formatted as the
# repository's .clang-format says (clang-format 14, which is Debian's), and
# every shell script clean for shellcheck (with the repository's
# .shellcheckrc). Prints what is wrong, file and line, and exits 1.
#
#   tools/check_style.sh [ROOT]     (default: the repository)
#
# The files are the ones git knows of or would add (so a new script is
# checked before it is committed); build folders and node_modules are not.
set -euo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
cd "$root"

for tool in clang-format-14 shellcheck; do
  command -v "$tool" >/dev/null || { echo "check_style: $tool is missing: run tools/deps.sh" >&2; exit 1; }
done

cpp=()
shell=()
while IFS= read -r -d '' file; do
  [[ -f $file ]] || continue  # deleted, not yet committed
  case $file in
    *.cpp | *.h | *.c) cpp+=("$file") ;;
    *.sh | *.bash) shell+=("$file") ;;
    *)
      # Scripts without the suffix (.ci/run, templates such as the launcher's)
      # say what they are in their first line.
      IFS= read -r first <"$file" || true
      [[ $first =~ ^\#!(/usr/bin/env[[:space:]]+|/bin/|/usr/bin/)(ba)?sh([[:space:]]|$) ]] && shell+=("$file")
      ;;
  esac
done < <(git ls-files -z --cached --others --exclude-standard | sort -z)

# A few files a run, on every core: shellcheck takes a while over a big script.
each() {  # each COMMAND...: runs COMMAND over the files on standard input
  xargs -0 -r -n 8 -P "$(nproc)" "$@"
}
status=0
if ((${#cpp[@]})); then
  printf '%s\0' "${cpp[@]}" | each clang-format-14 --dry-run --Werror || status=1
fi
if ((${#shell[@]})); then
  printf '%s\0' "${shell[@]}" | each shellcheck -f gcc || status=1
fi
((status == 0)) && echo "check_style: ${#cpp[@]} C and C++ files and ${#shell[@]} shell scripts are clean"
exit "$status"
