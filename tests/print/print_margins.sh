#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# A reading printed to a driver queue, here a PDF printer that can print to
# the very edge of the page: the page rendered to an image has its text
# half an inch (36 points) in from every edge, and each printout is a job of
# its own. The same queue prints a file to the edge when asked for no
# margins, so the margins are the program's.
set -euo pipefail
tmp="$(mktemp -d)"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=headless.bash
. "$here/headless.bash"
# shellcheck source=scheduler.bash
. "$here/scheduler.bash"

[[ -x /usr/lib/cups/filter/texttopdf ]] || fail "the text filter of cups-filters is needed for this test"
need_tools pdftoppm convert

# A PDF printer whose whole A4 page is printable: the jobs arrive as PDF.
cat >"$tmp/pdf.ppd" <<'PPD'
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "CAPTPDF.PPD"
*Manufacturer: "Corvalet tests"
*Product: "(PDF capture)"
*ModelName: "PDF capture"
*ShortNickName: "PDF capture"
*NickName: "PDF capture"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -"
*OpenUI *PageSize/Page Size: PickOne
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion/Page Region: PickOne
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "0 0 595 842"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
PPD
add_queue pdf -P "$tmp/pdf.ppd"

# The ink's distance from each edge of every page of job N, in points (the
# page rendered at 72 pixels an inch): "left top right bottom" a line.
ink_margins() {
  local page geometry
  rm -f "$tmp"/page-*.png
  pdftoppm -r 72 -gray -png "$root/pdf/job-$1" "$tmp/page"
  for page in "$tmp"/page-*.png; do
    # WIDTHxHEIGHT+X+Y of the ink, then the page's size.
    geometry=$(convert "$page" -threshold 50% -trim -format '%w %h %X %Y %W %H' info:)
    read -r w h x y pw ph <<<"${geometry//+/}"
    echo "$x $y $((pw - x - w)) $((ph - y - h))"
  done
}

printf '%b' 'key x\nkey b\nkey p\nkey p\nkey q\n' >"$tmp/script"
headless_program "$tmp/script" "$tmp/stderr" HOME="$tmp" CORVALET_PRINTER=cups:pdf ||
  fail "printing: $(cat "$tmp/stderr")"
wait_for_job pdf 1
wait_for_job pdf 2
sleep 1
jobs=$(find "$root/pdf" -name 'job-*' ! -name '*.part' | wc -l)
[[ $jobs == 2 ]] || fail "two printouts made $jobs jobs"
[[ "$(ink_margins 1)" == "$(ink_margins 2)" ]] || fail "the two printouts of one reading differ"
pages=0
while read -r left top right bottom; do
  pages=$((pages + 1))
  for margin in "left $left" "top $top" "right $right" "bottom $bottom"; do
    read -r side points <<<"$margin"
    ((points >= 34)) || fail "page $pages: the text comes $points points from the $side edge"
  done
  # The text starts at the margins, not somewhere inside them.
  ((left <= 40 && top <= 44)) || fail "page $pages: the text starts at ($left, $top)"
done < <(ink_margins 1)
((pages >= 1)) || fail "the job has no pages"

# The queue itself prints to the edge.
lp -h "$CUPS_SERVER" -d pdf -s -o page-left=0 -o page-top=0 -o page-right=0 -o page-bottom=0 \
  "$tmp/script"
wait_for_job pdf 3
read -r left top _ <<<"$(ink_margins 3 | head -n1)"
((left < 10 && top < 10)) || fail "without margins the queue still keeps the text at ($left, $top)"
echo "driver queue margins: passed ($pages pages, one job a printout)"
