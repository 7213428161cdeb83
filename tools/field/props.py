"""The outlined things beside the battlefield and the marks on its ground. Each stands on its pivot."""

from .canvas import Across, polar, polygon, rounded, star
from .colors import BONE, GOLD, INK, SHADE, SHINE, WHITE, WOOD, darker, lighter
from .objects import boulder

SNOW = (WHITE, "#d4e6f8")


def shadow(p, half):
    p.oval(0, 2, half, half * 0.16, SHADE, ink=0)


def foliage(p, rng, x, y, rx, ry, colors):
    """A clump of leaves with a scalloped edge."""
    def point(angle, reach):
        dx, dy = polar(reach, angle)
        return f"{x + dx * rx:.0f} {y + dy * ry:.0f}"

    scallops = " ".join(f"Q{point(angle + 18, rng.uniform(1.2, 1.36))} {point(angle + 36, 1)}"
                        for angle in range(0, 360, 36))
    p.path(f"M{point(0, 1)} {scallops} Z", colors)
    for angle, reach in ((35, 0.66), (70, 0.72), (58, 0.4), (108, 0.66)):
        u, v = polar(reach, angle)
        p.oval(x + u * rx, y + v * ry, rx * 0.15, ry * 0.1, lighter(colors[0], 0.2), ink=0)


def oak(p, rng, leaves):
    shadow(p, 100)
    p.path("M-40 4 Q-14 -30 -18 -110 L-58 -180 L0 -150 L54 -186 L20 -106 Q16 -30 44 4 Q0 12 -40 4 Z",
           Across(WOOD[::-1]))
    for x, y, rx, ry in ((-70, -186, 62, 46), (72, -190, 62, 48), (0, -228, 88, 72)):
        foliage(p, rng, x, y, rx, ry, leaves)


def bush(p, rng, leaves, berries):
    shadow(p, 70)
    foliage(p, rng, 0, -30, 58, 30, leaves)
    for x, y in ((-36, -26), (-14, -42), (-6, -18), (32, -22)):
        p.disc(x, y, 5, berries, ink=2)


def fir(p, _rng, needles, snowy=False):
    shadow(p, 80)
    p.rect(-13, -50, 26, 54, Across(WOOD[::-1]), 4)
    for y, half in ((-40, 90), (-108, 72), (-172, 52)):
        with p.at(0, y, scale=half / 90):
            p.path("M0 -150 Q36 -56 90 -6 Q60 8 42 -4 Q20 14 0 0 Q-20 14 -42 -4 Q-60 8 -90 -6 Q-36 -56 0 -150 Z",
                   needles, ink=p.ink * 90 / half)
            if snowy:
                p.flat("M0 -143 Q26 -74 62 -34 Q40 -22 28 -40 Q10 -14 -8 -38 Q-34 -16 -62 -34 Q-26 -74 0 -143 Z", SNOW)


def rocks(p, rng, colors):
    shadow(p, 80)
    for x, y, size in ((0, 0, rng.uniform(46, 60)), (rng.choice((-52, 52)), 6, 26)):
        with p.at(x, y):
            boulder(p, size, colors)


def fence(p, _rng):
    for y in (-50, -24):
        p.rod(f"M-104 {y} L104 {y - 4}", WOOD[0], 8)
    for x in (-84, 0, 84):
        p.path(polygon([(x - 9, 2), (x - 9, -64), (x, -76), (x + 9, -64), (x + 9, 2)]), WOOD)


def windmill(p, _rng):
    shadow(p, 100)
    p.path("M-66 2 L-44 -200 L44 -200 L66 2 Z", Across(BONE[::-1]))
    p.path("M-58 -196 Q-30 -250 0 -268 Q30 -250 58 -196 Z", ("#e07a58", "#a8483c"))
    p.path("M-20 2 L-20 -44 Q0 -72 20 -44 L20 2 Z", WOOD)
    for turn in (28, 118, 208, 298):
        with p.at(0, -196, turn):
            p.rect(0, -150, 38, 112, BONE, 2)
            p.line("M0 -122 L38 -122 M0 -94 L38 -94 M0 -66 L38 -66", WOOD[1], 2.5)
            p.rod("M0 0 L0 -156", WOOD[1], 5)
    p.disc(0, -196, 10, WOOD)


