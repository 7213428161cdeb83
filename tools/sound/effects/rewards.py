"""Getting things. All in G major, the key of the music they are heard over."""

from ..sampler import Instrument
from ..synth import mix, reverb
from .catalogue import FREQUENT, GRAND, PLAIN, group
from .materials import bubble, chimes, coin, coins, cymbal, phrase, sparkle, steel, thud, whoosh, wood

effect = group("rewards")


def shining(rng, *layers):
    return reverb(rng, mix(*layers), 0.8, 0.3)


@effect(FREQUENT)
def gold(rng):
    return mix(coin(rng, 2349), (0.06, coin(rng, 3136)), (0.1, 0.6 * coins(rng, 0.22, 5)))


@effect(FREQUENT)
def gem(rng):
    return shining(rng, chimes(rng, "B6 D7 G7", 0.05, 0.45), (0.1, 0.2 * sparkle(rng, 0.2, 4)))


@effect(PLAIN)
def item_appear(rng):
    return shining(
        rng,
        0.8 * bubble(300, 900, 0.12),
        0.3 * whoosh(rng, 0.3, 1200, 6000),
        (0.06, chimes(rng, "G5 B5 D6 G6", 0.055)),
    )


@effect(PLAIN)
def star_land(rng):
    return shining(
        rng,
        0.7 * thud(rng, 150, 0.14),
        chimes(rng, "G6 D7", 0.02, 0.8),
        (0.05, 0.3 * sparkle(rng, 0.35, 7)),
    )


@effect(PLAIN)
def upgrade(rng):
    anvil = mix(steel(rng, 1175, 0.45), 0.5 * thud(rng, 160, 0.1))
    rise = phrase(Instrument.GLOCKENSPIEL, 120, "G5:.14 B5 D6 G6:.6", 0.4)
    return shining(
        rng,
        0.8 * anvil,
        (0.15, anvil),
        (0.28, 0.7 * rise),
        (0.28, 0.4 * phrase(Instrument.BRASS, 120, "G3+D4+B4:.8", 0.3)),
    )


@effect(FREQUENT)
def wheel_spin(rng):
    """Pegs against the pointer. They slow and fade from three seconds on, when the wheel may have stopped."""
    pegs, time = [], 0
    while time < 3.8:
        late = max(0, time - 2.8)
        pegs.append((time, (1 - 0.7 * late) * rng.uniform(0.8, 1) * wood(rng, rng.uniform(1150, 1300), 0.04)))
        time += 0.062 + 0.004 * time + 0.2 * late
    return mix(*pegs, 0.3 * whoosh(rng, 0.6, 400, 1600, 700, peak=0.3), 0.07 * whoosh(rng, 3.4, 600, 900, 400))


@effect(GRAND)
def congratulations(rng):
    return shining(
        rng,
        phrase(Instrument.TRUMPET, 120, "G4:.5 D5:.75 C5:.25 B4:.5 C5 E5 D5 F#5 G5:3"),
        0.7 * phrase(Instrument.STRINGS, 120, "G2+G3+D4+B4:2 C3+G3+E4+C5:1 D3+A3+F#4+D5 G2+D4+G4+B4:3"),
        0.5 * phrase(Instrument.TIMPANI, 120, "G2:2 C3:1 D3:.5 D3 G2:3"),
        (2, 0.3 * cymbal()),
        (2, 0.2 * sparkle(rng, 1.3, 18)),
    )
