"""What soldiers do: blows, shots, spells, mining and dying."""

from ..synth import glide, mix, reverb, saw, sine, strike, swell, unit
from .catalogue import FAINT, FREQUENT, GRAND, PLAIN, group
from .materials import (
    AH,
    EH,
    OH,
    UH,
    blast,
    bubble,
    coins,
    ring,
    rubble,
    rumble,
    scatter,
    sparkle,
    steel,
    stone,
    thud,
    voice,
    whoosh,
    wood,
)

effect = group("battle")


def blow(rng, *layers):
    """The layers of a hit, led by a swish short enough for the hit to stay on its frame."""
    return reverb(rng, mix(0.3 * whoosh(rng, 0.07, 1400, 3800), (0.03, mix(*layers))), 0.35, 0.15)


@effect(FREQUENT, pitches=(1, 1.19, 0.86))
def sword_hit(rng, pitch):
    slice_ = whoosh(rng, 0.14, 5200 * pitch, 1900, peak=0.1)
    return blow(rng, steel(rng, 1150 * pitch, 0.36), 0.4 * slice_, 0.3 * thud(rng, 150 * pitch, 0.11))


@effect(FREQUENT)
def sword_statue(rng):
    return blow(rng, stone(rng, 620), 0.55 * steel(rng, 1500, 0.16), (0.05, 0.3 * rubble(rng, 0.2, 4)))


@effect(PLAIN)
def spear_bash(rng):
    return blow(rng, thud(rng, 105, 0.26), 0.9 * steel(rng, 330, 0.5), 0.6 * wood(rng, 260, 0.15))


@effect(FREQUENT)
def spear_hit(rng):
    return blow(rng, 0.8 * thud(rng, 170, 0.13), whoosh(rng, 0.11, 3200, 900, peak=0.1), 0.4 * steel(rng, 1900, 0.14))


@effect(FREQUENT)
def spear_statue(rng):
    return blow(rng, stone(rng, 470), 0.7 * wood(rng, 340, 0.16), (0.05, 0.3 * rubble(rng, 0.2, 4)))


@effect(FAINT)
def minion_hit(rng):
    return blow(rng, wood(rng, 690), 0.5 * thud(rng, 220, 0.08), 0.4 * steel(rng, 2200, 0.12))


@effect(PLAIN)
def giant_smash(rng):
    return blow(
        rng,
        thud(rng, 70, 0.5),
        0.7 * wood(rng, 190, 0.2),
        0.6 * blast(rng, 0.5),
        (0.1, 0.25 * rubble(rng, 0.3, 6)),
    )


@effect(GRAND)
def giant_rock_smash(rng):
    return blow(
        rng,
        blast(rng, 1, 52),
        0.8 * stone(rng, 330, 0.3),
        (0.1, 0.55 * rubble(rng, 0.8, 18)),
        0.3 * rumble(rng, 1.2),
    )


@effect(PLAIN, pitches=(1, 0.85, 1.14))
def boss_slash(rng, pitch):
    cleave = whoosh(rng, 0.3, 3000 * pitch, 450, peak=0.12)
    return blow(rng, steel(rng, 560 * pitch, 0.7), 0.6 * cleave, 0.5 * thud(rng, 85 * pitch, 0.3))


@effect(PLAIN)
def boss_skill(rng):
    roar = voice(rng, 0.8, (85, 120, 110, 75), AH, 0.8, 1.25)
    return reverb(
        rng,
        mix(roar, 0.6 * whoosh(rng, 0.6, 300, 3200, peak=0.85), (0.52, 0.7 * steel(rng, 620, 0.8))),
        0.9,
        0.3,
    )


@effect(FREQUENT)
def boss_whirl(rng):
    """Four even turns of a blade; it starts and ends in the lull between two, so that it can loop."""
    turns = [(0.22 * turn, whoosh(rng, 0.24, 350, 1500, 420)) for turn in range(4)]
    return mix(*turns, 0.12 * sine(glide(0.9, 620, 660, 620)) * swell(0.9))


