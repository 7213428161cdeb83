"""The course of a battle: orders, horns, the fall of a statue and the outcome."""

from ..sampler import Instrument
from ..synth import mix, reverb
from .catalogue import FREQUENT, GRAND, PLAIN, group
from .materials import (
    AH,
    OH,
    UH,
    blast,
    crowd,
    cymbal,
    phrase,
    rubble,
    rumble,
    scatter,
    steel,
    stone,
    thud,
    voice,
    whoosh,
    wood,
)

effect = group("battle")


def outdoors(rng, *layers):
    return reverb(rng, mix(*layers), 1.2, 0.35)


@effect(PLAIN)
def order_retreat(rng):
    steps = [(0.1 * step, 0.25 * thud(rng, 130, 0.08)) for step in range(5)]
    return outdoors(rng, phrase(Instrument.TRUMPET, 150, "D5:.3 A4 F4 D4:.8", 0.2), *steps)


@effect(PLAIN)
def order_defend(rng):
    shields = mix(thud(rng, 110), 0.6 * steel(rng, 380, 0.3))
    call = phrase(Instrument.HORN, 150, "D4+A4:.5 D4+A4:1", 0.2)
    return outdoors(rng, call, 0.45 * shields, (0.2, 0.55 * shields), (0.2, 0.4 * crowd(rng, 0.25, UH)))


@effect(PLAIN)
def order_attack(rng):
    return outdoors(
        rng,
        phrase(Instrument.TRUMPET, 150, "D4:.3 A4 D5:1.1", 0.2),
        0.4 * thud(rng, 90),
        (0.2, 0.7 * crowd(rng, 0.7, AH)),
    )


@effect(FREQUENT)
def order_refused(rng):
    return mix(phrase(Instrument.BASSOON, 200, "Eb3:.4 A2:.6", 0.1), 0.5 * wood(rng, 300), (0.12, 0.5 * wood(rng, 215)))


@effect(GRAND)
def start(rng):
    drums = phrase(Instrument.TAIKO, 132, "D3:.5 D3:.25 D3 A2:2")
    return outdoors(
        rng,
        0.8 * drums,
        phrase(Instrument.BRASS, 132, "r:.5 A3:.25 A3 D3+A3+D4+A4:2"),
        (0.45, 0.3 * cymbal()),
    )


@effect(GRAND)
def attack_horn(rng):
    call = "D3:.8 A3:2.4"
    return outdoors(
        rng,
        phrase(Instrument.HORN, 100, call),
        0.6 * phrase(Instrument.TROMBONE, 100, call),
        (0.8, 0.3 * crowd(rng, 1.3, AH)),
    )


@effect(GRAND)
def reinforce(rng):
    call = phrase(Instrument.HORN, 132, "A3:.5 D4:.25 D4 A4:.5 D4 D4+A4:2")
    march = phrase(Instrument.TAIKO, 132, "A2:.5 D3 A2 D3 A2:1 A2")
    return outdoors(rng, call, 0.6 * march, (0.9, 0.35 * crowd(rng, 0.9, OH)))


@effect(GRAND)
def boss_appear(rng):
    brass = phrase(Instrument.TROMBONE, 90, "D2+A2+D3:1 Eb2+Bb2+Eb3 D2+Ab2+D3:2")
    roar = voice(rng, 1.4, (62, 98, 88, 55), AH, 0.9, 1.35)
    return outdoors(rng, brass, 0.6 * blast(rng, 1), (1.33, 0.6 * blast(rng, 1.2, 48)), (1.3, 0.6 * roar))


@effect(GRAND)
def statue_break(rng):
    cracks = scatter(rng, 0.2, 6, lambda factor: stone(rng, 900 * factor, 0.06))
    return outdoors(rng, 0.7 * cracks, (0.12, blast(rng, 1.3, 50)), (0.25, 0.5 * rubble(rng, 1, 20)))


@effect(GRAND)
def statue_collapse(rng):
    blasts = [(0.3 * index, rng.uniform(0.5, 0.8) * blast(rng, 0.7, rng.uniform(50, 80))) for index in range(6)]
    return outdoors(
        rng,
        *blasts,
        0.5 * rumble(rng, 3.2, 0.4),
        (0.4, 0.6 * rubble(rng, 2.6, 60)),
        (1.85, blast(rng, 1.3, 45)),
    )


@effect(GRAND)
def victory(rng):
    tune = "D4:.5 A4:.25 A4 D5:1 Bb4:.5 D5 C5 E5 F#5:3"
    return outdoors(
        rng,
        phrase(Instrument.TRUMPET, 132, tune),
        0.7 * phrase(Instrument.BRASS, 132, "r:1 D3+A3+F#4 Bb2+Bb3+F4 C3+C4+G4 D3+A3+D4+A4:3"),
        0.6 * phrase(Instrument.TIMPANI, 132, "A2:.5 A2 D3:1 Bb2 C3:.5 C3 D3:3"),
        0.25 * phrase(Instrument.GLOCKENSPIEL, 132, "r:4 D5:.25 F#5 A5 D6:2"),
        (1.8, 0.35 * cymbal()),
    )


@effect(GRAND)
def survival_victory(rng):
    return outdoors(
        rng,
        phrase(Instrument.HORN, 112, "C4:.5 G4 Ab4:.5 C5 Bb4 D5 C5+G4:3"),
        0.7 * phrase(Instrument.STRINGS, 112, "C3+G3+Eb4:1 Ab2+Eb4+C5 Bb2+F4+D5 C3+G4+E5:3"),
        0.5 * phrase(Instrument.TIMPANI, 112, "C3:1 Ab2 Bb2:.5 Bb2 C3:3"),
        (1.6, 0.3 * cymbal()),
        (1.6, 0.25 * crowd(rng, 1.4, AH)),
    )


@effect(PLAIN)
def defeat(rng):
    return outdoors(
        rng,
        phrase(Instrument.HORN, 92, "A4:1 G4:.5 F4 E4:1 D4:2.5"),
        0.7 * phrase(Instrument.STRINGS, 92, "D3+A3+F4:1 G2+Bb3+D4 A2+A3+C#4 D2+F3+A3:2.5"),
        0.5 * phrase(Instrument.TIMPANI, 92, "D3:2 A2:1 D2:2.5"),
    )


@effect(GRAND)
def time_over(rng):
    alarm = [(0.055 * index, 0.4 * steel(rng, 1480, 0.2)) for index in range(10)]
    return outdoors(
        rng,
        *alarm,
        (0.6, phrase(Instrument.TUBULAR_BELLS, 100, "A4:.7 D4:2")),
        (0.6, 0.4 * thud(rng, 70, 0.5)),
    )


@effect(PLAIN)
def quit(rng):
    sigh = phrase(Instrument.TROMBONE, 130, "F3:.5 E3 Eb3 D3:1.5", 0.3)
    return outdoors(rng, sigh, 0.2 * whoosh(rng, 0.8, 1500, 300), (0.7, 0.5 * thud(rng, 80, 0.35)))
