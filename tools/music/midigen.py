#!/usr/bin/env python3
"""Turns the note lists in this folder into Standard MIDI Files.

    midigen.py [--out DIR] [--check] [--lint] [piece.txt ...]

Without piece names every *.txt here is built; each NAME.txt becomes
DIR/NAME.mid (DIR defaults to ../../data).  --check builds in memory and
fails if a file in DIR differs from what its note list gives.  --lint
lists melody notes that start on a beat outside the chord of the moment.

The notation, one statement a line, '#' after a blank starts a comment:

  title TEXT
  tempo BPM                 quarter notes a minute at the start
  time N/D                  time signature (bar checks use it)
  key SHARPS major|minor    key signature (negative for flats)
  track NAME program GM [channel C] [volume V] [pan P] [reverb R]
        [chorus C] [gate G] [velocity V] [pattern "..."] [low L] [high H]
        [bass B]
  section NAME
  NAME: tokens              music of one track in the current section
  chords: | C . G7 . | Am F |   chords of the section; a bar's slots share it
  play NAME NAME ...        the order of the sections

Tokens of a hand-written track:
  c d e f g a b, then # or b (repeatable), then ' (octave up) or , (down);
  c' is middle C.  A duration follows: 1 2 4 8 16 32, t for a triplet
  value, dots; it stays until the next one.  ~ ties to the next note,
  _ plays it short, ^ accents it.  <c' e' g'>4 is a chord, r4 a rest.
  Drums: k kick, s snare, x side stick, h closed hat, p pedal hat,
  o open hat, y crash, i ride, m tambourine, t triangle, w wood block,
  l clap.  !pp !p !mp !mf !f !ff set the loudness, T90 changes the tempo,
  [ ... ]3 repeats, | checks that a bar ends here.

A track with a pattern plays the section's chords: the pattern's tokens
are R (root) and F (fifth) in the octave from MIDI note B up, C (the
chord, voiced near the last one between notes L and H), H (the chord an octave up), N (the chord's top note), r (rest),
each with a duration; it repeats from the start of every section.
"""
import argparse
import pathlib
import re
import struct
import sys

DIVISION = 480
HERE = pathlib.Path(__file__).resolve().parent
DEFAULT_OUT = HERE.parent.parent / "data"

DRUMS = {"k": 36, "x": 37, "s": 38, "l": 39, "h": 42, "p": 44, "o": 46,
         "y": 49, "i": 51, "m": 54, "w": 76, "t": 81}
DYNAMICS = {"pp": 40, "p": 54, "mp": 68, "mf": 82, "f": 96, "ff": 112}
STEPS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11), "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9),
    "dim": (0, 3, 6), "dim7": (0, 3, 6, 9), "aug": (0, 4, 8),
    "9": (0, 4, 10, 14), "sus4": (0, 5, 7), "7sus4": (0, 5, 7, 10),
    "m7b5": (0, 3, 6, 10),
}


class NotationError(Exception):
    pass


def fail(where, message):
    raise NotationError(f"{where}: {message}")


def parse_duration(text, where):
    m = re.fullmatch(r"(1|2|4|8|16|32)(t?)(\.*)", text)
    if not m:
        fail(where, f"bad duration {text!r}")
    base = DIVISION * 4 // int(m.group(1))
    if m.group(2):
        base = base * 2 // 3
    total, add = base, base
    for _ in m.group(3):
        add //= 2
        total += add
    return total


def parse_pitch(text, where):
    m = re.fullmatch(r"([a-g])([#b]*)([',]*)", text)
    if not m:
        fail(where, f"bad pitch {text!r}")
    n = 48 + STEPS[m.group(1)]
    n += m.group(2).count("#") - m.group(2).count("b")
    n += 12 * (m.group(3).count("'") - m.group(3).count(","))
    if not 0 <= n <= 127:
        fail(where, f"pitch {text!r} out of range")
    return n


