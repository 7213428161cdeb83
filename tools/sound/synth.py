"""Oscillators, envelopes, filters and mixing. Times are seconds and pitches are hertz."""

import numpy as np
from scipy import signal

RATE = 44100


def count(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(count(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def unit(samples):
    """Scales to a peak of 1, so that the weights of layers can be compared."""
    return samples / np.abs(samples).max()


def curve(seconds, *stops):
    """A line through evenly spread stops."""
    return np.interp(np.linspace(0, 1, count(seconds)), np.linspace(0, 1, len(stops)), stops)


def glide(seconds, *pitches):
    """Like `curve`, but even in pitch rather than in hertz."""
    return np.exp(curve(seconds, *np.log(pitches)))


def strike(seconds, attack=0.001):
    """An envelope that rises quickly and dies away to nothing."""
    time = clock(seconds)
    return np.minimum(time / attack, 1) * np.exp(-5 * time / seconds) * (1 - time / seconds)


def swell(seconds, peak=0.5):
    """A smooth envelope whose top is at the share `peak` of its length."""
    return np.sin(np.interp(clock(seconds) / seconds, [0, peak, 1], [0, np.pi / 2, np.pi])) ** 2


def sine(pitches):
    return np.sin(2 * np.pi * np.cumsum(pitches) / RATE)


def saw(pitches):
    """A sawtooth built from its harmonics, so that it does not alias."""
    return sum(sine(pitches * n) / n for n in range(1, int(7000 / pitches.max()) + 1))


def filtered(samples, kind, cutoff):
    return signal.sosfilt(signal.butter(2, cutoff, kind, fs=RATE, output="sos"), samples, axis=0)


def noise(rng, seconds, low, high):
    return unit(filtered(rng.standard_normal(count(seconds)), "bandpass", [low, high]))


def swept_noise(rng, seconds, *pitches, octaves=0.5):
    """A band of noise whose centre glides through `pitches`."""
    size = count(seconds)
    bins, _, frames = signal.stft(rng.standard_normal(size), RATE, nperseg=512, noverlap=384)
    centres = glide(frames.shape[1] / RATE, *pitches)
    frames *= np.exp(-0.5 * (np.log2((bins[:, None] + 1) / centres) / octaves) ** 2)
    return unit(signal.istft(frames, RATE, nperseg=512, noverlap=384)[1][:size])


def wander(rng, seconds, per_second):
    """A random line between -1 and 1, for flutter and roughness."""
    return curve(seconds, *rng.uniform(-1, 1, int(seconds * per_second) + 2))


def drive(samples, amount):
    """Saturates, which gives low sounds the overtones that a phone's speaker can play."""
    return unit(np.tanh(unit(samples) * amount))


def mix(*layers):
    """Adds layers; each is samples, or a pair of starting time and samples."""
    timed = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    total = np.zeros(max(count(start) + len(samples) for start, samples in timed))
    for start, samples in timed:
        total[count(start) : count(start) + len(samples)] += samples
    return total


def reverb(rng, samples, seconds, wet):
    """Adds a diffuse tail whose high end dies first."""
    tail = mix(
        (0.012, noise(rng, seconds, 180, 2500) * strike(seconds, 0.01)),
        (0.012, 0.5 * noise(rng, seconds / 2, 2500, 8000) * strike(seconds / 2, 0.01)),
    )
    echo = signal.fftconvolve(samples, tail)
    return mix(samples, echo * wet * np.linalg.norm(samples) / np.linalg.norm(echo))
