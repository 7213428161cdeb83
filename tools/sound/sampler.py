"""Plays notes on a General MIDI instrument with fluidsynth."""

import struct
import subprocess
import tempfile
from enum import IntEnum
from pathlib import Path
from typing import NamedTuple

import numpy as np

from .synth import RATE, count

SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
RELEASE = 3  # seconds left after the last note, for it to ring out
PERCUSSION = 128


class Instrument(IntEnum):
    CELESTA = 8
    GLOCKENSPIEL = 9
    MARIMBA = 12
    XYLOPHONE = 13
    TUBULAR_BELLS = 14
    GUITAR = 24
    CELLO = 42
    CONTRABASS = 43
    TREMOLO_STRINGS = 44
    PIZZICATO = 45
    HARP = 46
    TIMPANI = 47
    STRINGS = 48
    CHOIR = 52
    TRUMPET = 56
    TROMBONE = 57
    TUBA = 58
    HORN = 60
    BRASS = 61
    OBOE = 68
    BASSOON = 70
    CLARINET = 71
    FLUTE = 73
    TAIKO = 116
    DRUM_KIT = PERCUSSION
    ORCHESTRA_KIT = PERCUSSION + 48


class Note(NamedTuple):
    start: float  # seconds
    length: float
    key: int
    velocity: int


def variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))


def midi_file(instrument, notes):
    """A one-track file. At the default tempo, 500 ticks a beat make a tick one millisecond."""
    channel = 9 if instrument >= PERCUSSION else 0
    events = [(note.start + note.length, [0x80 | channel, note.key, 0]) for note in notes]
    events += [(note.start, [0x90 | channel, note.key, note.velocity]) for note in notes]
    events.sort()
    events.append((events[-1][0] + RELEASE, [0xFF, 0x2F, 0]))
    track, previous = bytearray([0, 0xC0 | channel, instrument % PERCUSSION]), 0
    for seconds, message in events:
        tick = round(seconds * 1000)
        track += variable_length(tick - previous) + bytes(message)
        previous = tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track


def play(instrument, notes):
    """Returns dry stereo samples."""
    if not SOUND_FONT.exists():
        raise FileNotFoundError(f"{SOUND_FONT} is missing; install the packages in tools/packages.txt")
    with tempfile.TemporaryDirectory() as folder:
        score, audio = Path(folder, "part.mid"), Path(folder, "part.raw")
        score.write_bytes(midi_file(instrument, notes))
        options = f"-niq -R 0 -C 0 -r {RATE} -T raw -O float -o synth.dynamic-sample-loading=1".split()
        subprocess.run(["fluidsynth", *options, "-F", audio, SOUND_FONT, score], capture_output=True, check=True)
        samples = np.fromfile(audio, np.float32).reshape(-1, 2).astype(float)
    return samples[: count(max(note.start + note.length for note in notes) + RELEASE)]
