"""Boosters: each has its own material, so that it is known by ear."""

from ..sampler import Instrument
from ..synth import glide, mix, reverb, sine, swell
from .catalogue import GRAND, PLAIN, group
from .materials import AH, blast, chimes, phrase, rubble, scatter, sparkle, steel, thunder, voice, whoosh

effect = group("boosters")


def enchanted(rng, *layers):
    return reverb(rng, mix(*layers), 1.4, 0.45)


@effect(PLAIN)
def heal_all(rng):
    harp = phrase(Instrument.HARP, 120, "F4:.14 A4 C5 F5 G5 A5 C6 F6:1")
    return enchanted(
        rng,
        harp,
        0.7 * phrase(Instrument.CHOIR, 120, "F4+A4+C5:2.2"),
        (0.4, 0.25 * sparkle(rng, 0.9, 14)),
    )


@effect(PLAIN)
def minor_heal(rng):
    return enchanted(
        rng,
        phrase(Instrument.CELESTA, 120, "F5:.18 A5 C6 F6:.6", 0.4),
        0.2 * whoosh(rng, 0.5, 1500, 6000),
    )


@effect(GRAND)
def spawn_mage(rng):
    portal = sine(glide(0.6, 180, 880) * (1 + 0.06 * sine(glide(0.6, 9, 30)))) * swell(0.6, 0.8)
    arrival = mix(chimes(rng, "D5 A5 E6 G#6", 0.06, 1), 0.5 * blast(rng, 0.5, 90), 0.3 * sparkle(rng, 0.7))
    return enchanted(rng, 0.3 * portal, 0.6 * whoosh(rng, 0.6, 300, 4000, peak=0.85), (0.5, arrival))


@effect(GRAND)
def spawn_giant(rng):
    arrival = mix(blast(rng, 0.9, 48), 0.3 * chimes(rng, "D4 A4 D5", 0.03, 1.2), (0.1, 0.3 * rubble(rng, 0.6, 10)))
    roar = voice(rng, 1, (66, 100, 92, 64), AH, 0.8, 1.3)
    return enchanted(rng, 0.6 * whoosh(rng, 0.45, 160, 1500, peak=0.85), (0.38, arrival), (0.6, 0.75 * roar))


@effect(PLAIN)
def freeze_time(rng):
    frost = scatter(rng, 1.1, 44, lambda factor: steel(rng, 3300 * factor, 0.06))
    wind = whoosh(rng, 1.6, 6000, 2600, 700, peak=0.15)
    return enchanted(rng, 0.7 * frost, 0.5 * wind, 0.7 * chimes(rng, "B6 F#6 C#6 B5 F#5", 0.13, 1))


@effect(GRAND)
def lightning_storm(rng):
    gale = whoosh(rng, 2.6, 300, 900, 450, 700, 250, peak=0.3)
    return enchanted(rng, thunder(rng, 2), (0.55, 0.7 * thunder(rng, 1.6)), (1.15, 0.85 * thunder(rng, 2)), 0.2 * gale)


@effect(GRAND)
def divine_punishment(rng):
    choir = phrase(Instrument.CHOIR, 100, "D3+D4+A4+D5:3")
    bolt = mix(thunder(rng, 2), 0.7 * phrase(Instrument.TUBULAR_BELLS, 100, "D4+A4:2"))
    return enchanted(rng, 0.7 * choir, 0.5 * whoosh(rng, 0.45, 7000, 700, peak=0.85), (0.4, bolt))
