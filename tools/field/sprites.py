"""The small pictures that particles and effect skeletons are made of. White ones are coloured where they are used."""

import random

from .canvas import Across, polar, polygon, rounded, star
from .colors import BONE, CLOTH, GOLD, INK, ROCK, SHADE, STEEL, WHITE, WOOD
from .objects import boulder
from .output import image

CLEAR = "#ffffff00"


def puff(p):
    p.flat("M-36 14 Q-58 -8 -32 -24 Q-26 -52 2 -42 Q32 -52 36 -22 Q60 -2 36 20 Q28 48 0 38 Q-30 48 -36 14 Z",
           (WHITE, WHITE, "#c4c4cc"))


def flame(p):
    p.flat("M2 -50 Q4 -26 18 -8 Q30 20 0 24 Q-28 20 -18 -6 L-10 2 Q-16 -28 2 -50 Z", WHITE)


def bubble(p):
    p.oval(0, 0, 12, 12, "#ffffff70", ink=3, stroke=WHITE)
    p.disc(-4, -4, 3, WHITE)


def runes(p):
    for radius, width in ((96, 7), (74, 3)):
        p.oval(0, 0, radius, radius, None, ink=width, stroke=WHITE)
    p.line(star(4, 72, 26), WHITE, 4)
    for angle in range(0, 360, 30):
        p.flat(star(2, 7, 5, *polar(85, angle)), WHITE)


def swirl(p):
    for turn in range(0, 360, 72):
        with p.at(turn=turn):
            p.flat("M0 0 C10 -50 70 -66 98 0 C60 -40 24 -30 0 0 Z", WHITE)


def bolt(p, seed):
    rng = random.Random(seed)
    spine = [(0, 0)] + [(rng.uniform(-42, 42), -i * 45 + rng.uniform(-18, 18)) for i in range(1, 21)]
    d = polygon(spine)[:-2]
    for x, y in spine[4:18:4]:
        side = 1 if x > 0 else -1
        d += f" M{x:.0f} {y:.0f} L{x + side * 50:.0f} {y + 40:.0f}"
        d += f" L{x + side * 46:.0f} {y + 62:.0f} L{x + side * 78:.0f} {y + 104:.0f}"
    for color, width in (("#6a8cff40", 34), ("#7fd0ffd0", 15), (WHITE, 7)):
        p.line(d, color, width)


def ice(p):
    for x, turn, width, height in ((-34, -20, 24, 110), (36, 18, 24, 124), (0, 2, 46, 196), (-50, -42, 14, 52),
                                   (50, 44, 14, 58)):
        with p.at(x, 4, turn):
            outline = polygon([(-width * 0.7, 0), (-width, width - height), (0, -height), (width, width * 1.2 - height),
                               (width * 0.7, 0)])
            p.flat(outline, ("#ffffffb0", "#ffffff68"))
            p.flat(polygon([(0, -height), (width, width * 1.2 - height), (width * 0.7, 0), (width * 0.2, 0)]),
                   "#90a8d050")
            p.line(outline, WHITE, 3)


def crack(p, seed):
    rng = random.Random(seed)
    with p.at(scale_y=0.34):
        p.glow(0, 0, 80, INK, 0.5)
        for turn in range(0, 360, 45):
            with p.at(turn=turn + rng.uniform(-16, 16), scale=rng.uniform(0.65, 1.1)):
                a, b = rng.uniform(8, 20), rng.uniform(-20, -4)
                p.flat(polygon([(0, -10), (42, a - 8), (78, b - 5), (130, a), (78, b + 5), (42, a + 8), (0, 10)]),
                       "#1b1626c0")


def splat(p, seed):
    rng = random.Random(seed)
    with p.at(scale_y=0.32):
        p.flat(rounded([polar(rng.uniform(22, 52), angle) for angle in range(0, 360, 30)]), "#a3222c")
        for angle in range(0, 360, 72):
            p.disc(*polar(rng.uniform(48, 66), angle + seed * 20), rng.uniform(3, 8), "#a3222c")


def rock_spikes(p):
    for x, turn, width, height in ((-48, -26, 26, 96), (50, 24, 28, 110), (0, -3, 38, 170), (-18, -8, 22, 56),
                                   (30, 30, 18, 48)):
        with p.at(x, 0, turn):
            p.path(polygon([(-width, 4), (-width * 0.6, -height * 0.6), (0, -height), (width * 0.7, -height * 0.5),
                            (width, 4)]), ROCK)
            p.flat(polygon([(0, -height), (width * 0.7, -height * 0.5), (width, 4), (4, 4)]), SHADE)


def bone(p):
    p.path("M-16 -3 L16 -3 Q26 -14 26 -2 Q28 12 16 3 L-16 3 Q-26 14 -26 2 Q-28 -12 -16 -3 Z", BONE)


