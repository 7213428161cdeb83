"""The landmarks of the campaign map, and what a level's node is made of."""
import random

from ..field import props
from ..field.canvas import Across, star
from ..field.colors import BONE, GOLD, INK, ROCK, SHADE, WOOD, darker, lighter
from ..field.output import image

BLUE = ("#6cc4ff", "#2a73d6")
RED = ("#ff8a66", "#d6362f")
FOAM = "#ffffffa0"


def node(p, face):
    p.oval(0, 24, 86, 46, SHADE, ink=0)
    p.oval(0, 12, 72, 48, darker(face[-1], 0.35))
    p.oval(0, -4, 72, 48, face)
    p.oval(0, -4, 59, 37, None, ink=3, stroke="#ffffff70")


def halo(p):
    p.glow(0, 4, 170, "#fff2a8", 0.95, squash=0.68)


def pole(p, cloth=None):
    p.rod("M0 0 L0 -124", WOOD[0], 4)
    if cloth:
        flag(p, cloth)
    p.disc(0, -128, 7, GOLD, ink=3.5)


def flag(p, cloth):
    p.path("M4 -120 Q36 -132 74 -114 L58 -96 L76 -74 Q36 -88 4 -74 Z", cloth, ink=4)
    p.flat(star(4, 14, 5, 30, -101), "#fff6d0")


def footstep(p):
    p.oval(4, 0, 9, 6, "#4a2f20", ink=0)
    p.oval(-10, 0, 4, 5, "#4a2f20", ink=0)


def cottage(p):
    props.shadow(p, 66)
    p.rect(-46, -50, 92, 52, BONE)
    p.rect(18, -104, 16, 36, ROCK)
    p.path("M-60 -46 L-36 -92 L36 -92 L60 -46 Z", ("#e8865a", "#b8442f"))
    p.rect(-30, -30, 22, 32, WOOD, 3)
    p.rect(8, -34, 22, 18, "#ffe680", 3)


def field(p):
    p.path("M-96 -62 L70 -72 L104 6 L-70 18 Z", ("#f3d060", "#d9a441"))
    p.line(" ".join(f"M{-86 + i * 5} {-48 + i * 14} L{70 + i * 6} {-58 + i * 14}" for i in range(5)), "#a8742a", 3)


def oasis(p):
    p.oval(0, -14, 112, 48, "#9ccb58", ink=0)
    p.oval(0, -12, 84, 32, ("#7fdcf0", "#38a6cc"))
    p.line("M-44 -16 L-10 -16 M10 -4 L40 -4", FOAM, 3)
    p.ink = 7
    for x, scale in ((-84, 0.36), (80, -0.42)):
        with p.at(x, -24, scale=scale):
            props.palm(p, None)


def pyramid(p):
    props.shadow(p, 170)
    p.path("M-150 -6 L0 -180 L46 14 Z", ("#ffe9b0", "#e6b662"))
    p.path("M46 14 L0 -180 L156 -18 Z", ("#d49a50", "#b0763a"))
    for share in (0.4, 0.6, 0.8):
        p.line(f"M{-150 * share} {-180 + 174 * share:.0f} L{46 * share:.0f} {-180 + 194 * share:.0f} "
               f"L{156 * share:.0f} {-180 + 162 * share:.0f}", INK + "50", 2.5)
    p.path("M-30 -145 L0 -180 L31 -148 L9 -141 Z", GOLD)
    p.path("M-62 2 L-54 -34 L-30 -31 L-30 6 Z", "#4a2f20")


def peak(p):
    outline = "M-140 0 L-84 -104 L-62 -88 L-6 -200 L44 -112 L66 -128 L142 0 Q0 22 -140 0 Z"
    p.flat(outline, ("#a9bedd", "#7f96c0"))
    p.flat("M-6 -200 L44 -112 L66 -128 L142 0 Q80 10 24 11 L-8 -60 L12 -110 Z", INK + "30")
    p.flat("M-6 -200 L34 -130 L14 -138 L0 -112 L-18 -136 L-46 -120 Z", "#ffffff")
    p.line(outline, INK, p.ink)


