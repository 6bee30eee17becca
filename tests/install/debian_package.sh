#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Makes the Debian package twice from this commit, in build folders of
# different paths and umasks, and checks that the two are the same bytes, that
# lintian finds nothing to say that is not overridden with a reason, and that
# the package names each library its programs load once. Then installs it with
# dpkg into a root of its own, where its desktop entry, metainfo and manual
# page pass desktop-file-validate, appstreamcli validate --pedantic and
# mandoc -T lint and its changelog dates the release the metainfo names, and
# runs it from there, and moved elsewhere, the way a user would; reads its
# notice page off the screen and its copyright file.
set -euo pipefail
# shellcheck source=installed_run.bash
source "$(dirname "$0")/installed_run.bash"
# shellcheck source=metadata_checks.bash
source "$(dirname "$0")/metadata_checks.bash"
need_tools lintian desktop-file-validate appstreamcli mandoc dpkg-parsechangelog
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
package_sh="$CORVALET_SOURCE/tools/package.sh"

# --- two packages from one commit ---------------------------------------------
bash "$package_sh" "$tmp/a" >"$tmp/a.log" 2>&1 &
first=$!
(umask 002 && bash "$package_sh" "$tmp/elsewhere/b") >"$tmp/b.log" 2>&1 &
second=$!
wait "$first" || fail "tools/package.sh failed: $(tail -20 "$tmp/a.log")"
wait "$second" || fail "tools/package.sh failed in a second folder: $(tail -20 "$tmp/b.log")"
deb=$(compgen -G "$tmp/a/corvalet_*.deb") || fail "no corvalet_*.deb made"
other=$(compgen -G "$tmp/elsewhere/b/corvalet_*.deb") || fail "no second corvalet_*.deb made"
if ! cmp -s "$deb" "$other"; then
  (cd "$tmp/a" && ar x "$deb") && (cd "$tmp/elsewhere/b" && ar x "$other")
  differing=""
  for member in debian-binary control.tar.gz data.tar.gz; do
    cmp -s "$tmp/a/$member" "$tmp/elsewhere/b/$member" || differing+=" $member"
  done
  fail "two packages from one commit differ (members:${differing:- the archive headers})"
fi

# Every date in it is the commit's, every file root's.
if [[ -z ${SOURCE_DATE_EPOCH-} ]] && epoch=$(git -C "$CORVALET_SOURCE" log -1 --format=%ct 2>/dev/null); then
  stamp=$(TZ=UTC date -d "@$epoch" '+%Y-%m-%d %H:%M')
  odd=$(TZ=UTC dpkg-deb -c "$deb" | awk -v stamp="$stamp" '$2 != "root/root" || $4 " " $5 != stamp')
  [[ -z $odd ]] || fail "files not owned by root or not dated $stamp (the commit's): $odd"
fi

# --- lintian --------------------------------------------------------------------
lintian --pedantic --display-info --show-overrides "$deb" >"$tmp/lintian.txt" 2>"$tmp/lintian.err" ||
  fail "lintian failed: $(cat "$tmp/lintian.txt" "$tmp/lintian.err")"
tags=$(grep -E '^[EWIPX]: ' "$tmp/lintian.txt" || true)
[[ -z $tags ]] || fail "lintian --pedantic reports: $tags"
# An overridden tag says why: lintian shows the override's comment before it.
unexplained=$(awk '/^O: / && previous !~ /^N: ./ {print} {previous = $0}' "$tmp/lintian.txt")
[[ -z $unexplained ]] || fail "lintian overrides without a reason: $unexplained"

# --- what it depends on -----------------------------------------------------------
depends=$(dpkg-deb -f "$deb" Depends)
# One entry a line, alternatives split up.
entries=$(tr ',|' '\n' <<<"$depends" | sed 's/^ *//; s/ *$//')
names=$(sed 's/ *(.*//; s/:.*//' <<<"$entries")
repeated=$(sort <<<"$names" | uniq -d)
[[ -z $repeated ]] || fail "Depends names $repeated more than once: $depends"
grep -qx bash <<<"$names" && fail "Depends names bash, which every system has: $depends"
# The libraries carry the version floor dpkg-shlibdeps found.
unversioned=$(grep '^lib' <<<"$entries" | grep -v '(>= ' || true)
[[ -z $unversioned ]] || fail "libraries without a version in Depends: $unversioned"
for needed in libsdl2-2.0-0 libpng16-16 libcups2 libfluidsynth3 timgm6mb-soundfont; do
  grep -qx "$needed" <<<"$names" || fail "Depends lacks $needed: $depends"
