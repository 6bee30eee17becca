#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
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
  "a: v60 < C4 w | E4 w |\nb: C3 w | r w |||crescendo with no level to end on"
  "a: v90 < C4 w | v60 E4 w |\nb: C3 w | r w |||crescendo from v90 to v60"
  "a: v90 > C4 w | v90 E4 w |\nb: C3 w | r w |||diminuendo from v90 to v90"
  "a: v60 < C4 h < D4 h | v90 E4 w |\nb: C3 w | r w |||inside an open hairpin"
  "section A bar=1 lead=a\nsection B bar=2 lead=a+b\na: C4 w | E4 w |\nb: C3 w | r w |||"
  "section A bar=2 lead=a\na: C4 w | E4 w |\nb: C3 w | r w |||start at bar 1"
  "section A bar=1 lead=a\nsection B bar=1 lead=b\na: C4 w | E4 w |\nb: C3 w | r w |||follow in order"
  "section A bar=1 lead=a\nsection B bar=3 lead=b\na: C4 w | E4 w |\nb: C3 w | r w |||after the tune's end"
  "section A bar=1 lead=z\na: C4 w\nb: C3 w|||no voice z"
  "section A lead=a\na: C4 w\nb: C3 w|||needs bar=N"
  "a: &alberti:C3m | &block:Bb2maj7/1 |\nb: &tresillo:G27 | &roll:F#2dim |||"
  "a: &nothing:C3\nb: C3 w|||unknown figure"
  "a: &alberti:H3\nb: C3 w|||cannot read chord"
  "a: &alberti:C3blue\nb: C3 w|||cannot read chord"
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
# Dynamics: a hairpin steps its notes evenly by time from the level before it
# to the next level, rests included in the time; an accent lifts one note (or
# chord) above the level it falls on, up to the top of the range.
# source body of part a | its note-on velocities in order
dynamics=(
  "v60 < C4 q D4 E4 F4 | v100 G4 w|||60 70 80 90 100"
  "v100 > C4 h r q E4 q | v60 G4 w|||100 70 60"
  "v80 C4 q D4! E4+G4! q F4 | v120 G4! w|||80 94 94 94 80 127"
  "v50 < C4 q D4 v70 E4 h | v90 > F4 q G4 A4 B4 | v30 C4 w|||50 60 70 90 75 60 45 30"
)
for entry in "${dynamics[@]}"; do
  body=${entry%%|||*}
  expected=${entry##*|||}
  printf '%s\na: %s\nb: C3 w | r w |\n' "$head" "$body" >"$work/case.txt"
  got=$(python3 - "$tool" "$work/case.txt" <<'PY' 2>&1
import pathlib, sys
sys.path.insert(0, str(pathlib.Path(sys.argv[1]).parent))
import make_tunes
tune = make_tunes.read_source(pathlib.Path(sys.argv[2]).read_text())
events, _ = make_tunes.voice_events(tune, tune.voices["a"])
print(" ".join(str(data[2]) for _, order, data in sorted(events) if order == 1))
PY
)
  if [[ $got != "$expected" ]]; then
    echo "FAIL: velocities of '$body': expected '$expected', got '$got'"
    failures=$((failures + 1))
  fi
done

# Figures: each plays one chord's tones for exactly one bar of every meter it
# takes, and a meter it cannot fill is refused in its own name, never played
# short or long.
got=$(python3 - "$tool" <<'PY' 2>&1
import pathlib, sys
sys.path.insert(0, str(pathlib.Path(sys.argv[1]).parent))
import make_tunes
for meter in ("4/4", "3/4", "6/8", "7/8"):
    for name in sorted(make_tunes.FIGURES):
        source = f"meter {meter}\nvoice a channel=1\na: &{name}:A2m7\n"
        tune = make_tunes.read_source(source)
        try:
            events, length = make_tunes.voice_events(tune, tune.voices["a"])
        except make_tunes.TuneError as error:
            if f"&{name}" not in str(error):
                print(f"{name} in {meter}: refused without its name: {error}")
            continue
        pitches = {data[1] % 12 for _, order, data in events if order == 1}
        if length != tune.bar_ticks:
            print(f"{name} in {meter}: {length} ticks for a bar of {tune.bar_ticks}")
        if not pitches <= {9, 0, 4, 7}:
            print(f"{name} in {meter}: plays {sorted(pitches)} on A minor seventh")
    print(f"{meter} checked")
for name in make_tunes.FIGURES:
    meter = "6/8" if name == "lilt" else "4/4"
    tune = make_tunes.read_source(f"meter {meter}\nvoice a channel=1\na: &{name}:C3\n")
    make_tunes.voice_events(tune, tune.voices["a"])
PY
)
expected=$'4/4 checked\n3/4 checked\n6/8 checked\n7/8 checked'
if [[ $got != "$expected" ]]; then
  echo "FAIL: figures: $got"
  failures=$((failures + 1))
fi

[[ $failures -eq 0 ]] && echo "tune tool: ${#cases[@]} source cases, ${#dynamics[@]} dynamics cases and the figures passed"
exit $((failures > 0))