def skull(p):
    p.path("M-9 0 L-9 -7 Q-20 -12 -17 -24 Q0 -44 17 -24 Q20 -12 9 -7 L9 0 Z", BONE)
    for x in (-7, 7):
        p.disc(x, -18, 4.5, INK, ink=0)
    p.line("M-3 -5 L-3 0 M3 -5 L3 0", INK, 1.5)


def ribs(p):
    for x, height in ((-18, 26), (-5, 30), (8, 26), (20, 18)):
        p.rod(f"M{x} -3 Q{x - 10} {-height * 0.7} {x + 4} {-height}", BONE[0], 3.5)
    p.rod("M-26 -2 L28 -2", BONE[0], 4)


def lost_sword(p):
    p.path("M-5 0 L-5 -46 L5 -46 L5 0 Z", STEEL)
    p.rod("M0 -48 L0 -64", WOOD[1], 4)
    p.rect(-14, -52, 28, 7, GOLD, 3)


def lost_pole(p, tip):
    p.rod("M0 0 L0 -70", WOOD[0], 4)
    p.path(tip, STEEL)


def sparkle(p):
    p.glow(0, 0, 26, WHITE, 0.5)
    p.flat(star(4, 28, 6), WHITE)


PLAIN = {
    "glow": lambda p: p.glow(0, 0, 50, WHITE),
    "dot": lambda p: p.disc(0, 0, 8, WHITE),
    "spark": lambda p: p.flat("M18 0 Q14 -5 -24 0 Q14 5 18 0 Z", WHITE),
    "drop": lambda p: p.flat("M-14 0 Q8 -11 10 0 Q8 11 -14 0 Z", WHITE),
    "flash": lambda p: p.flat(star(8, 60, 24), WHITE),
    "ring": lambda p: p.radial(0, 0, 100, [CLEAR] * 7 + ["#ffffff50", WHITE, CLEAR]),
    "ground_ring": lambda p: p.radial(0, 0, 100, ["#ffffff20"] * 5 + ["#ffffff60", WHITE, CLEAR], squash=0.3),
    "beam": lambda p: p.rect(-50, -900, 100, 900, Across((CLEAR, "#ffffffb0", WHITE, "#ffffffb0", CLEAR))),
    "slash": lambda p: p.flat("M-20 -96 C70 -110 124 -20 78 62 C88 -10 50 -76 -20 -96 Z",
                              ("#ffffff20", "#ffffffd0", WHITE)),
    "thrust": lambda p: p.flat("M60 0 L-70 -13 L-30 -4 L-110 0 L-30 4 L-70 13 Z", Across((CLEAR, "#ffffffd0", WHITE))),
    "leaf": lambda p: p.flat("M-12 0 Q0 -12 12 0 Q0 10 -12 0 Z", CLOTH),
    "chevron": lambda p: p.flat("M0 -12 L16 2 L16 12 L0 -1 L-16 12 L-16 2 Z", WHITE),
    "disc": lambda p: p.radial(0, 0, 100, (WHITE, "#b0b0b0", "#505050", "#383838")),
    "sparkle": sparkle, "puff": puff, "flame": flame, "bubble": bubble, "runes": runes, "swirl": swirl, "ice": ice,
}
INKED = {
    "star": lambda p: p.path(star(5, 16, 8), GOLD),
    "plus": lambda p: p.path("M-5 -14 L5 -14 L5 -5 L14 -5 L14 5 L5 5 L5 14 L-5 14 L-5 5 L-14 5 L-14 -5 L-5 -5 Z",
                             CLOTH),
    "ward": lambda p: p.path("M0 -16 L14 -12 Q15 10 0 18 Q-15 10 -14 -12 Z", CLOTH),
    "chip": lambda p: boulder(p, 14, CLOTH),
    "lost_spear": lambda p: lost_pole(p, "M0 -98 Q14 -76 0 -66 Q-14 -76 0 -98 Z"),
    "lost_staff": lambda p: lost_pole(p, star(3, 12, 12, 0, -78)),
    "lost_club": lambda p: p.path("M-4 0 L-13 -56 Q0 -78 13 -56 L4 0 Z", WOOD),
    "rock_spikes": rock_spikes, "bone": bone, "skull": skull, "ribs": ribs, "lost_sword": lost_sword,
}


def corpse(p, weapon):
    """The bones of a fallen soldier, beside its weapon."""
    with p.at(40, 0, 24):
        weapon(p)
    ribs(p)
    with p.at(-44, 2, -14):
        skull(p)


def build():
    for index, weapon in enumerate(("lost_sword", "lost_spear", "lost_staff")):
        image(f"field/corpse_{index}", corpse, INKED[weapon], ink=3)
    for drawings, ink in ((PLAIN, 0), (INKED, 3)):
        for name, draw in drawings.items():
            image(f"fx/{name}", draw, ink=ink)
    for name, draw, count in (("bolt", bolt, 2), ("crack", crack, 4), ("splat", splat, 2)):
        for index in range(count):
            image(f"fx/{name}{index}", draw, index)