def parse_chord_name(text, where):
    m = re.fullmatch(r"([A-G])([#b]?)([a-z0-9#]*)(?:/([A-G])([#b]?))?", text)
    if not m or m.group(3) not in QUALITIES:
        fail(where, f"bad chord {text!r}")
    root = STEPS[m.group(1).lower()] + {"#": 1, "b": -1, "": 0}[m.group(2)]
    tones = [(root + i) % 12 for i in QUALITIES[m.group(3)]]
    bass = root % 12
    if m.group(4):
        bass = (STEPS[m.group(4).lower()] + {"#": 1, "b": -1, "": 0}[m.group(5)]) % 12
    fifth = tones[2] if len(tones) > 2 and m.group(3) not in ("9",) else (root + 7) % 12
    return {"name": text, "root": root % 12, "tones": tones, "bass": bass,
            "fifth": fifth}


class Track:
    def __init__(self, name, index, opts, where):
        self.name = name
        self.program = int(opts.get("program", 0))
        self.channel = int(opts.get("channel", index if index < 9 else index + 1))
        if not 0 <= self.channel <= 15:
            fail(where, "channel out of range")
        self.volume = int(opts.get("volume", 100))
        self.pan = int(opts.get("pan", 64))
        self.reverb = int(opts.get("reverb", 40))
        self.chorus = int(opts.get("chorus", 0))
        self.gate = float(opts.get("gate", 0.9))
        self.velocity = int(opts.get("velocity", DYNAMICS["mf"]))
        self.pattern = opts.get("pattern")
        self.low = int(opts.get("low", 52))
        self.high = int(opts.get("high", 72))
        self.bass = int(opts.get("bass", 40))
        self.drums = self.channel == 9
        self.notes = []  # (start, length, pitch, velocity)


def tokenize(text):
    return re.findall(r"<[^>]*>[^\s\[\]|<]*|\[|\]\d*|\||[^\s\[\]|<]+", text)


def expand_repeats(tokens, where):
    out, stack = [], [[]]
    for tok in tokens:
        if tok == "[":
            stack.append([])
        elif tok.startswith("]"):
            if len(stack) == 1:
                fail(where, "']' without '['")
            body = stack.pop()
            stack[-1].extend(body * int(tok[1:] or 2))
        else:
            stack[-1].append(tok)
    if len(stack) != 1:
        fail(where, "'[' without ']'")
    out = stack[0]
    return out


