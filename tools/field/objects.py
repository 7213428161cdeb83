"""Things that stand on the field or fly over it, and the few interface pictures that go with them."""

from . import heroes
from .canvas import Across, polygon, star
from .colors import GOLD, INK, ROCK, SHADE, SHINE, STEEL, WHITE, WOOD
from .output import image

BLUE = ("#6cc4ff", "#2a73d6")
MASONRY = Across(("#8f8794", "#d9d2c6", "#e6e0d2", "#a39b94"))
TROOP = heroes.Material("troop", 0, "#3a3350", INK, BLUE, STEEL, WHITE, ())


def boulder(p, size, fill):
    """A faceted rock standing on the pivot, about twice as wide as `size`."""
    def facet(*points):
        return polygon([(x * size, y * size) for x, y in points])

    p.path(facet((-1, 0), (-0.85, -0.6), (-0.3, -1.1), (0.45, -0.95), (0.9, -0.45), (1, 0), (0.1, 0.1)), fill)
    p.flat(facet((0.45, -0.92), (0.88, -0.44), (0.97, -0.02), (0.1, 0.07), (0.3, -0.5)), SHADE)
    p.flat(facet((-0.74, -0.6), (-0.28, -1), (0.3, -0.89), (-0.2, -0.66)), "#ffffff40")


def gold_pile(p):
    p.oval(0, 4, 170, 28, SHADE, ink=0)
    for x, y, size in ((0, -6, 118), (-92, 6, 58), (92, 8, 54)):
        with p.at(x, y):
            boulder(p, size, ROCK)
    p.glow(0, -60, 130, "#ffe680", 0.45)
    for x, y, size, turn in ((-8, -84, 54, -8), (-88, -14, 40, -18), (84, -12, 40, 16), (-34, -16, 32, 10),
                             (48, -58, 28, 30), (24, 12, 36, 0), (-138, 16, 14, 0), (146, 18, 13, 0)):
        with p.at(x, y, turn):
            boulder(p, size, GOLD)
    for x, y, size in ((-30, -122, 26), (96, -46, 17)):
        p.flat(star(4, size, size / 4, x, y), WHITE)


def barricade(p):
    p.oval(0, 0, 170, 26, SHADE, ink=0)
    p.rod("M50 -4 L-70 -170", WOOD[1], 24)
    for x, length in ((-120, 250), (-60, 285), (0, 245)):
        with p.at(x, 0, 30):
            p.path(polygon([(-22, 12), (-22, 60 - length), (0, -length), (22, 60 - length), (22, -12)]), Across(WOOD))
            p.path(polygon([(-22, 60 - length), (0, -length), (22, 60 - length), (0, 72 - length)]), "#f3d9a4", ink=6)
            p.line(f"M-4 -20 L-4 {110 - length}", SHADE, 6)
    p.rect(-120, -112, 236, 36, WOOD, 12)
    for x in (-66, -6, 54):
        p.line(f"M{x - 12} -110 L{x + 12} -78 M{x + 12} -110 L{x - 12} -78", "#f3d9a4", 8)
    for x, size in ((-124, 40), (-40, 30), (30, 36)):
        with p.at(x, 14):
            boulder(p, size, ROCK)


def courses(p, left, right, top, bottom):
    """The joints of a wall of stone blocks."""
    for row, y in enumerate(range(top, bottom, 46)):
        joints = " ".join(f"M{x} {y} L{x} {y + 46}" for x in range(left + 30 + 40 * (row % 2), right - 10, 80))
        p.line(f"M{left} {y} L{right} {y} {joints}", SHADE, 3)


def tower(p):
    """The keep of endless battles; the statue archers stand on its roof."""
    p.oval(0, 0, 290, 40, SHADE, ink=0)
    p.path("M-230 10 L-196 -320 L196 -320 L230 10 Z", MASONRY)
    courses(p, -196, 196, -302, -30)
    p.flat("M-194 -320 L194 -320 L196 -288 L-196 -288 Z", SHADE)
    for x in range(-226, 200, 100):
        p.rect(x, -566, 52, 56, ("#e6e0d2", "#8f8794"), 4)
    p.path("M-250 -372 L-226 -516 L226 -516 L250 -372 Z", WOOD[::-1])
    p.line(" ".join(f"M{x * 0.9} -512 L{x} -376" for x in range(-200, 201, 50)), SHADE, 3)
    p.path("M-250 -372 L250 -372 L250 -338 L210 -310 L-210 -310 L-250 -338 Z", MASONRY)
    p.line("M-240 -363 L240 -363", SHINE, 4)
    p.rect(-244, -26, 488, 42, MASONRY, 6)
    p.path("M-84 16 L-84 -120 Q-80 -206 0 -210 Q80 -206 84 -120 L84 16 Z", ROCK)
    p.path("M-60 16 L-60 -116 Q-58 -184 0 -186 Q58 -184 60 -116 L60 16 Z", WOOD)
    p.line("M0 -184 L0 14 M-58 -110 L58 -110 M-58 -36 L58 -36", INK, 4)
    p.path("M-44 -352 L44 -352 L44 -256 L0 -224 L-44 -256 Z", BLUE)
    p.path(star(4, 36, 13, 0, -294), GOLD, ink=3)
    for x in (-140, 140):
        p.rod(f"M{x} -150 L{x} -100", "#5d5478", 8)
        p.path(f"M{x - 32} -170 L{x + 32} -170 Q{x + 26} -138 {x} -138 Q{x - 26} -138 {x - 32} -170 Z", ROCK)


