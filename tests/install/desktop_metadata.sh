#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The desktop entry, the AppStream metainfo, the icons and the manual page as
# a desktop and its software centre read them, clean for their validators
# (desktop-file-validate, appstreamcli validate --pedantic, mandoc -T lint);
# the release each names, with its date and notes, and the addresses, each
# from its one place.
set -euo pipefail
# shellcheck source=installed_run.bash
source "$(dirname "$0")/installed_run.bash"
# shellcheck source=metadata_checks.bash
source "$(dirname "$0")/metadata_checks.bash"
need_tools desktop-file-validate appstreamcli mandoc dpkg-parsechangelog man
packaging="$CORVALET_SOURCE/packaging"
configured="$CORVALET_BUILD/packaging"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

desktop=$(compgen -G "$configured/*.desktop") || fail "no configured desktop entry in $configured"
metainfo=$(compgen -G "$configured/*.metainfo.xml") || fail "no configured metainfo in $configured"

validate_desktop_and_metainfo "$desktop" "$metainfo" "$tmp"
grep -q '<project_license>GPL-2.0-or-later</project_license>' "$metainfo" ||
  fail "the metainfo does not give the licence as GPL-2.0-or-later"
# The launchable must be the desktop entry that is installed beside it.
grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $(basename "$desktop")"

# Every screenshot the metainfo names is committed, at the size it claims.
names=$(grep -o 'screenshots/[a-z-]*\.png' "$metainfo" | sed 's|screenshots/||')
[[ -n $names ]] || fail "the metainfo names no screenshots"
for name in $names; do
  file "$packaging/screenshots/$name" | grep -q '640 x 480' ||
    fail "screenshot $name is missing or not 640x480"
done

for size in 16 32 48 64 128 256; do
  file "$packaging/icons/corvalet-$size.png" | grep -q "$size x $size, 8-bit/color RGBA" ||
    fail "icon corvalet-$size.png is not a ${size}x$size RGBA PNG"
done

# The release the metainfo, the Debian changelog and the manual page name is
# the newest of packaging/releases, with its date and its notes.
newest=$(grep -m 1 -E '^[0-9]+\.[0-9]+\.[0-9]+ [0-9]{4}-[0-9]{2}-[0-9]{2}$' "$packaging/releases") ||
  fail "packaging/releases names no release"
version=${newest% *} date=${newest#* }
grep -q "<release version=\"$version\" date=\"$date\">" "$metainfo" ||
  fail "the metainfo's release is not $version of $date: $(grep '<release ' "$metainfo")"
grep -q '<li>The first release' "$metainfo" || fail "the metainfo's release has no notes"
changelog="$configured/changelog.Debian"
head -n 1 "$changelog" | grep -q "^corvalet ($version-1) " ||
  fail "the Debian changelog does not begin with $version: $(head -n 1 "$changelog")"
grep -q "^  \* The first release" "$changelog" || fail "the Debian changelog has no notes"
stamp=$(sed -n 's/^ -- .*  \(.*\)$/\1/p' "$changelog" | head -n 1)
[[ $(TZ=UTC date -d "$stamp" '+%Y-%m-%d %a') == "$date $(TZ=UTC date -d "$date" '+%a')" ]] ||
  fail "the Debian changelog's date '$stamp' is not $date or its weekday is wrong"
dpkg-parsechangelog -l "$changelog" >"$tmp/parsed" 2>"$tmp/parse.log" ||
  fail "dpkg-parsechangelog: $(cat "$tmp/parse.log")"
[[ ! -s $tmp/parse.log ]] || fail "dpkg-parsechangelog warns: $(cat "$tmp/parse.log")"
grep -q "^\.TH CORVALET 6 $date " "$configured/corvalet.6" ||
  fail "the manual page is not dated $date: $(grep '^\.TH' "$configured/corvalet.6")"

# The addresses come from the one home page setting.
home=$(sed -n 's|.*<url type="homepage">\(.*\)</url>.*|\1|p' "$metainfo")
[[ -n $home ]] || fail "the metainfo has no home page"
for row in "bugtracker|$home/issues" "vcs-browser|$home/source"; do
  grep -qF "<url type=\"${row%|*}\">${row#*|}</url>" "$metainfo" || fail "the metainfo's ${row%|*} is not ${row#*|}"
done
grep -qF "$home/issues" "$configured/corvalet.6" || fail "the manual page does not send reports to $home/issues"
grep -qx "Source: $home/source" "$configured/copyright" || fail "the copyright file's source is not $home/source"

lint_manual_pages "$tmp" "$configured/corvalet.6" "$configured/corvalet-journal.6"

# Each page as man shows it, 80 columns wide, into $tmp/PAGE.txt: without a
# warning, and with each of its sections.
render_manual_page() {  # page section...
  local page=$1 section
  shift
  MANWIDTH=80 man --warnings -l "$configured/$page" >"$tmp/$page.txt" 2>"$tmp/$page.log" ||
    fail "man -l $page failed: $(cat "$tmp/$page.log")"
  [[ ! -s $tmp/$page.log ]] || fail "$page renders with warnings: $(cat "$tmp/$page.log")"
  for section; do
    grep -q "^$section" "$tmp/$page.txt" || fail "$page has no $section section"
  done
}
render_manual_page corvalet.6 KEYS MOUSE PRINTING ENVIRONMENT COPYRIGHT
render_manual_page corvalet-journal.6 COMMANDS FILES 'EXIT STATUS'

grep -q 'GNU General Public License' "$tmp/corvalet.6.txt" || fail "the manual page names no licence"
grep -q 'JOURNAL' "$tmp/corvalet.6.txt" || fail "the manual page does not tell of the journal"
grep -q 'Hershey' "$tmp/corvalet.6.txt" || fail "the manual page does not credit the Hershey fonts"

# The second action starts the program with the journal on.
grep -qx 'Actions=keep-readings;' "$desktop" || fail "the desktop entry has no journal action"
grep -qx 'Name=Corvalet (keep my readings)' "$desktop" || fail "the journal action's name"
grep -qx 'Exec=env CORVALET_JOURNAL=1 corvalet' "$desktop" || fail "the journal action's command"

echo "1 passed, 0 failed"
