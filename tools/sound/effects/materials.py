"""The layers that effects are built from. Each peaks at 1."""

import numpy as np

from .. import sampler
from ..notation import hertz, key, read_tune
from ..synth import (
    clock,
    drive,
    filtered,
    glide,
    mix,
    noise,
    saw,
    sine,
    strike,
    swell,
    swept_noise,
    unit,
    wander,
)

# The resonances of the mouth.
AH, UH, OH, EH = (760, 1180, 2600), (620, 1100, 2450), (480, 820, 2500), (560, 1750, 2550)


def ring(rng, pitch, seconds, overtones, tap):
    """A struck body: partials of which the higher die sooner, and the tap that sets them off."""
    partials = []
    for index, ratio in enumerate(overtones):
        length = seconds / (1 + 0.35 * index)
        if pitch * ratio < 15000:
            partials.append(np.sin(2 * np.pi * pitch * ratio * clock(length)) * strike(length) / (1 + 0.5 * index))
    return unit(mix(*partials, tap * noise(rng, 0.02, pitch, 11000) * strike(0.02)))


def steel(rng, pitch, seconds):
    overtones = np.array([1, 1.47, 2.09, 2.56, 2.59, 3.38, 4.17, 5.43, 6.8]) * rng.uniform(0.97, 1.03, 9)
    clang = ring(rng, pitch, seconds * 1.4, overtones, 1)
    return unit(mix(clang, 0.7 * ring(rng, pitch * 2.3, seconds * 1.2, overtones, 1)))


def wood(rng, pitch, seconds=0.09):
    return ring(rng, pitch, seconds, [1, 1.58, 2.57, 4.1], 1)


def bell(rng, pitch, seconds=0.7):
    return ring(rng, pitch, seconds, [1, 2.003, 2.76, 5.4], 0.2)


def coin(rng, pitch):
    return ring(rng, pitch, 0.24, [1, 1.012, 1.73, 2.33, 3.9], 1.2)


def stone(rng, pitch, seconds=0.14):
    grit = noise(rng, seconds, pitch, pitch * 7) * strike(seconds)
    return unit(mix(grit, 0.6 * ring(rng, pitch, seconds / 2, rng.uniform(1, 4, 5), 1)))


def thud(rng, pitch, seconds=0.18):
    body = sine(glide(seconds, pitch * 2, pitch, pitch * 0.8, pitch * 0.7)) * strike(seconds, 0.002)
    return drive(mix(body, 0.8 * noise(rng, seconds / 2, 200, 1500) * strike(seconds / 2)), 2.2)


def bubble(start, end, seconds=0.09):
    pitches = glide(seconds, start, end)
    return unit((sine(pitches) + 0.25 * sine(2 * pitches)) * strike(seconds, 0.004))


def whoosh(rng, seconds, *pitches, peak=0.55):
    return unit(swept_noise(rng, seconds, *pitches) * swell(seconds, peak))


def blast(rng, seconds, pitch=60):
    roar = swept_noise(rng, seconds, 1700, 420, 220, 130, octaves=1.2) * strike(seconds, 0.003)
    return drive(mix(roar, 0.5 * thud(rng, pitch, seconds / 2), 0.4 * stone(rng, 700, 0.08)), 2.5)


def rumble(rng, seconds, peak=0.2):
    return drive(noise(rng, seconds, 50, 380) * swell(seconds, peak) * (1 + 0.6 * wander(rng, seconds, 14)), 1.8)


def scatter(rng, seconds, number, make):
    """Many small sounds that thin out and fade; `make` takes a pitch factor."""
    shares = np.linspace(0, 1, number) ** 1.4 + np.append(0, rng.uniform(0, 0.7 / number, number - 1))
    weights = (1 - 0.7 * shares) * rng.uniform(0.5, 1, number)
    return unit(mix(*[(s * seconds, w * make(rng.uniform(0.72, 1.38))) for s, w in zip(shares, weights)]))


def rubble(rng, seconds, number):
    return scatter(rng, seconds, number, lambda factor: stone(rng, 480 * factor**2, 0.11))


def coins(rng, seconds, number):
    return scatter(rng, seconds, number, lambda factor: coin(rng, 2900 * factor**0.6))


def sparkle(rng, seconds, number=10):
    return scatter(rng, seconds, number, lambda factor: bell(rng, 4200 * factor, 0.25))


def chimes(rng, names, gap, seconds=0.7):
    return unit(mix(*[(index * gap, bell(rng, hertz(name), seconds)) for index, name in enumerate(names.split())]))


def thunder(rng, seconds):
    crack = noise(rng, 0.4, 900, 9000) * strike(0.4) * (0.3 + np.abs(wander(rng, 0.4, 160)))
    return unit(mix(drive(crack, 3), (0.03, 0.8 * blast(rng, seconds / 2)), (0.1, 0.55 * rumble(rng, seconds))))


def voice(rng, seconds, pitches, vowel, rasp=0.3, size=1):
    """A cry: an unsteady buzz and breath, shaped by the resonances of a mouth `size` times a man's."""
    contour = glide(seconds, *pitches) * (1 + 0.1 * rasp * wander(rng, seconds, 90))
    source = saw(contour) * (1 + rasp * sine(contour / 2)) + rasp * 0.6 * noise(rng, seconds, 400, 4000)
    bands = [filtered(source, "bandpass", [0.86 * centre / size, 1.14 * centre / size]) for centre in vowel]
    spoken = bands[0] + 0.8 * bands[1] + 0.5 * bands[2] + 0.1 * filtered(source, "lowpass", 400)
    return drive(spoken * swell(seconds, 0.15), 1.5)


def crowd(rng, seconds, vowel, number=12):
    pitches = np.outer(rng.uniform(115, 210, number), [0.9, 1.1, 1.05, 0.8])
    return unit(mix(*[(rng.uniform(0, 0.07), voice(rng, seconds, contour, vowel, 0.5)) for contour in pitches]))


def phrase(instrument, tempo, text, ring_out=0.7):
    """A few notes on a sampled instrument, damped within `ring_out` seconds of the last one's end."""
    beat = 60 / tempo
    notes = [sampler.Note(at * beat, length * beat * 0.92, key(name), 110) for at, length, name in read_tune(text)]
    samples = sampler.play(instrument, notes).mean(axis=1)
    end = notes[-1].start + notes[-1].length
    time = clock(end + ring_out)
    return unit(samples[: len(time)] * np.interp(time, [end, end + ring_out], [1, 0]))


def cymbal():
    return phrase(sampler.Instrument.ORCHESTRA_KIT, 60, "A3:.5", ring_out=1.8)
