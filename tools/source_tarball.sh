#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The source the page is built from, as one tarball in the page folder, so
# that whoever serves the folder serves its source with it:
#
#   tools/source_tarball.sh SOURCE_DIR OUTPUT.tar.gz
#
# A git checkout gives its files as they are now, uncommitted changes and new
# files included (what git ignores and build folders are left out); any other
# tree gives its files without build folders and downloaded packages. The
# file is replaced only when its bytes change.
set -euo pipefail
(($# == 2)) || { echo "usage: tools/source_tarball.sh SOURCE_DIR OUTPUT.tar.gz" >&2; exit 2; }
source_dir=$1
output=$2
mkdir -p "$(dirname "$output")"
made="$(mktemp "$output.XXXXXX")"
trap 'rm -f "$made"' EXIT
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  # The working tree as a git tree, through an index of our own, so the
  # checkout's index and files stay as they are.
  index="$(mktemp)"
  trap 'rm -f "$made" "$index"' EXIT
  # A build folder inside the tree that git does not ignore (one not named
  # build*) is no source: left in, the tarball would take in the build,
  # itself included.
  skip=()
  while IFS= read -r -d '' folder; do
    [[ -f $source_dir/$folder/CMakeCache.txt ]] && skip+=(":(exclude)$folder")
  done < <(git -C "$source_dir" ls-files -z --others --exclude-standard --directory)
  tree="$(cd "$source_dir" && export GIT_INDEX_FILE="$index" && git read-tree HEAD &&
    git add -A -- . "${skip[@]}" && git write-tree)"
  git -C "$source_dir" archive --format=tar --prefix=corvalet/ "$tree" | gzip -9n >"$made"
else
  tar -C "$source_dir" --sort=name --owner=0 --group=0 --numeric-owner --transform 's|^\.|corvalet|' \
    --exclude='./build*' --exclude-tag-all=CMakeCache.txt --exclude=node_modules -cf - . | gzip -9n >"$made"
fi
if cmp -s "$made" "$output"; then
  exit 0
fi
chmod 644 "$made"
mv "$made" "$output"
