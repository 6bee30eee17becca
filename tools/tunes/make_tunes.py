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
FIGURE_RE = re.compile(r"^&([a-z0-9_]+):([^*]+)(?:\*(\d+))?$")
CHORD_RE = re.compile(r"^([a-g][#b]?)(\d)([a-z0-9]*)(?:/(\d))?$")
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
        self.sections = []  # (name, first bar counted from 1, lead voice names)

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


def read_section(words):
    """section NAME bar=N lead=VOICE[+VOICE...]: where a strain starts and
    which parts carry its tune."""
    if not words or "=" in words[0]:
        raise TuneError("expected: section NAME bar=N lead=VOICE")
    fields = split_fields(w.lower() for w in words[1:])
    bar = int(fields.pop("bar", "0"))
    leads = [name for name in fields.pop("lead", "").split("+") if name]
    if fields:
        raise TuneError(f"section {words[0]}: unknown setting {sorted(fields)[0]}")
    if bar < 1 or not leads:
        raise TuneError(f"section {words[0]}: needs bar=N (from 1) and lead=VOICE")
    return words[0], bar, leads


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
            elif head == "section":
                tune.sections.append(read_section(words[1:]))
            elif head.endswith(":") and head[:-1] in tune.voices:
                tune.voices[head[:-1]].tokens.extend(w.lower() for w in words[1:])
            else:
                raise TuneError(f"unknown line start: {words[0]}")
        except (TuneError, ValueError, IndexError) as error:
            raise TuneError(f"line {line_number}: {error}") from None
    if not tune.voices:
        raise TuneError("no voices")
    return tune


# ---- accompaniment figures ---------------------------------------------------
# One bar of accompaniment on one chord, shared by every tune: `&NAME:CHORD`
# in a part plays figure NAME on CHORD for a bar (`*N` for N bars). A chord is
# a root with its octave and a quality, `A2m`, `Bb2maj7`, `G2 7` written
# `G27`, with `/N` raising its N lowest tones an octave (`C3/1` is the first
# inversion). Each figure fits itself to the tune's meter.

CHORD_QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "dim": (0, 3, 6), "aug": (0, 4, 8),
    "sus2": (0, 2, 7), "sus4": (0, 5, 7), "5": (0, 7),
    "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11), "6": (0, 4, 7, 9),
    "m6": (0, 3, 7, 9), "add9": (0, 4, 7, 14),
}
PITCH_NAMES = ["c", "c#", "d", "eb", "e", "f", "f#", "g", "ab", "a", "bb", "b"]
# The written durations a figure's note is tied from, the longest first.
TIED_PIECES = [(name, parse_duration(name))
               for name in ("w", "h.", "h", "q.", "q", "e.", "3q", "e", "3e", "s", "t")]


def parse_chord(text):
    m = CHORD_RE.match(text)
    if not m or m.group(3) not in CHORD_QUALITIES:
        raise TuneError(f"cannot read chord '{text}'")
    root, octave, quality, inversion = m.groups()
    base = parse_pitch(root + octave)
    tones = [base + step for step in CHORD_QUALITIES[quality]]
    for _ in range(int(inversion or 0)):
        tones = tones[1:] + [tones[0] + 12]
    return tones