done

# --- installed by dpkg into a root of its own --------------------------------------
# The machine's package list stands in for the root's, so that dpkg checks the
# dependencies against what is really installed here.
root="$tmp/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
cp /var/lib/dpkg/status "$root/var/lib/dpkg/status"
touch "$root/var/lib/dpkg/available"
dpkg --root="$root" --log=/dev/null --force-script-chrootless -i "$deb" >"$tmp/dpkg.log" 2>&1 ||
  fail "dpkg -i failed: $(cat "$tmp/dpkg.log")"
dpkg --root="$root" -L corvalet >"$tmp/files" || fail "dpkg -L knows no corvalet"
# Each library an installed program links to comes from a package it depends on.
while read -r program; do
  while read -r soname; do
    lib=$(ldd "$program" | awk -v name="$soname" '$1 == name {print $3}')
    [[ $lib == /* ]] || fail "${program#"$root"} needs $soname, which is not on this machine"
    owner=$(dpkg -S "$lib" 2>/dev/null || dpkg -S "$(readlink -f "$lib")" 2>/dev/null) ||
      fail "no package owns $lib, which ${program#"$root"} needs"
    grep -qx "${owner%%:*}" <<<"$names" ||
      fail "${program#"$root"} needs $soname from ${owner%%:*}, which Depends does not name"
  done < <(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
done < <(while read -r file; do
  [[ -f $root$file && ! -L $root$file ]] && head -c4 "$root$file" | grep -q ELF && echo "$root$file"
done <"$tmp/files")
# No program lies among the data, as Debian keeps share/ free of them.
while read -r file; do
  if [[ $file == /usr/share/* && -f $root$file && -x $root$file ]]; then
    fail "an executable under share/: $file"
  fi
done <"$tmp/files"
for file in /usr/games/corvalet /usr/games/corvalet-journal \
  /usr/share/man/man6/corvalet-journal.6.gz /usr/libexec/corvalet/corvalet /usr/libexec/corvalet/MUSIC \
  /usr/libexec/corvalet/corvalet-player /usr/libexec/corvalet/SBSIM \
  /usr/share/corvalet/tunes/tune01.mid /usr/share/corvalet/pictures/s13.put \
  /usr/share/doc/corvalet/copyright /usr/share/doc/corvalet/changelog.Debian.gz; do
  grep -qx "$file" "$tmp/files" || fail "the package does not install $file"
done

# --- the installed metadata, as the desktop and its tools read it ---------------------
installed_desktop=$(compgen -G "$root/usr/share/applications/*.desktop") || fail "no desktop entry installed"
installed_metainfo=$(compgen -G "$root/usr/share/metainfo/*.metainfo.xml") || fail "no metainfo installed"
validate_desktop_and_metainfo "$installed_desktop" "$installed_metainfo" "$tmp"
lint_manual_pages "$tmp" "$root"/usr/share/man/man6/*.6.gz
# The release the software centre shows is the one the changelog dates, on the same day.
released=$(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p' "$installed_metainfo" | head -n 1)
zcat "$root/usr/share/doc/corvalet/changelog.Debian.gz" >"$tmp/changelog"
version=$(dpkg-parsechangelog -l "$tmp/changelog" -S Version)
dated=$(dpkg-parsechangelog -l "$tmp/changelog" -S Date)
[[ "${version%-*} $(TZ=UTC date -d "$dated" +%F)" == "$released" ]] ||
  fail "the changelog's newest entry ($version of $dated) is not the metainfo's release ($released)"

launcher="$root/usr/games/corvalet"
[[ $(head -n 1 <("$launcher" --version)) == "corvalet $(dpkg-deb -f "$deb" Version | sed 's/-[^-]*$//')" ]] ||
  fail "--version does not begin with the package version"
check_installed_run "$launcher" "$tmp/run"
# The same files moved elsewhere, as an unpacked package or a moved prefix.
mkdir -p "$tmp/moved"
mv "$root/usr" "$tmp/moved/usr"
check_installed_run "$tmp/moved/usr/games/corvalet" "$tmp/moved-run"
mv "$tmp/moved/usr" "$root/usr"

# --- the notice page and the copyright file ------------------------------------------
# The notice page as the installed program draws it, read back off the screen.
mkdir -p "$tmp/notice"
printf 'snap %s\nkey x\nkey q\n' "$tmp/notice/page.png" >"$tmp/notice/script"
(cd "$tmp/notice" && env PATH=/usr/bin:/bin CORVALET_MUSIC=0 CORVALET_VIDEO=headless \
  CORVALET_SCRIPT=script "$launcher") || fail "the run that shows the notice page ended with $?"
"$CORVALET_BUILD/tools/screen_text" "$tmp/notice/page.png" 200 54 \
  135 150 165 190 205 220 245 260 285 300 315 330 345 360 >"$tmp/notice/lines" ||
  fail "could not read the notice page off the screen"
page=$(tr '\n' ' ' <"$tmp/notice/lines")
grep -q '?' "$tmp/notice/lines" && fail "the notice page holds cells that are no text: $page"
for words in "Corvalet" "free software" "GNU GPL 2 or later" "NO WARRANTY" "console-data" "Hershey" \
  "own"; do
  [[ $page == *"$words"* ]] || fail "the notice page does not say '$words': $page"
done
[[ $page != *"rights reserved"* ]] || fail "the notice page still reserves all rights: $page"
[[ $page != *"desktop's synthesizer"* ]] || fail "the notice page says the desktop plays the tunes: $page"

copyright="$root/usr/share/doc/corvalet/copyright"
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in Debian's machine-readable form"
# Paragraph by paragraph: the files each covers and its licence. Every
# pattern matches files of the source, as Debian's form wants.
paragraph() {  # first-line: the paragraph that begins with that line
  awk -v first="$1" '$0 == first {on = 1} on && /^$/ {exit} on' "$copyright"
}
for row in "*|GPL-2+" "data/art/* data/pictures/* data/tunes/* packaging/icons/*|GPL-2+"; do
  files=${row%|*} licence=${row#*|}
  text=$(paragraph "Files: $files")
  [[ -n $text ]] || fail "the copyright file has no paragraph for $files"
  grep -qx "License: $licence" <<<"$text" || fail "the paragraph for $files is not under $licence"
done
while read -r pattern; do
  (cd "$CORVALET_SOURCE" && compgen -G "$pattern" >/dev/null) ||
    fail "the copyright file's pattern $pattern matches nothing in the source"
done < <(awk '/^Files:/ {on = 1; sub(/^Files:/, "")} on && !/^(Files:| )/ {on = 0} on' "$copyright" | tr ' ' '\n' | grep .)
# The glyph data the build converts from two Debian packages is in the
# program, not in the source: the header names their holders and licences and
# says where the data come from.
header=$(awk '/^$/ {exit} {print}' "$copyright")
grep -qx 'License: GPL-2 and hershey-license' <<<"$header" ||
  fail "the copyright file's header does not give the package's licences: $header"
for words in "console-data" "hershey-fonts-data" "H. Peter Anvin" "1967 Dr. A. V. Hershey, James Hurt"; do
  grep -qF "$words" <<<"$header" || fail "the copyright file's header does not say '$words'"
done
for address in Source Upstream-Contact; do
  grep -q "^$address: ." <<<"$header" || fail "the copyright file's header has no $address"
done
grep -q '@[A-Z_]*@' "$copyright" && fail "the copyright file holds a placeholder the build did not fill in"
long=$(awk 'length > 80 {print FNR ": " $0}' "$copyright")
[[ -z $long ]] || fail "the copyright file has lines wider than 80 columns: $long"
# The acknowledgements the Hershey licence asks for, word for word as the font
# package has them.
acknowledgements() { sed -n '/1\. The following acknowledgements/,/2\. The font data/p' "$1"; }
wanted=$(acknowledgements /usr/share/doc/hershey-fonts-data/copyright)
[[ -n $wanted ]] || fail "hershey-fonts-data's copyright file has no acknowledgements to compare with"
[[ $(acknowledgements <(paragraph "License: hershey-license")) == "$wanted" ]] ||
  fail "the Hershey acknowledgements are not there word for word"
# The licences that paragraphs name by name have their own paragraph, with text.
standalone() {
  awk -v licence="License: $1" 'previous == "" && $0 == licence {getline; found = /^ /}
    {previous = $0} END {exit !found}' "$copyright"
}
for licence in GPL-2+ GPL-2 hershey-license; do
  standalone "$licence" || fail "the copyright file has no text for the licence $licence"
done
grep -qi proprietary "$copyright" && fail "the copyright file still says proprietary"

echo "1 passed, 0 failed"
