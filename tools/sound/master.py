"""Brings clips to their loudness without clipping, and checks the result."""

from dataclasses import dataclass

import numpy as np
from scipy import ndimage

from .synth import RATE, count, filtered, gain

CEILING = -2.5  # dB; leaves room for the encoder's overshoot
MUSIC_LEVEL = -17
SILENCE = -52  # dB below an effect's peak


def decibels(power):
    return 10 * np.log10(power + 1e-12)


def heard_power(samples, window):
    """Running power, weighted as the ear and a small speaker weigh it: less bass, more presence."""
    weighted = filtered(samples, "highpass", 120)
    weighted = weighted + 0.5 * filtered(weighted, "highpass", 1500)
    power = (weighted**2).reshape(len(samples), -1).mean(axis=1)
    return ndimage.uniform_filter1d(power, count(window), mode="constant")


def peak_loudness(samples):
    """The loudest tenth of a second, which is how loud a short sound seems."""
    return decibels(heard_power(samples, 0.1).max())


def mean_loudness(samples):
    """The mean over the stretches that are not rests."""
    power = heard_power(samples, 0.4)
    return decibels(power[power > power.max() / 30].mean())


def limit(samples, window, edges):
    """Turns peaks down to the ceiling with a gain that moves smoothly over `window` seconds."""
    peaks = np.abs(samples).reshape(len(samples), -1).max(axis=1)
    allowed = gain(CEILING) / np.maximum(peaks, gain(CEILING))
    size = count(window) | 1
    smooth = ndimage.uniform_filter1d(ndimage.minimum_filter1d(allowed, size, mode=edges), size, mode=edges)
    return (samples.T * smooth).T


def finish_effect(samples, level):
    samples = filtered(samples, "highpass", 45)
    audible = np.flatnonzero(np.abs(samples) > np.abs(samples).max() * gain(SILENCE))
    samples = samples[audible[0] : audible[-1]]
    rise, fall = count(0.001), len(samples) // 8
    samples[:rise] *= np.linspace(0, 1, rise)
    samples[-fall:] *= np.linspace(1, 0, fall)
    samples = np.pad(samples, count(0.005))  # the encoder smears a sharp attack backwards
    for _ in range(3):  # limiting costs loudness, so the level is approached in steps
        samples = limit(samples * gain(level - peak_loudness(samples)), 0.004, "nearest")
    return samples


def finish_loop(samples):
    return limit(samples * gain(MUSIC_LEVEL - mean_loudness(samples)), 0.03, "wrap")


@dataclass
class Measurements:
    """What can be said of a clip without hearing it."""

    seconds: float
    peak: float
    loudness: float
    jump: float  # the step at an effect's ends, or across a loop's seam
    allowed_jump: float

    @classmethod
    def of(cls, samples, is_loop):
        if is_loop:
            around_seam = np.concatenate([samples[-count(0.02) :], samples[: count(0.02)]])
            loudness = mean_loudness(samples)
            jump = np.abs(samples[0] - samples[-1]).max()
            allowed = np.percentile(np.abs(np.diff(around_seam, axis=0)), 99)
        else:
            loudness, jump, allowed = peak_loudness(samples), np.abs(samples[[0, -1]]).max(), 0.01
        return cls(len(samples) / RATE, decibels(np.abs(samples).max() ** 2), loudness, jump, allowed)

    def faults(self):
        checks = {"CLIPS": self.peak > -0.3, "CLICKS": self.jump > self.allowed_jump}
        return [name for name, failed in checks.items() if failed]

    def __str__(self):
        figures = f"{self.seconds:5.2f} s  peak {self.peak:5.1f}  loudness {self.loudness:5.1f}  jump {self.jump:.4f}"
        return " ".join([figures, *self.faults()])