def chord_tone(tones, index):
    """The chord's index-th tone counted upwards from its lowest, through the
    octaves above (a triad's 3 is its octave, 4 the tenth)."""
    return tones[index % len(tones)] + 12 * (index // len(tones))


def pitch_name(number):
    return f"{PITCH_NAMES[number % 12]}{number // 12 - 1}"


def duration_token(ticks):
    pieces = []
    for name, length in TIED_PIECES:
        while ticks >= length:
            pieces.append(name)
            ticks -= length
    if ticks or not pieces:
        raise TuneError("a figure's note fits no written duration")
    return "+".join(pieces)


def eighths(tune):
    return tune.bar_ticks // (TICKS_PER_QUARTER // 2)


def beats(tune):
    """The bar's beats in eighths: 2+2+3 in 7/8, dotted quarters in 6/8."""
    numerator, denominator = tune.meter
    if denominator == 8 and numerator == 7:
        return [2, 2, 3]
    if denominator == 8 and numerator % 3 == 0:
        return [3] * (numerator // 3)
    return [8 // denominator] * numerator


def fig_alberti(tones, tune):
    """Low, high, middle, high in eighths: the keyboard's running bass."""
    order = [0, 2, 1, 2]
    return [([chord_tone(tones, order[i % 4])], 240) for i in range(eighths(tune))]


def fig_triplets(tones, tune):
    """Triplet eighths up and down the chord, two beats to a wave."""
    wave = [0, 2, 3, 4, 3, 2]
    count = tune.bar_ticks // 160
    return [([chord_tone(tones, wave[i % 6])], 160) for i in range(count)]


def fig_tresillo(tones, tune):
    """Root, fifth and the third an octave up on the 3+3+2 of a 4/4 bar."""
    steps = [0, 2, 4]
    lengths = [720, 720, tune.bar_ticks - 1440]
    if tune.bar_ticks != 1920:
        raise TuneError("figure &tresillo needs a bar of four quarter beats")
    return [([chord_tone(tones, i)], n) for i, n in zip(steps, lengths)]


def fig_roll(tones, tune):
    """A chord rolled upwards in sixteenths and held, on each half of the bar
    (on the whole of a bar of three)."""
    halves = 1 if tune.bar_ticks % 960 else tune.bar_ticks // 960
    half = tune.bar_ticks // halves
    out = []
    for _ in range(halves):
        out += [([chord_tone(tones, 0)], 120), ([chord_tone(tones, 2)], 120),
                ([chord_tone(tones, 3), chord_tone(tones, 4), chord_tone(tones, 5)], half - 240)]
    return out


def fig_oompah(tones, tune):
    """The bass on the strong beat, the chord above on the others: a waltz in
    3/4, oom-pah in 4/4, oom-cha in 6/8."""
    upper = [chord_tone(tones, i) for i in (1, 2, 3)]
    out = []
    for n, beat in enumerate(beats(tune)):
        low = chord_tone(tones, 0) if n % 2 == 0 else chord_tone(tones, 2) - 12
        if beat == 3:
            out += [([low], 480), (upper, 240)]
        elif n == 0 or (len(beats(tune)) == 4 and n == 2):
            out.append(([low], beat * 240))
        else:
            out.append((upper, beat * 240))
    return out


def fig_sway(tones, tune):
    """A dotted chord and its echo, then a long chord: q. e h in 4/4, h q in 3/4."""
    upper = [chord_tone(tones, i) for i in (1, 2, 3)]
    if tune.bar_ticks == 1920:
        return [(upper, 720), (upper, 240), (upper, 960)]
    return [(upper, tune.bar_ticks - 480), (upper, 480)]


def fig_lilt(tones, tune):
    """The jig's own bass: root and chord, fifth below and chord, on each
    dotted beat."""
    if set(beats(tune)) != {3}:
        raise TuneError("figure &lilt needs a bar of dotted quarter beats")
    # on dotted beats alone, the oom-cha is that figure
    return fig_oompah(tones, tune)


def fig_afterbeats(tones, tune):
    """A rest on the strong beat and the chord on each beat after it, over a
    bass that has the strong beat to itself."""
    out = []
    for n, beat in enumerate(beats(tune)):
        out.append(([] if n == 0 else list(tones), beat * 240))
    return out


def fig_offbeats(tones, tune):
    """The chord on every half beat between the beats."""
    return [([] if i % 2 == 0 else list(tones), 240) for i in range(eighths(tune))]


def fig_twinkle(tones, tune):
    """Off-beat eighths from the chord's fifth up to its tenth and back: a
    sparkle over a bright tune."""
    order = [2, 3, 4, 3]
    return [([] if i % 2 == 0 else [chord_tone(tones, order[i // 2 % 4])], 240)
            for i in range(eighths(tune))]


def fig_block(tones, tune):
    """The chord held for the bar."""
    return [(list(tones), tune.bar_ticks)]


FIGURES = {
    "alberti": fig_alberti, "triplets": fig_triplets, "tresillo": fig_tresillo,
    "roll": fig_roll, "oompah": fig_oompah, "sway": fig_sway, "lilt": fig_lilt,
    "afterbeats": fig_afterbeats, "offbeats": fig_offbeats, "twinkle": fig_twinkle,
    "block": fig_block,
}


def figure_tokens(tune, name, chord_text):
    if name not in FIGURES:
        raise TuneError(f"unknown figure &{name}")
    notes = FIGURES[name](parse_chord(chord_text), tune)
    if sum(length for _, length in notes) != tune.bar_ticks:
        raise TuneError(f"figure &{name} does not fill a bar of {tune.meter[0]}/{tune.meter[1]}")
    tokens = []
    for n, (pitches, length) in enumerate(notes):
        if not pitches:
            tokens += ["r", duration_token(length)]
            continue
        chord = "+".join(pitch_name(p) for p in pitches)
        tokens += [chord + (ACCENT if n == 0 else ""), duration_token(length)]
    return tokens


def expand(tune, tokens, transpose=0, depth=0):
    """Yields (token, transpose) with phrases and figures substituted."""
    if depth > MAX_PHRASE_DEPTH:
        raise TuneError("phrases nest too deeply (a phrase uses itself?)")
    for token in tokens:
        figure = FIGURE_RE.match(token)
        if figure:
            name, chord_text, times = figure.groups()
            for _ in range(int(times or 1)):
                for generated in figure_tokens(tune, name, chord_text):
                    yield generated, transpose
            continue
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


def section_markers(tune, end_tick):
    """A marker at the start of each strain, "NAME lead=VOICE+VOICE", so that
    whoever measures the tune knows its strains and which parts lead them."""
    markers = []
    last_bar = 0
    for name, bar, leads in tune.sections:
        if bar <= last_bar or (bar == 1) != (last_bar == 0):
            raise TuneError(f"section {name}: sections start at bar 1 and follow in order")
        tick = (bar - 1) * tune.bar_ticks
        if tick >= end_tick:
            raise TuneError(f"section {name} starts after the tune's end")
        for lead in leads:
            if lead not in tune.voices:
                raise TuneError(f"section {name}: no voice {lead}")
        text = f"{name} lead={'+'.join(leads)}"
        markers.append((tick, -1, meta(0x06, text.encode("ascii"))))
        last_bar = bar
    return markers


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
    conductor += section_markers(tune, end_tick)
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