class Piece:
    def __init__(self, path):
        self.path = path
        self.title = path.stem
        self.tempo = 120
        self.time = (4, 4)
        self.key = (0, 0)
        self.tracks = {}
        self.sections = {}
        self.order = []
        self.parse(path.read_text(encoding="utf-8"))

    @property
    def bar(self):
        return DIVISION * 4 * self.time[0] // self.time[1]

    def parse(self, text):
        current = None
        for number, raw in enumerate(text.splitlines(), 1):
            where = f"{self.path.name}:{number}"
            line = re.split(r"(?:^|\s)#", raw, maxsplit=1)[0].strip()
            if not line:
                continue
            word, _, rest = line.partition(" ")
            if word == "title":
                self.title = rest.strip()
            elif word == "tempo":
                self.tempo = float(rest)
            elif word == "time":
                n, d = rest.split("/")
                self.time = (int(n), int(d))
            elif word == "key":
                sharps, mode = rest.split()
                self.key = (int(sharps), 1 if mode == "minor" else 0)
            elif word == "track":
                parts = re.findall(r'"[^"]*"|\S+', rest)
                name, opts = parts[0], {}
                for k, v in zip(parts[1::2], parts[2::2]):
                    opts[k] = v.strip('"')
                if name in self.tracks:
                    fail(where, f"track {name} twice")
                self.tracks[name] = Track(name, len(self.tracks), opts, where)
            elif word == "section":
                name = rest.strip()
                if name in self.sections:
                    fail(where, f"section {name} twice")
                current = {"name": name, "lines": {}, "chords": [], "where": where}
                self.sections[name] = current
            elif word == "play":
                self.order.extend(rest.split())
            elif word.endswith(":"):
                if current is None:
                    fail(where, "music outside a section")
                name = word[:-1]
                if name == "chords":
                    current["chords"].append((rest, where))
                elif name in self.tracks:
                    current["lines"].setdefault(name, []).append((rest, where))
                else:
                    fail(where, f"unknown track {name}")
            else:
                fail(where, f"unknown statement {word!r}")
        for name in self.order:
            if name not in self.sections:
                fail(self.path.name, f"play names unknown section {name}")
        if not self.order:
            fail(self.path.name, "nothing to play")

    def section_chords(self, section):
        """[(start, chord)] from the section's chord bars, and their length."""
        chords, pos = [], 0
        for text, where in section["chords"]:
            for bar in text.split("|"):
                slots = bar.split()
                if not slots:
                    continue
                step = self.bar // len(slots)
                if step * len(slots) != self.bar:
                    fail(where, f"bar {bar.strip()!r} does not divide evenly")
                for slot in slots:
                    if slot != ".":
                        chords.append((pos, parse_chord_name(slot, where)))
                    elif not chords:
                        fail(where, "'.' before any chord")
                    pos += step
        return chords, pos

    def render_hand(self, track, lines, offset, tempos):
        pos, length, vel = 0, DIVISION, track.velocity
        ties = {}
        bar_start = 0
        for text, where in lines:
            for tok in expand_repeats(tokenize(text), where):
                if tok == "|":
                    if (pos - bar_start) % self.bar:
                        fail(where, f"{track.name}: bar check failed at beat "
                                    f"{pos / DIVISION:g} of the section")
                    continue
                if tok.startswith("!"):
                    if tok[1:] in DYNAMICS:
                        vel = DYNAMICS[tok[1:]]
                    elif re.fullmatch(r"!v\d+", tok):
                        vel = int(tok[2:])
                    else:
                        fail(where, f"bad loudness {tok!r}")
                    continue
                if re.fullmatch(r"T\d+(\.\d+)?", tok):
                    tempos.append((offset + pos, float(tok[1:])))
                    continue
                m = re.fullmatch(r"(<[^>]*>|[a-gr][#b]*[',]*|[kxslhpoyimwt])"
                                 r"((?:1|2|4|8|16|32)t?\.*)?([~_^]*)", tok)
                if not m:
                    fail(where, f"{track.name}: cannot read {tok!r}")
                head, dur, marks = m.groups()
                if dur:
                    length = parse_duration(dur, where)
                if head == "r":
                    if ties:
                        fail(where, f"{track.name}: tie into a rest")
                    pos += length
                    continue
                if head.startswith("<"):
                    names = head[1:-1].split()
                else:
                    names = [head]
                pitches = []
                for n in names:
                    if track.drums:
                        if n not in DRUMS:
                            fail(where, f"{track.name}: unknown drum {n!r}")
                        pitches.append(DRUMS[n])
                    else:
                        pitches.append(parse_pitch(n, where))
                v = min(127, vel + (18 if "^" in marks else 0) + self.metric_accent(pos))
                gate = 0.5 if "_" in marks else track.gate
                new_ties = {}
                for p in pitches:
                    start, held = ties.pop(p, (offset + pos, 0))
                    if "~" in marks:
                        new_ties[p] = (start, held + length)
                        continue
                    sounding = held + max(1, int(length * gate)) if not track.drums else DIVISION // 8
                    track.notes.append((start, sounding, p, v))
                if ties:
                    fail(where, f"{track.name}: tie to a different note at {tok!r}")
                ties = new_ties
                pos += length
        if ties:
            fail(lines[-1][1], f"{track.name}: tie at the end of the section")
        return pos

    def metric_accent(self, pos):
        beat = DIVISION * 4 // self.time[1]
        in_bar = pos % self.bar
        if in_bar == 0:
            return 8
        if in_bar % beat == 0:
            return 3
        return 0

    def render_pattern(self, track, chords, length, offset, voicing):
        if not chords:
            return  # a break: the band rests
        tokens = track.pattern.split()
        steps = []
        for tok in tokens:
            m = re.fullmatch(r"([RFCHNr])((?:1|2|4|8|16|32)t?\.*)", tok)
            if not m:
                fail(track.name, f"bad pattern token {tok!r}")
            steps.append((m.group(1), parse_duration(m.group(2), track.name)))
        pos, i = 0, 0
        while pos < length:
            kind, dur = steps[i % len(steps)]
            i += 1
            chord = [c for start, c in chords if start <= pos][-1]
            vel = track.velocity + self.metric_accent(pos)
            sounding = max(1, int(min(dur, length - pos) * track.gate))
            pitches = []
            if kind in "RF":
                pc = chord["bass"] if kind == "R" else chord["fifth"]
                pitches = [track.bass + (pc - track.bass) % 12]
            elif kind in "CHN":
                voicing[0] = voice(chord["tones"], voicing[0], track.low, track.high)
                pitches = list(voicing[0])
                if kind == "H":
                    pitches = [p + 12 for p in pitches]
                if kind == "N":
                    pitches = [max(pitches) + 12]
            for p in pitches:
                track.notes.append((offset + pos, sounding, p, vel))
            pos += dur

    def build(self, lint=False):
        offset, tempos, warnings = 0, [(0, self.tempo)], []
        voicings = {name: [None] for name in self.tracks}
        for name in self.order:
            section = self.sections[name]
            chords, chord_len = self.section_chords(section)
            lengths = {}
            for tname, lines in section["lines"].items():
                before = len(self.tracks[tname].notes)
                lengths[tname] = self.render_hand(self.tracks[tname], lines, offset, tempos)
                if lint and chords and self.tracks[tname].program < 96 and not self.tracks[tname].drums:
                    warnings += self.lint(section, tname, self.tracks[tname].notes[before:],
                                          chords, offset)
            if chords:
                lengths["chords"] = chord_len
            if len(set(lengths.values())) > 1:
                fail(section["where"], f"section {name}: parts differ in length {lengths}")
            if not lengths:
                fail(section["where"], f"section {name} is empty")
            length = next(iter(lengths.values()))
            if length % self.bar:
                fail(section["where"], f"section {name} is not a whole number of bars")
            for track in self.tracks.values():
                if track.pattern and track.name not in section["lines"]:
                    self.render_pattern(track, chords, length, offset, voicings[track.name])
            offset += length
        return offset, tempos, warnings

    def lint(self, section, tname, notes, chords, offset):
        out, beat = [], DIVISION * 4 // self.time[1]
        for start, _, pitch, _ in notes:
            pos = start - offset
            if pos % beat:
                continue
            chord = [c for s, c in chords if s <= pos][-1]
            if pitch % 12 not in chord["tones"] and pitch % 12 != chord["bass"]:
                out.append(f"{self.path.name} {section['name']} {tname} bar "
                           f"{pos // self.bar + 1} beat {pos % self.bar // beat + 1}: "
                           f"note {pitch} over {chord['name']}")
        return out