def old_tree(p, rng, bark, leaves):
    shadow(p, 170)
    p.path("M-150 6 Q-64 -30 -62 -170 Q-76 -330 -60 -440 L-190 -600 L-130 -620 L-10 -510 L110 -640 L170 -610 L60 -430 "
           "Q48 -300 64 -160 Q70 -30 156 6 Q90 16 50 -6 Q10 24 -36 -4 Q-80 18 -150 6 Z", Across(bark))
    p.line("M-26 -40 Q-40 -200 -24 -300 M26 -80 Q14 -140 22 -190 M18 -330 Q16 -390 30 -440", SHADE, 6)
    p.oval(4, -250, 17, 27, darker(bark[0], 0.5))
    for x, y, rx, ry in ((0, -730, 200, 110), (-180, -610, 140, 76), (176, -620, 146, 80), (0, -590, 110, 60)):
        foliage(p, rng, x, y, rx, ry, leaves)


def mushrooms(p, _rng, cap):
    p.glow(0, -50, 100, cap[0], 0.4)
    for x, turn, size in ((0, -5, 1), (50, 14, 0.58)):
        with p.at(x, 0, turn, size):
            p.path("M-15 2 Q-8 -30 -10 -60 L10 -60 Q10 -30 17 2 Z", BONE)
            p.path("M-52 -54 Q-44 -108 0 -108 Q44 -108 52 -54 Q0 -40 -52 -54 Z", cap)
            for u, v, radius in ((-24, -72, 8), (6, -90, 7), (26, -66, 6)):
                p.disc(u, v, radius, "#fffaea", ink=0)


def fronds(p, colors, turns):
    for turn in turns:
        with p.at(turn=turn, scale=1 if turn > 0 else -1):
            p.path("M0 0 Q-34 -66 14 -116 L10 -92 L20 -86 L10 -68 L20 -58 L8 -42 L14 -30 Z", colors)


def fern(p, _rng, colors):
    with p.at(scale=0.75):
        fronds(p, colors, (-62, 62, -32, 32, 2))


def palm(p, _rng):
    shadow(p, 70)
    p.path("M-20 4 Q-22 -130 26 -250 L44 -244 Q10 -130 20 4 Z", Across(WOOD))
    p.line("M-16 -40 L14 -34 M-12 -90 L14 -82 M-2 -140 L18 -132 M10 -190 L28 -182", SHADE, 4)
    with p.at(35, -246, scale=1.15):
        fronds(p, ("#8fce58", "#3f8a48"), (-112, 112, -72, 72, -28, 28))
        p.disc(-8, 8, 10, WOOD)
        p.disc(10, 10, 10, WOOD)


def cactus(p, _rng):
    shadow(p, 50)
    p.rod("M0 -56 Q-44 -52 -42 -104 M0 -78 Q42 -76 40 -126", "#5a9e54", 20)
    p.path("M-18 2 L-18 -146 Q0 -180 18 -146 L18 2 Z", Across(("#4a8a4c", "#8fce68")))
    p.line("M-5 -10 L-5 -146 M7 -20 L7 -130", SHADE, 2.5)
    p.path(star(5, 11, 6, 40, -140), "#ff7a9a", ink=2.5)


def column(p, rng, stone):
    shadow(p, 70)
    top = -rng.uniform(130, 240)
    p.path(polygon([(-32, -20), (-30, top), (-10, top + 16), (6, top - 8), (30, top + 30), (32, -20)]),
           Across(stone[::-1]))
    p.line(" ".join(f"M{x} -30 L{x} {top + 40:.0f}" for x in (-16, 0, 16)), SHADE, 4)
    p.rect(-46, -24, 92, 28, stone, 4)
    with p.at(70, 6):
        boulder(p, 22, stone)


