#!/usr/bin/python3
"""Renders a note list (the format is described in assets/sounds/README.md) into a WAV file:
16-bit mono PCM at 22050 Hz.

  render_notes.py NOTES.notes OUTPUT.wav [--stats]

Only the standard library is used, so the build needs nothing beyond Debian's python3.
"""
import argparse
import math
import pathlib
import random
import re
import struct
import sys
import wave
import zlib

SAMPLE_RATE = 22050
NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
PITCH = re.compile(r"^([A-G])([#b]?)(-?\d)$")
WAVES = ("sine", "triangle", "square", "saw", "fm", "noise")

VOICE_DEFAULTS = {
    "wave": "sine",
    "gain": 1.0,
    "attack": 0.005,
    "decay": 0.0,      # time constant of the fall from the peak to the sustain level; 0: no fall
    "sustain": 1.0,
    "release": 0.05,
    "gate": 0.9,       # share of a note's length that the key is held
    "lowpass": 0.0,    # Hz; 0: off
    "highpass": 0.0,   # Hz; 0: off
    "vibrato": 0.0,    # depth in cents
    "vibrato_rate": 5.0,
    "vibrato_delay": 0.15,
    "detune": 0.0,     # cents of a second, detuned oscillator; 0: one oscillator
    "sweep": 0.0,      # semitones above the pitch at which the note starts, gliding down
    "sweep_time": 0.03,
    "ratio": 1.0,      # fm: modulator frequency / carrier frequency
    "index": 0.0,      # fm: modulation depth at the note's start
    "index_decay": 0.0,  # fm: time constant of the depth's fall; 0: constant depth
    "pitch": "A4",     # the pitch of an unpitched hit "x"
}


class NoteListError(Exception):
    pass


def frequency(name, line):
    match = PITCH.match(name)
    if not match:
        raise NoteListError(f"line {line}: '{name}' is not a pitch (like C4, F#3, Bb5)")
    letter, accidental, octave = match.groups()
    semitone = NOTE_NAMES[letter] + {"": 0, "#": 1, "b": -1}[accidental] + 12 * (int(octave) + 1)
    return 440.0 * 2.0 ** ((semitone - 69) / 12.0)


class Voice:
    def __init__(self, name, settings, line):
        self.name = name
        self.cursor = 0.0  # in beats
        self.notes = []    # (start beat, length in beats, [frequencies], velocity)
        values = dict(VOICE_DEFAULTS)
        for setting in settings:
            key, _, value = setting.partition("=")
            if key not in VOICE_DEFAULTS or not value:
                raise NoteListError(f"line {line}: unknown voice setting '{setting}'")
            values[key] = value if key in ("wave", "pitch") else number(value, line)
        if values["wave"] not in WAVES:
            raise NoteListError(f"line {line}: wave must be one of {', '.join(WAVES)}")
        values["pitch"] = frequency(values["pitch"], line)
        self.__dict__.update(values)


def number(text, line):
    try:
        return float(text)
    except ValueError:
        raise NoteListError(f"line {line}: '{text}' is not a number") from None


def expand_groups(tokens, line):
    """Expands '(' ... ')*N' repeats into plain tokens."""
    out = []
    stack = [out]
    for token in tokens:
        if token == "(":
            stack.append([])
        elif token.startswith(")"):
            if len(stack) == 1 or not re.fullmatch(r"\)\*\d+", token):
                raise NoteListError(f"line {line}: a group closes with ')*N'")
            group = stack.pop()
            stack[-1].extend(group * int(token[2:]))
        else:
            stack[-1].append(token)
    if len(stack) != 1:
        raise NoteListError(f"line {line}: unclosed group")
    return out


class Song:
    def __init__(self):
        self.tempo = 120.0
        self.bar = 4.0
        self.length = None
        self.loop = False
        self.peak = 0.8
        self.voices = {}

    def seconds(self, beats):
        return beats * 60.0 / self.tempo


def parse(text):
    song = Song()
    for number_of_line, raw in enumerate(text.splitlines(), start=1):
        words = raw.split("#", 1)[0].replace("(", " ( ").replace(")", " )").split()
        if not words:
            continue
        head, rest = words[0], words[1:]
        if head in ("tempo", "bar", "length", "peak") and len(rest) == 1:
            setattr(song, head, number(rest[0], number_of_line))
        elif head == "loop" and not rest:
            song.loop = True
        elif head == "voice" and rest:
            if rest[0] in song.voices:
                raise NoteListError(f"line {number_of_line}: voice '{rest[0]}' is defined twice")
            song.voices[rest[0]] = Voice(rest[0], rest[1:], number_of_line)
        elif head in song.voices:
            add_notes(song, song.voices[head], expand_groups(rest, number_of_line), number_of_line)
        else:
            raise NoteListError(f"line {number_of_line}: '{head}' is neither a directive nor a voice")
    if song.loop and song.length is None:
        raise NoteListError("a loop needs 'length'")
    return song


def add_notes(song, voice, tokens, line):
    for token in tokens:
        if token == "|":
            bars = voice.cursor / song.bar
            if abs(bars - round(bars)) > 1e-9:
                raise NoteListError(f"line {line}: voice '{voice.name}' is at beat {voice.cursor:g}, not at a bar line")
            continue
        body, _, velocity = token.partition("@")
        pitches, _, beats = body.partition(":")
        if not beats:
            raise NoteListError(f"line {line}: '{token}' needs a length (like C4:1)")
        length = number(beats, line)
        if pitches != "r":
            frequencies = [voice.pitch if p == "x" else frequency(p, line) for p in pitches.split("+")]
            voice.notes.append((voice.cursor, length, frequencies, number(velocity, line) if velocity else 1.0))
        voice.cursor += length


