#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Turns the tune sources (data/tunes/*.txt) into standard MIDI files.

Usage:  make_tunes.py [--out DIR] [SOURCE.txt ...]

Without arguments every data/tunes/*.txt is compiled to the .mid file beside it.
The notation is described in data/tunes/README.md. Output is deterministic, so
an unchanged source always gives the same bytes.
"""

import argparse
import pathlib
import re
import struct
import sys

TICKS_PER_QUARTER = 480

# General MIDI program names, numbered 1..128 as musicians count them.
GM_PROGRAMS = [
    "acoustic grand piano", "bright acoustic piano", "electric grand piano", "honky-tonk piano",
    "electric piano 1", "electric piano 2", "harpsichord", "clavinet",
    "celesta", "glockenspiel", "music box", "vibraphone",
    "marimba", "xylophone", "tubular bells", "dulcimer",
    "drawbar organ", "percussive organ", "rock organ", "church organ",
    "reed organ", "accordion", "harmonica", "tango accordion",
    "nylon guitar", "steel guitar", "jazz guitar", "clean guitar",
    "muted guitar", "overdriven guitar", "distortion guitar", "guitar harmonics",
    "acoustic bass", "fingered bass", "picked bass", "fretless bass",
    "slap bass 1", "slap bass 2", "synth bass 1", "synth bass 2",
    "violin", "viola", "cello", "contrabass",
    "tremolo strings", "pizzicato strings", "orchestral harp", "timpani",
    "string ensemble 1", "string ensemble 2", "synth strings 1", "synth strings 2",
    "choir aahs", "voice oohs", "synth voice", "orchestra hit",
    "trumpet", "trombone", "tuba", "muted trumpet",
    "french horn", "brass section", "synth brass 1", "synth brass 2",
    "soprano sax", "alto sax", "tenor sax", "baritone sax",
    "oboe", "english horn", "bassoon", "clarinet",
    "piccolo", "flute", "recorder", "pan flute",
    "blown bottle", "shakuhachi", "whistle", "ocarina",
    "square lead", "sawtooth lead", "calliope lead", "chiff lead",
    "charang lead", "voice lead", "fifths lead", "bass and lead",
    "new age pad", "warm pad", "polysynth pad", "choir pad",
    "bowed pad", "metallic pad", "halo pad", "sweep pad",
    "rain", "soundtrack", "crystal", "atmosphere",
    "brightness", "goblins", "echoes", "sci-fi",
    "sitar", "banjo", "shamisen", "koto",
    "kalimba", "bagpipe", "fiddle", "shanai",
    "tinkle bell", "agogo", "steel drums", "woodblock",
    "taiko drum", "melodic tom", "synth drum", "reverse cymbal",
    "guitar fret noise", "breath noise", "seashore", "bird tweet",
    "telephone ring", "helicopter", "applause", "gunshot",
]
assert len(GM_PROGRAMS) == 128

NOTE_OFFSETS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
BASE_DURATIONS = {  # in ticks
    "w": 4 * TICKS_PER_QUARTER,
    "h": 2 * TICKS_PER_QUARTER,
    "q": TICKS_PER_QUARTER,
    "e": TICKS_PER_QUARTER // 2,
    "s": TICKS_PER_QUARTER // 4,
    "t": TICKS_PER_QUARTER // 8,
}
PITCH_RE = re.compile(r"^([a-g])([#b]?)(-?\d)$")
DURATION_RE = re.compile(r"^(3?)([whqest])(\.?)$")
PHRASE_RE = re.compile(r"^@([a-z0-9_]+)(?:\^(-?\d+))?(?:\*(\d+))?$")
MAX_PHRASE_DEPTH = 8


class TuneError(Exception):
    pass


def parse_pitch(token):
    m = PITCH_RE.match(token)
    if not m:
        return None
    letter, accidental, octave = m.groups()
    number = 12 * (int(octave) + 1) + NOTE_OFFSETS[letter]
    number += {"#": 1, "b": -1, "": 0}[accidental]
    if not 0 <= number <= 127:
        raise TuneError(f"pitch out of range: {token}")
    return number


def parse_duration(token):
    total = 0
    for part in token.split("+"):
        m = DURATION_RE.match(part)
        if not m:
            return None
        triplet, base, dot = m.groups()
        ticks = BASE_DURATIONS[base]
        if dot:
            ticks += ticks // 2
        if triplet:
            ticks = ticks * 2 // 3
        total += ticks
    return total


def parse_program(text):
    if text.isdigit():
        number = int(text)
    else:
        name = text.replace("_", " ")
        if name not in GM_PROGRAMS:
            raise TuneError(f"unknown instrument: {text}")
        number = GM_PROGRAMS.index(name) + 1
    if not 1 <= number <= 128:
        raise TuneError(f"program out of range: {text}")
    return number - 1


class Voice:
    def __init__(self, name, fields):
        self.name = name
        self.channel = int(fields.pop("channel", "1")) - 1
        self.program = parse_program(fields.pop("program", "1"))
        self.volume = int(fields.pop("volume", "100"))
        self.pan = int(fields.pop("pan", "64"))
        self.reverb = int(fields.pop("reverb", "40"))
        self.chorus = int(fields.pop("chorus", "0"))
        if fields:
            raise TuneError(f"voice {name}: unknown setting {sorted(fields)[0]}")
        if not 0 <= self.channel <= 15:
            raise TuneError(f"voice {name}: channel must be 1..16")
        for setting in (self.volume, self.pan, self.reverb, self.chorus):
            if not 0 <= setting <= 127:
                raise TuneError(f"voice {name}: settings must be 0..127")
        self.tokens = []


class Tune:
    def __init__(self):
        self.title = ""
        self.tempo_bpm = 120
        self.meter = (4, 4)
        self.voices = {}
        self.phrases = {}

    @property
    def bar_ticks(self):
        numerator, denominator = self.meter
        return numerator * TICKS_PER_QUARTER * 4 // denominator


def split_fields(words):
    fields = {}
    for word in words:
        key, sep, value = word.partition("=")
        if not sep:
            raise TuneError(f"expected key=value, got {word}")
        fields[key] = value
    return fields


def read_source(text):
    tune = Tune()
    for line_number, raw in enumerate(text.splitlines(), 1):
        words = []
        for word in raw.split():
            if word.startswith("#"):
                break
            words.append(word)
        if not words:
            continue
        try:
            head = words[0].lower()
            if head == "title":
                tune.title = " ".join(words[1:])
            elif head == "tempo":
                tune.tempo_bpm = int(words[1])
                if not 20 <= tune.tempo_bpm <= 300:
                    raise TuneError("tempo must be 20..300")
            elif head == "meter":
                numerator, denominator = words[1].split("/")
                tune.meter = (int(numerator), int(denominator))
                if tune.meter[1] not in (2, 4, 8):
                    raise TuneError("meter denominator must be 2, 4 or 8")
            elif head == "voice":
                name = words[1].lower()
                tune.voices[name] = Voice(name, split_fields(w.lower() for w in words[2:]))
            elif head == "phrase":
                if len(words) < 3 or words[2] != "=":
                    raise TuneError("expected: phrase NAME = notes")
                name = words[1].lower()
                if name in tune.phrases:  # names ignore case, so m and M clash
                    raise TuneError(f"phrase {name} is defined twice")
                tune.phrases[name] = [w.lower() for w in words[3:]]
            elif head.endswith(":") and head[:-1] in tune.voices:
                tune.voices[head[:-1]].tokens.extend(w.lower() for w in words[1:])
            else:
                raise TuneError(f"unknown line start: {words[0]}")
        except (TuneError, ValueError, IndexError) as error:
            raise TuneError(f"line {line_number}: {error}") from None
    if not tune.voices:
        raise TuneError("no voices")
    return tune


def expand(tune, tokens, transpose=0, depth=0):
    """Yields (token, transpose) with phrases substituted."""
    if depth > MAX_PHRASE_DEPTH:
        raise TuneError("phrases nest too deeply (a phrase uses itself?)")
    for token in tokens:
        m = PHRASE_RE.match(token)
        if not m:
            yield token, transpose
            continue
        name, shift, times = m.groups()
        if name not in tune.phrases:
            raise TuneError(f"unknown phrase @{name}")
        for _ in range(int(times or 1)):
            yield from expand(tune, tune.phrases[name], transpose + int(shift or 0), depth + 1)


ACCENT = "!"
ACCENT_VELOCITY = 14  # what an accent adds to the level it falls on
HAIRPINS = {"<": "crescendo", ">": "diminuendo"}


class Hairpin:
    """A crescendo or diminuendo: the notes from its start to the next level
    step evenly, by time, from the level before it to that next level."""

    def __init__(self, kind, tick, velocity):
        self.kind = kind
        self.tick = tick
        self.velocity = velocity
        self.notes = []  # the notes it shapes, as [onset tick, velocity, accented]

    def close(self, tick, velocity, where):
        rising = velocity > self.velocity
        if velocity == self.velocity or rising != (self.kind == "<"):
            raise TuneError(f"{where}: {HAIRPINS[self.kind]} from v{self.velocity} to v{velocity}")
        for note in self.notes:
            share = (note[0] - self.tick) / (tick - self.tick) if tick > self.tick else 0
            note[1] = round(self.velocity + (velocity - self.velocity) * share)


def voice_events(tune, voice):
    """Returns ([(tick, order, bytes)], length_ticks) for one voice."""
    notes = []  # [onset tick, velocity, accented, pitches, length]
    tick = 0
    velocity = 90
    duration = TICKS_PER_QUARTER
    pending = None  # (pitches, accented) of the note waiting for its duration
    hairpin = None

    def where():
        return f"{voice.name} at bar {tick / tune.bar_ticks + 1:.2f}"

    def flush(length):
        nonlocal tick
        pitches, accented = pending
        if pitches:
            note = [tick, velocity, accented, pitches, length]
            notes.append(note)
            if hairpin is not None:
                hairpin.notes.append(note)
        tick += length

    for token, transpose in expand(tune, voice.tokens):
        length = parse_duration(token)
        if length is not None:
            if pending is None:
                raise TuneError(f"{voice.name}: duration {token} without a note")
            duration = length
            flush(length)
            pending = None
            continue
        if pending is not None:
            flush(duration)
            pending = None
        if token == "|":
            if tick % tune.bar_ticks:
                bar = tick / tune.bar_ticks
                raise TuneError(f"{voice.name}: bar line at bar {bar + 1:.2f} is off the beat")
        elif token.startswith("v") and token[1:].isdigit():
            level = int(token[1:])
            if not 1 <= level <= 127:
                raise TuneError(f"{voice.name}: velocity must be 1..127")
            if hairpin is not None:
                hairpin.close(tick, level, where())
                hairpin = None
            velocity = level
        elif token in HAIRPINS:
            if hairpin is not None:
                raise TuneError(f"{where()}: a {HAIRPINS[token]} inside an open hairpin")
            hairpin = Hairpin(token, tick, velocity)
        elif token == "r":
            pending = ([], False)
        else:
            accented = token.endswith(ACCENT)
            pitches = []
            for part in token.removesuffix(ACCENT).split("+"):
                pitch = parse_pitch(part)
                if pitch is None:
                    raise TuneError(f"{voice.name}: cannot read '{token}'")
                pitch += transpose
                if not 0 <= pitch <= 127:
                    raise TuneError(f"{voice.name}: transposed pitch out of range in {token}")
                pitches.append(pitch)
            pending = (pitches, accented)
    if pending is not None:
        flush(duration)
    if hairpin is not None:
        raise TuneError(f"{voice.name}: {HAIRPINS[hairpin.kind]} with no level to end on")

    events = []
    for onset, level, accented, pitches, length in notes:
        level = min(127, level + (ACCENT_VELOCITY if accented else 0))
        for pitch in pitches:
            events.append((onset, 1, bytes([0x90 | voice.channel, pitch, level])))
            events.append((onset + length, 0, bytes([0x80 | voice.channel, pitch, 0])))
    return events, tick


def variable_length(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def track_chunk(events, end_tick):
    """events: [(tick, order, bytes)]; the track ends exactly at end_tick."""
    body = bytearray()
    now = 0
    for tick, _, data in sorted(events, key=lambda e: (e[0], e[1])):
        body += variable_length(tick - now) + data
        now = tick
    body += variable_length(end_tick - now) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def meta(kind, payload):
    return b"\xff" + bytes([kind]) + variable_length(len(payload)) + payload


def compile_tune(tune):
    lengths = {}
    voice_tracks = []
    for voice in tune.voices.values():
        events, length = voice_events(tune, voice)
        lengths[voice.name] = length
        setup = [
            meta(0x03, voice.name.encode("ascii")),
            bytes([0xB0 | voice.channel, 0, 0]),  # bank 0: plain General MIDI
            bytes([0xC0 | voice.channel, voice.program]),
            bytes([0xB0 | voice.channel, 7, voice.volume]),
            bytes([0xB0 | voice.channel, 10, voice.pan]),
            bytes([0xB0 | voice.channel, 91, voice.reverb]),
            bytes([0xB0 | voice.channel, 93, voice.chorus]),
        ]
        voice_tracks.append(([(0, -1, data) for data in setup] + events))
    end_tick = max(lengths.values())
    if len(set(lengths.values())) != 1:
        detail = ", ".join(f"{name} {ticks / tune.bar_ticks:.2f}" for name, ticks in lengths.items())
        raise TuneError(f"voices differ in length (bars: {detail}); the loop would stutter")
    if end_tick == 0 or end_tick % tune.bar_ticks:
        raise TuneError("the tune must be a whole number of bars so it loops cleanly")

    numerator, denominator = tune.meter
    microseconds_per_quarter = round(60_000_000 / tune.tempo_bpm)
    conductor = [
        (0, -1, meta(0x03, tune.title.encode("ascii"))),
        (0, -1, meta(0x51, microseconds_per_quarter.to_bytes(3, "big"))),
        (0, -1, meta(0x58, bytes([numerator, denominator.bit_length() - 1, 24, 8]))),
    ]
    tracks = [track_chunk(conductor, end_tick)]
    tracks += [track_chunk(events, end_tick) for events in voice_tracks]
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS_PER_QUARTER)
    seconds = end_tick / TICKS_PER_QUARTER * microseconds_per_quarter / 1e6
    velocities = sorted({data[2] for events in voice_tracks for _, order, data in events if order == 1})
    return header + b"".join(tracks), seconds, velocities


def main(argv):
    root = pathlib.Path(__file__).resolve().parents[2]
    parser = argparse.ArgumentParser(description="Compile tune sources to MIDI files.")
    parser.add_argument("--out", type=pathlib.Path, help="folder for the .mid files")
    parser.add_argument("sources", nargs="*", type=pathlib.Path)
    args = parser.parse_args(argv)
    sources = args.sources or sorted((root / "data" / "tunes").glob("*.txt"))
    if not sources:
        print("no tune sources found", file=sys.stderr)
        return 1
    failed = False
    for source in sources:
        try:
            midi, seconds, velocities = compile_tune(read_source(source.read_text(encoding="utf-8")))
        except (OSError, TuneError) as error:
            print(f"{source}: {error}", file=sys.stderr)
            failed = True
            continue
        out_dir = args.out or source.parent
        out_dir.mkdir(parents=True, exist_ok=True)
        target = out_dir / (source.stem + ".mid")
        target.write_bytes(midi)
        summary = f"{target.name}: {seconds:.1f} s"
        if velocities:
            summary += f", {len(velocities)} velocity levels ({velocities[0]}..{velocities[-1]})"
        print(summary)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