def ribcage(p, _rng):
    shadow(p, 130)
    for x, height in ((-90, 90), (-44, 130), (6, 140), (54, 116), (96, 76)):
        p.path(f"M{x - 10} 2 Q{x - 44} {-height * 0.7} {x + 22} {-height} Q{x - 18} {-height * 0.6} {x + 10} 2 Z", BONE)


def crystals(p, rng, colors):
    p.glow(0, -50, 120, colors[0], 0.5)
    for x, turn, height in ((-30, -24, 90), (32, 22, 104), (0, -2, 160), (-12, -50, 48)):
        height *= rng.uniform(0.85, 1.1)
        with p.at(x, 0, turn):
            p.path(polygon([(-14, 4), (-21, 30 - height), (0, -height), (21, 30 - height), (14, 4)]), colors)
            p.flat(polygon([(0, 4 - height), (18, 31 - height), (12, 2), (2, 2)]), SHINE)


def standing_stone(p, _rng, stone, rune):
    shadow(p, 66)
    p.path("M-46 4 L-40 -130 L-14 -176 L28 -164 L44 -100 L48 4 Z", Across(stone[::-1]))
    p.glow(0, -90, 56, rune, 0.6)
    p.line("M-16 -112 L0 -132 L16 -112 M0 -108 L-14 -88 L0 -68 L14 -88 Z M-16 -64 L0 -44 L16 -64", rune, 5)


def dead_tree(p, _rng, bark, moss=None):
    shadow(p, 80)
    p.path("M-56 4 Q-12 -40 -26 -130 Q-70 -160 -124 -214 Q-70 -188 -54 -180 L-60 -236 L-34 -168 L-12 -160 "
           "Q-10 -230 -30 -296 "
           "Q14 -240 14 -190 Q60 -204 70 -270 L80 -226 L122 -240 Q80 -170 22 -148 Q10 -50 58 4 Q0 14 -56 4 Z", bark)
    p.oval(-2, -92, 7, 14, INK, ink=0)
    for x, y in ((-92, -192), (-56, -166), (54, -178), (92, -212)) if moss else ():
        p.path(f"M{x - 11} {y} L{x - 7} {y + 44} L{x} {y + 28} L{x + 6} {y + 62} L{x + 11} {y} Z", moss, ink=2)


def reeds(p, rng):
    for x in (-26, -8, 10, 28):
        top = -rng.uniform(70, 120)
        p.rod(f"M{x * 0.5} 0 L{x} {top - 12:.0f}", "#8fae58", 2.5)
        p.rect(x - 5, top, 10, 30, WOOD, 5)
    p.path("M-22 2 L-48 -54 L-10 -14 L0 -58 L10 -14 L48 -48 L22 2 Z", ("#a8c468", "#587a44"))


def stilt_hut(p, _rng):
    p.rod("M-70 0 L-62 -90 M70 0 L62 -90 M-66 -20 L62 -80", "#6a5440", 9)
    p.rect(-74, -186, 148, 96, ("#6a5440", "#9a7c54"), 3)
    p.line("M-44 -170 L-44 -94 M-14 -170 L-14 -94", SHADE, 3)
    p.rect(-96, -98, 192, 14, WOOD, 4)
    p.path("M-112 -166 Q-40 -210 -4 -282 Q40 -210 112 -166 L70 -158 L40 -168 L0 -156 L-40 -168 L-70 -158 Z",
           ("#b4b468", "#6f7a44"))
    p.glow(28, -130, 64, "#ffe680", 0.7)
    p.rect(12, -146, 32, 32, GOLD, 6)