def statue_shield(p):
    with p.at(0, -290, scale_y=1.36):
        p.radial(0, 0, 270, ["#8fe3ff10"] * 4 + ["#8fe3ff30", "#8fe3ff60", "#d8f8ffd0"])
        p.oval(0, 0, 270, 270, None, ink=6, stroke="#eafcff")
        p.line("M-210 -100 Q-170 -190 -80 -220 M-228 -50 L-230 -36", "#ffffffcc", 12)
        for x, y in ((170, -90), (200, -24), (140, -22), (-170, 120), (-112, 150), (130, 150)):
            p.line(star(3, 32, 32, x, y), "#ffffff70", 3)


def arrow(p):
    p.rod("M-34 0 L24 0", "#d9a866", 2.5)
    p.path("M20 -6 L38 0 L20 6 L23 0 Z", STEEL)
    p.path("M-24 0 L-31 -7 L-42 -7 L-36 0 L-42 7 L-31 7 Z", WHITE)


def missile(p):
    p.glow(0, 0, 46, "#b06cff", 0.9)
    p.flat("M0 -17 Q-34 -16 -76 0 Q-34 16 0 17 Z", Across(("#a43be000", "#d9a0ff")))
    p.radial(0, 0, 18, (WHITE, WHITE, "#c8f4ff", "#b06cff"))


def trail(p):
    p.rect(0, -8, 64, 16, ("#ffffff00", WHITE, WHITE, "#ffffff00"))


def coin(p):
    p.disc(0, 0, 36, GOLD)
    p.oval(0, 0, 25, 25, ("#f5b02e", "#ffd85c"), ink=4, stroke="#c9791a")
    p.flat(star(4, 17, 6), "#fff6c8")


def bird_wing(p):
    p.flat("M-9 0 Q-12 -20 12 -36 Q8 -26 14 -24 Q8 -16 12 -12 Q6 -6 8 0 Z", WHITE)


def bird_body(p):
    p.flat("M-28 -1 L-20 -4 Q-16 -10 -9 -5 Q4 -6 14 -2 L30 -5 L24 1 L30 6 L12 3 Q-4 10 -19 1 Z", WHITE)


def troop_icon(p, head, weapon):
    with p.at(52, 0, 10, 0.38) if weapon in (heroes.spear, heroes.staff) else p.at(50, 14, 12, 0.58):
        weapon(p, heroes.Material("arms", 0, *WOOD, GOLD, STEEL, "#8fe3ff", ()))
        heroes.fist(p, TROOP)
    p.path("M-62 76 Q-60 34 -18 34 Q24 34 26 76 Z", BLUE)
    with p.at(-18, 42, scale=0.72):
        head(p, TROOP)


def build():
    image("field/gold_pile", gold_pile, ink=6)
    image("field/barricade", barricade, ink=8)
    image("field/tower", tower, ink=4.5)
    image("field/statue_shield", statue_shield)
    image("field/arrow", arrow, ink=1.8)
    image("field/missile", missile)
    image("field/trail", trail, page=(0, -8, 64, 16))
    image("field/coin", coin, ink=5)
    image("field/hp_frame", lambda p: p.rect(-40, -7, 80, 14, INK, 7))
    image("field/hp_fill", lambda p: p.rect(0, -4, 74, 8, (WHITE, WHITE, "#bbbbbb"), 3))
    image("field/bird_wing", bird_wing)
    image("field/bird_body", bird_body)
    for name, head, weapon in (("sword", heroes.swordman_head, heroes.sword),
                               ("archer", heroes.archer_head, heroes.bow),
                               ("spear", heroes.spearman_head, heroes.spear), ("mage", heroes.mage_head, heroes.staff),
                               ("giant", heroes.giant_head, heroes.club)):
        image(f"field/troop_{name}", troop_icon, head, weapon, ink=6, page=(-104, -126, 226, 226))
