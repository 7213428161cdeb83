"""Reads the text in which tunes and chords are written.

A tune is notes such as "D5:1.5 F#4 r:1 C4+G4:2": a pitch (or "r" for a rest, or pitches joined by "+") and a length
in beats, which holds until another is given. A "|" must fall on a bar line.
Chords are one word a bar, such as "Dm Bb C,A"; a comma splits the bar.
"""

import re
from typing import NamedTuple

BAR = 4  # beats
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}


class Chord(NamedTuple):
    root: int
    third: int

    def tone(self, step, lowest):
        """Step 0 is the root at or above the key `lowest`, 1 the third, 2 the fifth, 3 the octave, and so on."""
        octave, index = divmod(step, 3)
        return lowest + (self.root - lowest) % 12 + 12 * octave + (0, self.third, 7)[index]

    def voicing(self, lowest):
        """The inversion that lies in the octave above `lowest`, so that voices move by small steps."""
        return [lowest + (self.tone(step, 0) - lowest) % 12 for step in range(3)]


def split_name(name):
    letter, accidental, rest = re.fullmatch(r"([A-G])([#b]?)(.*)", name).groups()
    return SEMITONES[letter] + ACCIDENTALS[accidental], rest


def key(name):
    """The MIDI key of a name such as "C4"."""
    semitone, octave = split_name(name)
    return semitone + 12 * (int(octave) + 1)


def hertz(name):
    return 440 * 2 ** ((key(name) - 69) / 12)


def read_tune(text):
    """Yields (beat, length, word) for each sounding word."""
    beat, length = 0, 1
    for token in text.split():
        if token == "|":
            if beat % BAR:
                raise ValueError(f"a bar line falls on beat {beat} of: {text}")
            continue
        words, _, given = token.partition(":")
        length = float(given or length)
        if words != "r":
            yield from ((beat, length, word) for word in words.split("+"))
        beat += length


def read_chords(text):
    """Yields (beat, length, chord)."""
    for bar, word in enumerate(text.split()):
        names = word.split(",")
        length = BAR / len(names)
        for index, name in enumerate(names):
            root, quality = split_name(name)
            yield bar * BAR + index * length, length, Chord(root, {"": 4, "m": 3}[quality])