def voice(tones, previous, low, high):
    """The inversion of tones inside [low, high] that moves least from previous."""
    best, best_cost = None, None
    n = len(tones)
    for inversion in range(n):
        order = tones[inversion:] + tones[:inversion]
        for base in range(low - 12, high + 1):
            if base % 12 != order[0]:
                continue
            chord, last = [], base - 1
            for pc in order:
                p = last + 1 + (pc - last - 1) % 12
                chord.append(p)
                last = p
            if chord[0] < low or chord[-1] > high:
                continue
            if previous:
                cost = sum(min(abs(p - q) for q in previous) for p in chord)
            else:
                cost = abs(sum(chord) / n - (low + high) / 2)
            if best_cost is None or cost < best_cost:
                best, best_cost = chord, cost
    if best is None:
        raise NotationError(f"no voicing of {tones} within {low}..{high}")
    return best


def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def chunk(kind, data):
    return kind + struct.pack(">I", len(data)) + data


def track_bytes(events, end):
    """events: (tick, order, bytes); order keeps note-offs before note-ons."""
    data, now = bytearray(), 0
    for tick, _, body in sorted(events, key=lambda e: (e[0], e[1])):
        data += vlq(tick - now) + body
        now = tick
    data += vlq(end - now) + b"\xff\x2f\x00"
    return chunk(b"MTrk", bytes(data))