def volcano(p):
    p.glow(0, -180, 130, "#ff8a30", 0.7)
    p.path("M-170 0 Q-76 -70 -44 -176 L44 -176 Q76 -70 170 0 Q0 28 -170 0 Z", Across(("#7a5860", "#3a2834")))
    p.path("M-44 -176 L44 -176 L52 -148 L34 -140 L40 -76 Q28 -56 18 -80 L8 -136 L-14 -126 L-30 -36 Q-44 -18 -48 -44 L-36 -140 "
           "L-52 -150 Z", ("#ffd23e", "#ef4a24"), ink=3)
    p.oval(0, -177, 44, 11, ("#fff2a8", "#ff8a30"))


def citadel(p):
    wall, roof = Across(("#7d70a6", "#3d3460")), ("#d6362f", "#6e1a30")
    p.glow(0, -170, 290, "#ff4a5a", 0.4)
    props.shadow(p, 220)

    def tower(x, half, height):
        p.rect(x - half, -height, 2 * half, height + 4, wall)
        p.path(f"M{x - half - 10} {-height} L{x} {-height - half * 2.6:.0f} L{x + half + 10} {-height} Z", roof)
        p.rect(x - 6, -height + 20, 12, 28, "#8dffd0", 6, ink=3)

    for arguments in ((-74, 27, 200), (74, 27, 214), (0, 38, 262)):
        tower(*arguments)
    for x in range(-120, 101, 36):
        p.rect(x, -132, 22, 26, wall)
    p.rect(-150, -114, 300, 116, ("#6a5e92", "#3d3460"))
    for x in (-156, 156):
        tower(x, 30, 150)
    p.path("M-38 2 L-38 -48 Q0 -104 38 -48 L38 2 Z", ("#1b1626", "#d6362f"))
    p.line("M-19 0 L-19 -66 M0 0 L0 -74 M19 0 L19 -66 M-36 -34 L36 -34", INK, 4)


def ship(p):
    p.rod("M0 -14 L0 -84", WOOD[1], 2)
    p.path("M-24 -76 Q0 -82 26 -76 Q38 -52 26 -30 Q0 -36 -24 -30 Q-12 -52 -24 -76 Z", BONE)
    p.path("M-50 -26 Q0 -12 54 -30 Q44 0 28 2 L-30 2 Q-46 -4 -50 -26 Z", WOOD)
    p.line("M-56 4 Q-28 10 0 4 Q28 10 58 4", FOAM, 4)


def serpent(p):
    p.rod("M-66 0 Q-52 -44 -36 0 M-16 0 Q0 -50 16 0 M38 0 Q34 -40 50 -54", "#5ad0a0", 11)
    p.path("M40 -62 Q56 -74 80 -54 Q64 -42 44 -46 Z", "#5ad0a0")
    p.disc(58, -59, 2.5, INK, ink=0)
    p.line("M-82 8 L56 8", FOAM, 5)


def whale(p):
    p.path("M-30 2 Q-56 -10 -62 -38 L-48 -30 L-38 -42 Q-38 -20 -20 -18 Q10 -50 44 -32 Q58 -20 56 2 Z", ("#9fb0d4", "#5a6a9c"))
    p.disc(36, -15, 3, INK, ink=0)
    p.line("M22 -44 Q20 -66 6 -64 M24 -44 Q28 -70 42 -64 M-44 5 L68 5", FOAM, 4)


def islet(p):
    p.oval(0, 0, 62, 12, FOAM, ink=0)
    p.ink = 7
    with p.at(scale=0.55):
        props.rocks(p, random.Random(2), (lighter(ROCK[0]), ROCK[1]))


def draw():
    for piece in (halo, pole, footstep, cottage, field, oasis, pyramid, peak, volcano, citadel, ship, serpent, whale, islet):
        image(f"map/{piece.__name__}", piece, ink=3.5)
    for name, face in (("won", BLUE), ("next", GOLD), ("locked", ("#b9b4c6", "#77718a"))):
        image(f"map/node_{name}", node, face, ink=5)
    image("map/pole_red", pole, RED, ink=3.5)
    image("map/flag", flag, BLUE)
    image("map/pine", props.fir, None, ("#4fae6a", "#1f6a48"), ink=6)
    image("map/dark_oak", props.oak, random.Random(4), ("#5cb85a", "#236e42"), ink=6)