class OnePole:
    """One-pole low-pass; the high-pass is the input minus its low-pass."""

    def __init__(self, cutoff):
        self.a = 1.0 - math.exp(-2.0 * math.pi * cutoff / SAMPLE_RATE) if cutoff > 0 else 1.0
        self.y = 0.0

    def __call__(self, x):
        self.y += self.a * (x - self.y)
        return self.y


def render_note(voice, freq, gate, release, velocity, rng, out, offset):
    """Adds one note to `out` from sample `offset`; the envelope ends at exactly zero."""
    total = int((gate + release) * SAMPLE_RATE)
    lowpass = OnePole(voice.lowpass)
    highpass = OnePole(voice.highpass) if voice.highpass > 0 else None
    detune = 2.0 ** (voice.detune / 1200.0)
    two_pi = 2.0 * math.pi
    phases = [0.0, 0.25] if voice.detune else [0.0]
    modulator = 0.0
    level_at_gate = None
    amplitude = voice.gain * velocity
    for i in range(min(total, len(out) - offset)):
        t = i / SAMPLE_RATE
        f = freq
        if voice.sweep:
            f *= 2.0 ** (voice.sweep * math.exp(-t / voice.sweep_time) / 12.0)
        if voice.vibrato and t > voice.vibrato_delay:
            depth = min(1.0, (t - voice.vibrato_delay) / 0.2) * voice.vibrato
            f *= 2.0 ** (depth * math.sin(two_pi * voice.vibrato_rate * t) / 1200.0)

        sample = 0.0
        for k, phase in enumerate(phases):
            step = f * (detune if k else 1.0) / SAMPLE_RATE
            p = phase % 1.0
            if voice.wave == "sine":
                sample += math.sin(two_pi * p)
            elif voice.wave == "triangle":
                sample += 4.0 * abs(p - 0.5) - 1.0
            elif voice.wave == "square":
                sample += 1.0 if p < 0.5 else -1.0
            elif voice.wave == "saw":
                sample += 2.0 * p - 1.0
            elif voice.wave == "fm":
                index = voice.index * (math.exp(-t / voice.index_decay) if voice.index_decay else 1.0)
                sample += math.sin(two_pi * p + index * math.sin(modulator))
            else:
                sample += rng.uniform(-1.0, 1.0)
            phases[k] = phase + step
        modulator += two_pi * f * voice.ratio / SAMPLE_RATE
        sample /= len(phases)

        sample = lowpass(sample) if voice.lowpass > 0 else sample
        if highpass is not None:
            sample -= highpass(sample)

        if t < voice.attack:
            env = t / voice.attack
        elif voice.decay > 0:
            env = voice.sustain + (1.0 - voice.sustain) * math.exp(-(t - voice.attack) / voice.decay)
        else:
            env = voice.sustain
        if t >= gate:
            if level_at_gate is None:
                level_at_gate = env
            fall = 1.0 - (t - gate) / release if release > 0 else 0.0
            env = level_at_gate * fall * fall
        out[offset + i] += sample * env * amplitude


def render(song):
    def note_end(voice, start, length):
        return song.seconds(start) + song.seconds(length) * voice.gate + voice.release

    if song.length is not None:
        duration = song.seconds(song.length)
    else:
        ends = [note_end(v, s, l) for v in song.voices.values() for s, l, _, _ in v.notes]
        duration = max(ends, default=0.0)
    out = [0.0] * int(round(duration * SAMPLE_RATE))

    for voice in song.voices.values():
        rng = random.Random(zlib.crc32(voice.name.encode()))
        for start, length, frequencies, velocity in voice.notes:
            begin = song.seconds(start)
            gate = song.seconds(length) * voice.gate
            release = voice.release
            if song.loop:
                # Every note has faded before the loop point, so the loop joins without a click.
                room = duration - begin
                if room <= 0:
                    raise NoteListError(f"voice '{voice.name}': a note starts at beat {start:g}, past the loop's end")
                release = min(release, room)
                gate = min(gate, room - release)
            offset = int(round(begin * SAMPLE_RATE))
            for freq in frequencies:
                render_note(voice, freq, gate, release, velocity, rng, out, offset)

    loudest = max((abs(s) for s in out), default=0.0)
    scale = song.peak / loudest if loudest > 0 else 0.0
    return [s * scale for s in out]


def write_wav(path, samples):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s * 32767))))) for s in samples)
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(path.name + ".part")
    with wave.open(str(temporary), "wb") as wav:
        wav.setnchannels(1)
        wav.setsampwidth(2)
        wav.setframerate(SAMPLE_RATE)
        wav.writeframes(frames)
    temporary.replace(path)


def stats(samples):
    n = len(samples)
    rms = math.sqrt(sum(s * s for s in samples) / n) if n else 0.0
    peak = max((abs(s) for s in samples), default=0.0)
    return (f"{n / SAMPLE_RATE:.3f} s, peak {peak:.3f}, rms {rms:.3f}, "
            f"first {samples[0] if n else 0:+.5f}, last {samples[-1] if n else 0:+.5f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("notes", type=pathlib.Path)
    parser.add_argument("output", type=pathlib.Path)
    parser.add_argument("--stats", action="store_true", help="print length, peak and loudness")
    args = parser.parse_args()
    try:
        samples = render(parse(args.notes.read_text(encoding="utf-8")))
        write_wav(args.output, samples)
    except (OSError, NoteListError) as error:
        sys.exit(f"render_notes: {args.notes.name}: {error}")
    if args.stats:
        print(f"{args.output.name}: {stats(samples)}")


if __name__ == "__main__":
    main()
