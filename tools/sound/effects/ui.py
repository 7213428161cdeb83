"""Buttons, popups and changes of screen: wood, paper and soft pops."""

from ..sampler import Instrument
from ..synth import mix, reverb
from .catalogue import FAINT, FREQUENT, PLAIN, group
from .materials import bubble, chimes, phrase, steel, thud, whoosh, wood

effect = group("ui")


@effect(FREQUENT)
def click(rng):
    return mix(wood(rng, 820, 0.07), 0.7 * bubble(380, 720, 0.07))


@effect(FREQUENT)
def button(rng):
    return mix(wood(rng, 560), 0.4 * thud(rng, 190, 0.07), (0.045, 0.55 * wood(rng, 1120, 0.06)))


@effect(FREQUENT)
def button_fail(rng):
    return mix(wood(rng, 310, 0.13), 0.5 * bubble(300, 220), (0.1, wood(rng, 220, 0.18)), (0.1, bubble(230, 160)))


@effect(FAINT)
def popup_open(rng):
    return mix(
        0.5 * whoosh(rng, 0.18, 600, 2800),
        (0.09, bubble(330, 880, 0.13)),
        (0.13, 0.2 * chimes(rng, "G6", 0, 0.3)),
    )


@effect(FAINT)
def popup_close(rng):
    return mix(0.7 * bubble(700, 300, 0.12), 0.6 * whoosh(rng, 0.18, 2400, 500, peak=0.3))


@effect(FREQUENT)
def switch_scene(rng):
    return reverb(rng, mix(whoosh(rng, 0.5, 260, 1900, 600), (0.34, 0.5 * thud(rng, 90, 0.3))), 0.6, 0.25)


@effect(FAINT)
def switch_tab(rng):
    return mix(0.6 * whoosh(rng, 0.11, 1500, 4200), (0.06, wood(rng, 980, 0.07)))


@effect(PLAIN)
def campaign(rng):
    drawn_sword = mix(0.6 * whoosh(rng, 0.26, 2400, 6500, peak=0.8), (0.2, 0.7 * steel(rng, 1750, 0.9)))
    return reverb(rng, mix(drawn_sword, (0.2, 0.8 * phrase(Instrument.TAIKO, 120, "D3:.6"))), 0.8, 0.25)


@effect(PLAIN)
def select_level(rng):
    return mix(0.6 * thud(rng, 140), 0.5 * wood(rng, 420), (0.02, phrase(Instrument.HARP, 120, "G4:.12 D5 G5:.4", 0.4)))