def basalt(p, rng):
    shadow(p, 100)
    for x, height in ((-22, 190), (26, 150), (-64, 100), (66, 76), (0, 56)):
        top = -height * rng.uniform(0.8, 1.1)
        p.rect(x - 24, top, 48, 4 - top, ("#54405a", "#6a4454", "#b0583c"), 3)
        p.oval(x, top, 24, 9, "#8a7080")


def brazier(p, _rng):
    shadow(p, 44)
    p.path("M-28 2 L-12 -22 L-10 -96 L10 -96 L12 -22 L28 2 Z", Across(("#4a3f68", "#8478ab")))
    p.path("M-40 -126 L-26 -116 L26 -116 L40 -126 Q34 -88 0 -88 Q-34 -88 -40 -126 Z", ("#8478ab", "#4a3f68"))


def graves(p, _rng, stone):
    shadow(p, 80)
    with p.at(-28, 0, -6):
        p.path("M-30 4 L-30 -60 Q0 -104 30 -60 L30 4 Z", stone)
        p.line("M-14 -54 L14 -54 M-14 -40 L14 -40 M-14 -26 L4 -26", SHADE, 4)
    with p.at(44, 2, 10):
        p.path("M-18 4 L-12 -84 L0 -102 L12 -84 L18 4 Z", stone)


def war_banner(p, _rng):
    shadow(p, 36)
    p.rod("M0 0 L0 -270 M-48 -244 L48 -244", "#5d5478", 6)
    p.path("M-40 -244 L40 -244 L42 -110 L24 -134 L10 -96 L-8 -130 L-24 -104 L-42 -126 Z", ("#8a48b8", "#4a2a70"))
    p.path("M-24 -190 Q0 -218 24 -190 Q0 -162 -24 -190 Z", "#b8ffdc", ink=2.5)
    p.oval(0, -190, 4, 11, INK, ink=0)


def tuft(p, rng, color):
    for x in (-12, -4, 5, 13):
        p.flat(f"M{x - 4} 0 Q{x - 2} -14 {x * 1.9:.0f} {-rng.uniform(18, 32):.0f} Q{x + 3} -12 {x + 4} 0 Z", color)


def flowers(p, rng, stem, petals):
    for x in (-20, 2, 22):
        y = -rng.uniform(12, 28)
        p.line(f"M{x * 0.7:.0f} 0 L{x} {y:.0f}", stem, 2.5)
        p.flat(rounded([polar(4 if i % 2 else 12, i * 36, x, y) for i in range(10)]), petals)
        p.disc(x, y, 2.5, "#f5b02e", ink=0)


def pebbles(p, rng, color):
    for x in (-22, 0, 24):
        y, size = rng.uniform(-7, 7), rng.uniform(5, 11)
        p.oval(x, y + 2, size * 1.1, size * 0.55, darker(color, 0.18), ink=0)
        p.oval(x, y, size, size * 0.55, lighter(color, 0.15), ink=0)


def patch(p, rng, color):
    with p.at(scale_y=0.17):
        p.flat(rounded([polar(rng.uniform(90, 170), angle) for angle in range(0, 360, 36)]), color)


def ripples(p, _rng, color):
    p.line("M-70 0 Q-36 -12 0 -2 Q30 6 62 -4 M-34 16 Q0 6 40 16", color, 3.5)


def pool(p, rng, rim, liquid, floats):
    outline = rounded([polar(rng.uniform(100, 150), angle) for angle in range(0, 360, 36)])
    for size, fill in ((1.1, rim), (1, liquid)):
        with p.at(scale=size, scale_y=size * size * 0.24):
            p.flat(outline, fill)
    for x, y, half in ((-44, -4, 20), (30, 8, 15), (56, -8, 10)):
        p.oval(x, y, half, half * 0.3, floats, ink=0)


def fissure(p, rng, color, core):
    d = polygon([(x, rng.uniform(-11, 11)) for x in range(-90, 91, 30)])[:-2] + " M0 0 L22 20 L52 24"
    p.line(d, color, 8)
    p.line(d, core, 3)