@effect(FAINT, pitches=(1, 1.13, 0.9))
def arrow_shot(rng, pitch):
    string = unit(saw(glide(0.14, 260 * pitch, 185 * pitch, 180 * pitch)) * strike(0.14) ** 1.5)
    return mix(
        0.8 * string,
        0.5 * wood(rng, 520 * pitch, 0.04),
        (0.01, 0.6 * whoosh(rng, 0.24, 4200 * pitch, 1700, peak=0.2)),
    )


@effect(FAINT, pitches=(1, 1.2, 0.85))
def arrow_hit(rng, pitch):
    quiver = ring(rng, 240 * pitch, 0.24, [1, 1.13, 2.9, 3.03], 0)
    return mix(
        wood(rng, 640 * pitch, 0.05),
        0.7 * thud(rng, 190 * pitch, 0.08),
        0.5 * stone(rng, 1100, 0.04),
        0.35 * quiver,
    )


@effect(FREQUENT)
def missile_launch(rng):
    rise = glide(0.4, 240, 760, 1050)
    warble = sine(rise * (1 + 0.12 * sine(glide(0.4, 28, 46)))) * swell(0.4, 0.25)
    return reverb(
        rng,
        mix(whoosh(rng, 0.5, 450, 2300, 1100, peak=0.25), 0.45 * warble, 0.2 * sparkle(rng, 0.3, 5)),
        0.6,
        0.3,
    )


@effect(PLAIN)
def missile_burst(rng):
    return reverb(
        rng,
        mix(blast(rng, 0.7, 80), 0.4 * bubble(900, 140, 0.3), (0.08, 0.16 * sparkle(rng, 0.4))),
        0.7,
        0.25,
    )


@effect(FREQUENT)
def minion_spawn(rng):
    bones = scatter(rng, 0.35, 9, lambda factor: wood(rng, 950 * factor, 0.05))
    moan = voice(rng, 0.5, (150, 190, 290), OH, 0.2)
    return reverb(rng, mix(0.6 * whoosh(rng, 0.45, 220, 1400), 0.4 * moan, (0.12, bones)), 0.7, 0.35)


@effect(FAINT, pitches=(1, 1.12, 0.91))
def mine(rng, pitch):
    return mix(steel(rng, 2050 * pitch, 0.2), 0.9 * stone(rng, 700 * pitch, 0.08), (0.06, 0.2 * rubble(rng, 0.14, 3)))


@effect(FAINT, pitches=(1, 1.2))
def gold_drop(rng, pitch):
    return mix(0.3 * thud(rng, 150 * pitch, 0.1), (0.015, coins(rng, 0.24 * pitch, 7)))


DEATH_CRIES = {1: (0.3, UH), 1.3: (0.42, AH), 0.85: (0.34, OH), 1.5: (0.26, EH), 1.12: (0.5, AH)}


@effect(FREQUENT, pitches=tuple(DEATH_CRIES))
def die(rng, pitch):
    seconds, vowel = DEATH_CRIES[pitch]
    cry = voice(rng, seconds, [hertz * pitch for hertz in (150, 175, 135, 90)], vowel)
    fall = mix(thud(rng, 100), (0.02, 0.3 * scatter(rng, 0.12, 3, lambda factor: steel(rng, 1300 * factor, 0.1))))
    return reverb(rng, mix(cry, (seconds * 0.85, 0.55 * fall)), 0.35, 0.15)


@effect(PLAIN)
def giant_die(rng):
    groan = voice(rng, 1.1, (78, 96, 80, 62, 45), OH, 0.7, 1.2)
    return reverb(rng, mix(groan, (0.85, 0.9 * blast(rng, 0.7, 50)), (0.95, 0.3 * rubble(rng, 0.4, 7))), 0.8, 0.25)
