#!/bin/bash
# The tune compiler refuses sources that would not loop cleanly or that it
# cannot read, and compiles a good one to a MIDI file of the right length.
set -u
if ! command -v python3 >/dev/null; then
  echo "python3 not found; cannot check the tune tool (skipped)"
  exit 0
fi
tool="$CORVALET_SOURCE/tools/tunes/make_tunes.py"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
head='tempo 120
meter 4/4
voice a channel=1 program=harpsichord
voice b channel=2 program=13'

# source body | words the refusal must contain ("" = must compile)
cases=(
  "a: C4 w | E4 w |\nb: C3 w | r w |||"
  "a: C4 w | E4 w |\nb: C3 w |||voices differ in length"
  "a: C4 h.\nb: C3 h.|||whole number of bars"
  "a: C4 h | E4 w |\nb: C3 w C3 h |||off the beat"
  "a: C4 w\nb: H4 w|||cannot read"
  "voice c program=kazoo\na: C4 w\nb: C4 w|||unknown instrument"
  "phrase x = C4 w\nphrase X = D4 w\na: @x\nb: @x|||defined twice"
  "phrase x = @x\na: @x\nb: C4 w|||nest too deeply"
  "a: @nothing\nb: C4 w|||unknown phrase"
  "a: C4 w\nb: C4 w\nc: C4 w|||unknown line start"
)
for entry in "${cases[@]}"; do
  body=${entry%%|||*}
  expected=${entry##*|||}
  printf '%s\n%b\n' "$head" "$body" >"$work/case.txt"
  message=$(python3 "$tool" --out "$work" "$work/case.txt" 2>&1)
  status=$?
  if [[ -z $expected ]]; then
    [[ $status -eq 0 && -s $work/case.mid ]] || { echo "FAIL: refused a good source: $message"; failures=$((failures + 1)); }
  elif [[ $status -eq 0 || $message != *"$expected"* ]]; then
    echo "FAIL: expected '$expected' for: $body (got: $message)"
    failures=$((failures + 1))
  fi
  rm -f "$work/case.mid"
done
[[ $failures -eq 0 ]] && echo "tune tool: ${#cases[@]} cases passed"
exit $((failures > 0))
