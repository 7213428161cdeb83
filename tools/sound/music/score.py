"""A score made of parts, and its rendering into a seamless loop."""

import numpy as np

from .. import sampler
from ..master import mean_loudness
from ..notation import BAR, key, read_chords, read_tune
from ..sampler import Instrument
from ..synth import count, filtered, gain, reverb

# Keys of the drum kits.
BASS_DRUM, SNARE, TAMBOURINE, CRASH, HIGH_BLOCK, LOW_BLOCK, SHAKER = 36, 38, 54, 57, 76, 77, 70
STROKES = {"X": 112, "x": 86, "o": 60}

# Seconds by which instruments that are slow to speak are played early, so that they are heard on the beat.
HEAD_STARTS = {
    Instrument.CELLO: 0.07,
    Instrument.CHOIR: 0.07,
    Instrument.STRINGS: 0.04,
    Instrument.HORN: 0.04,
    Instrument.FLUTE: 0.03,
    Instrument.TROMBONE: 0.03,
    Instrument.PIZZICATO: 0.03,
    Instrument.CONTRABASS: 0.025,
    Instrument.TUBA: 0.025,
}


class Part:
    """What one instrument plays. `level` is its loudness in dB beside the others; `pan` runs from -1 to 1."""

    def __init__(self, score, instrument, level, pan):
        self.score, self.instrument, self.level, self.pan = score, instrument, level, pan
        self.notes = []

    def add(self, beat, length, pitch, velocity):
        velocity = min(127, velocity + int(self.score.rng.integers(-4, 5)))
        self.notes.append(sampler.Note(beat * self.score.beat, length * self.score.beat, pitch, velocity))

    def tune(self, bar, text, octave=0, velocity=96):
        for beat, length, name in read_tune(text):
            lean = 0 if beat % 2 == 0 else -7
            self.add(bar * BAR + beat, length - 0.04, key(name) + 12 * octave, velocity + lean)

    def pad(self, bar, chords, lowest, velocity=80):
        """Holds each chord."""
        for beat, length, chord in read_chords(chords):
            for pitch in chord.voicing(key(lowest)):
                self.add(bar * BAR + beat, length - 0.02, pitch, velocity)

    def figure(self, bar, chords, lowest, pattern, velocity=90, hold=0.8):
        """Repeats a one-bar pattern over the chords: a digit is a chord tone, "*" the chord and "." a rest."""
        step = BAR / len(pattern)
        for start, length, chord in read_chords(chords):
            for beat in np.arange(start, start + length, step):
                mark = pattern[round(beat % BAR / step)]
                if mark == ".":
                    continue
                pitches = chord.voicing(key(lowest)) if mark == "*" else [chord.tone(int(mark), key(lowest))]
                for pitch in pitches:
                    self.add(bar * BAR + beat, step * hold, pitch, velocity - (10 if beat % 1 else 0))

    def drum(self, bar, bars, pitch, pattern):
        """Repeats a one-bar pattern of hard ("X"), plain ("x") and soft ("o") strokes."""
        step = BAR / len(pattern)
        for index, mark in enumerate(pattern * bars):
            if mark != ".":
                self.add(bar * BAR + index * step, step * 0.9, pitch, STROKES[mark])

    def render(self):
        samples = filtered(sampler.play(self.instrument, self.notes), "highpass", 80)
        samples *= gain(self.level - mean_loudness(samples))
        loop = self.score.wrap(samples * np.sqrt([1 - self.pan, 1 + self.pan]))
        return np.roll(loop, -count(HEAD_STARTS.get(self.instrument, 0)), axis=0)


class Score:
    """A piece in common time."""

    def __init__(self, tempo, bars, hall):
        self.beat = 60 / tempo
        self.length = count(bars * BAR * self.beat)
        self.hall = hall
        self.rng = np.random.default_rng(tempo)
        self.parts = []

    def part(self, instrument, level, pan=0):
        self.parts.append(Part(self, instrument, level, pan))
        return self.parts[-1]

    def wrap(self, samples):
        """Lays whatever rings on past the last bar over the first, as it would sound on a repeat."""
        loop = np.zeros((self.length, 2))
        for start in range(0, len(samples), self.length):
            lap = samples[start : start + self.length]
            loop[: len(lap)] += lap
        return loop

    def render_loop(self):
        dry = sum(part.render() for part in self.parts)
        return self.wrap(np.column_stack([reverb(self.rng, channel, 2.4, self.hall) for channel in dry.T]))
