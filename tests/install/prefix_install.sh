#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs into a temporary prefix, moves the tree elsewhere, and runs the
# launcher from a folder of the user's: the program must still find its
# pictures and its music program.
set -euo pipefail
# shellcheck source=installed_run.bash
source "$(dirname "$0")/installed_run.bash"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cmake --install "$CORVALET_BUILD" --prefix "$tmp/first" >"$tmp/install.log" ||
  fail "cmake --install failed: $(tail -5 "$tmp/install.log")"
mv "$tmp/first" "$tmp/moved"
prefix="$tmp/moved"

for file in bin/corvalet bin/corvalet-journal share/man/man6/corvalet-journal.6.gz \
  libexec/corvalet/corvalet libexec/corvalet/MUSIC \
  libexec/corvalet/corvalet-player libexec/corvalet/SBSIM share/corvalet/pictures/card.put \
  share/corvalet/pictures/maidam.put share/corvalet/pictures/s44.put \
  share/corvalet/tunes/tune01.mid share/corvalet/tunes/tune13.mid share/man/man6/corvalet.6.gz \
  share/doc/corvalet/copyright \
  share/icons/hicolor/16x16/apps/corvalet.png share/icons/hicolor/256x256/apps/corvalet.png; do
  [[ -e $prefix/$file ]] || fail "not installed: $file"
done
compgen -G "$prefix/share/applications/*.desktop" >/dev/null || fail "no desktop entry installed"
compgen -G "$prefix/share/metainfo/*.metainfo.xml" >/dev/null || fail "no metainfo installed"
# Only the launcher and the journal command go on the user's PATH, and no
# program lies among the data.
[[ $(cd "$prefix/bin" && printf '%s ' *) == "corvalet corvalet-journal " ]] ||
  fail "bin/ holds more than the launcher and the journal command: $(ls "$prefix/bin")"
programs_in_share=$(find "$prefix/share" -type f -perm /111)
[[ -z $programs_in_share ]] || fail "executables under share/: $programs_in_share"

launcher="$prefix/bin/corvalet"
"$launcher" --help >"$tmp/help" || fail "--help exited $?"
grep -q '^Usage: corvalet' "$tmp/help" || fail "--help printed no usage"
"$launcher" --version >"$tmp/version" || fail "--version exited $?"
grep -qE '^corvalet [0-9]+\.[0-9]+\.[0-9]+$' <(head -n 1 "$tmp/version") ||
  fail "--version began with '$(head -n 1 "$tmp/version")'"
grep -q 'GPL-2.0-or-later' "$tmp/version" || fail "--version names no licence: $(cat "$tmp/version")"
grep -q 'NO WARRANTY' "$tmp/version" || fail "--version disclaims no warranty"
# It points at the copyright notice of the tree it was started from.
grep -qF "$prefix/share/doc/corvalet/copyright" "$tmp/version" ||
  fail "--version does not point at $prefix/share/doc/corvalet/copyright: $(cat "$tmp/version")"
code=0
"$launcher" --fullscreen 2>/dev/null || code=$?
[[ $code == 2 ]] || fail "an unknown argument should exit 2, not $code"

check_installed_run "$launcher" "$tmp/run"

# With the music turned off the program finds no music driver and sends no
# command line.
rm -f "$tmp/run/music.log"
printf 'key x\nkey q\n' >"$tmp/run/user/quiet"
(cd "$tmp/run/user" &&
  env PATH=/usr/bin:/bin COMSPEC="$tmp/run/shell" CORVALET_MUSIC=0 CORVALET_VIDEO=headless \
    CORVALET_SCRIPT=quiet "$launcher") || fail "the run without music ended with $?"
[[ ! -e $tmp/run/music.log ]] || fail "CORVALET_MUSIC=0 still sent: $(cat "$tmp/run/music.log")"

# A printout file named relative to the user's folder lands there.
printf 'key x\nkey a\nkey p\nkey q\n' >"$tmp/run/user/print"
(cd "$tmp/run/user" &&
  env PATH=/usr/bin:/bin CORVALET_MUSIC=0 CORVALET_VIDEO=headless CORVALET_SCRIPT=print \
    CORVALET_PRINTER=readings.txt "$launcher") || fail "the printing run ended with $?"
grep -q "THE STAR SPREAD" "$tmp/run/user/readings.txt" 2>/dev/null ||
  fail "the printout did not land in readings.txt in the user's folder"
# The journal command of the moved tree, on a journal in the user's folder.
(cd "$tmp/run/user" && CORVALET_JOURNAL_FILE=readings.sqlite3 "$prefix/bin/corvalet-journal" \
  add --spread D 17 >/dev/null) || fail "corvalet-journal add ended with $?"
(cd "$tmp/run/user" && CORVALET_JOURNAL_FILE=readings.sqlite3 "$prefix/bin/corvalet-journal" \
  show 1 --raw) | grep -q "THE DAILY HOROSCOPE SPREAD" || fail "corvalet-journal show printed no printout"
rm -f "$tmp/run/user/readings.sqlite3"

# The README's way to uninstall a prefix install leaves no file behind.
(cd "$prefix" && rm -rf bin/corvalet bin/corvalet-journal libexec/corvalet share/corvalet \
  share/doc/corvalet share/man/man6/corvalet.6.gz share/man/man6/corvalet-journal.6.gz \
  share/applications/*corvalet.desktop \
  share/metainfo/*corvalet.metainfo.xml share/icons/hicolor/*/apps/corvalet.png)
left=$(find "$prefix" ! -type d)
[[ -z $left ]] || fail "the README's uninstall left: $left"
grep -qF 'share/metainfo/*corvalet.metainfo.xml share/icons/hicolor/*/apps/corvalet.png' \
  "$CORVALET_SOURCE/README.md" || fail "the README no longer uninstalls as this test does"

echo "1 passed, 0 failed"