def meta(kind, payload):
    return bytes([0xFF, kind]) + vlq(len(payload)) + payload


def to_midi(piece, lint=False):
    length, tempos, warnings = piece.build(lint)
    # After the last bar the final chord rings for half a beat, then fades
    # and is cut: some samples (banjo, crash) would ring on for seconds and
    # keep the player busy long after the music has stopped.
    fade_start = length + DIVISION // 2
    end = length + DIVISION
    conductor = [(0, 0, meta(0x03, piece.title.encode("ascii", "replace"))),
                 (0, 1, meta(0x58, bytes([piece.time[0], {1: 0, 2: 1, 4: 2, 8: 3, 16: 4}[piece.time[1]], 24, 8]))),
                 (0, 2, meta(0x59, struct.pack(">bB", *piece.key)))]
    for tick, bpm in tempos:
        conductor.append((tick, 3, meta(0x51, struct.pack(">I", round(60_000_000 / bpm))[1:])))
    chunks = [track_bytes(conductor, end)]
    for track in piece.tracks.values():
        ch = track.channel
        events = [(0, 0, meta(0x03, track.name.encode("ascii")))]
        if not track.drums:
            events.append((0, 1, bytes([0xC0 | ch, track.program])))
        # The synth is not reset between pieces, so expression starts full.
        for order, (cc, value) in enumerate(((7, track.volume), (10, track.pan),
                                             (91, track.reverb), (93, track.chorus),
                                             (11, 127))):
            events.append((0, 2 + order, bytes([0xB0 | ch, cc, value])))
        for step in range(1, 16):
            events.append((fade_start + step * DIVISION // 32, 5,
                           bytes([0xB0 | ch, 11, 127 * (16 - step) // 16])))
        events.append((end, 30, bytes([0xB0 | ch, 120, 0])))
        sounding = {}
        for start, dur, pitch, vel in sorted(track.notes):
            stop = start + dur
            # A note struck again while still sounding ends first.
            if sounding.get(pitch, -1) > start:
                fail(piece.path.name, f"{track.name}: overlapping note {pitch} at tick {start}")
            sounding[pitch] = stop
            events.append((start, 20, bytes([0x90 | ch, pitch, max(1, vel)])))
            events.append((stop, 10, bytes([0x80 | ch, pitch, 0])))
        chunks.append(track_bytes(events, end))
    header = chunk(b"MThd", struct.pack(">HHH", 1, len(chunks), DIVISION))
    return header + b"".join(chunks), warnings


def main(argv):
    ap = argparse.ArgumentParser(description="Build the game's MIDI files from note lists.")
    ap.add_argument("--out", type=pathlib.Path, default=DEFAULT_OUT)
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--lint", action="store_true")
    ap.add_argument("pieces", nargs="*", type=pathlib.Path)
    args = ap.parse_args(argv)
    pieces = args.pieces or sorted(HERE.glob("*.txt"))
    status = 0
    for path in pieces:
        try:
            data, warnings = to_midi(Piece(path), args.lint)
        except NotationError as e:
            print(f"error: {e}", file=sys.stderr)
            status = 1
            continue
        for w in warnings:
            print(w)
        target = args.out / (path.stem + ".mid")
        if args.check:
            if not target.exists() or target.read_bytes() != data:
                print(f"{target} is out of date with {path.name}", file=sys.stderr)
                status = 1
        else:
            args.out.mkdir(parents=True, exist_ok=True)
            target.write_bytes(data)
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
