"""What stands in the camp behind the hub. Each picture stands on its pivot."""
import random

from ..field.canvas import Across, star
from ..field.colors import BONE, GOLD, INK, ROCK, SHADE, STEEL, WOOD
from ..field.output import image
from ..field.props import shadow

BLUE = ("#6cc4ff", "#2a73d6")
CANVAS = ("#fffaea", "#e3cf9f")
DOORWAY = ("#2e2745", "#4a3f68")


def pennant(p, x, y):
    p.rod(f"M{x} {y + 6} L{x} {y - 52}", WOOD[1], 4)
    p.path(f"M{x + 3} {y - 54} Q{x + 30} {y - 58} {x + 62} {y - 38} Q{x + 30} {y - 34} {x + 3} {y - 22} Z", GOLD)


def palisade(p):
    rng = random.Random(3)
    for x in range(-255, 255, 30):
        top = -rng.uniform(104, 124)
        p.path(f"M{x} 2 L{x} {top + 22:.0f} L{x + 15} {top:.0f} L{x + 30} {top + 22:.0f} L{x + 30} 2 Z",
               Across(("#cf9c60", "#9c6a3c")), ink=3)
    for y in (-72, -26):
        p.line(f"M-255 {y} L255 {y}", "#5c3c24", 6)


def great_tent(p):
    shadow(p, 210)
    pennant(p, 0, -312)
    p.path("M-170 2 L-154 -160 L154 -160 L170 2 Z", CANVAS)
    for x in (-128, -76, 76, 128):
        p.flat(f"M{x - 12} -158 L{x + 12} -158 L{x * 1.1 + 13:.0f} 0 L{x * 1.1 - 13:.0f} 0 Z", "#4a94e6")
    p.path("M-58 2 Q-16 -60 0 -150 Q16 -60 58 2 Z", DOORWAY)
    for side in (-1, 1):
        with p.at(scale=side):
            p.path("M0 -150 Q22 -70 62 -44 L58 2 L76 2 L74 -50 Q50 -90 44 -156 Z", CANVAS)
            p.line("M168 -152 L216 2", "#6a5440", 3)
    for i in range(7):
        left, right = -182 + i * 52, -130 + i * 52
        p.path(f"M0 -312 Q{left * 0.35:.0f} -226 {left} -166 L{left} -150 Q{left + 26} -118 {right} -150 L{right} -166 "
               f"Q{right * 0.35:.0f} -226 0 -312 Z", CANVAS if i % 2 else BLUE)
    p.disc(0, -312, 10, GOLD)


def tent(p):
    shadow(p, 160)
    pennant(p, -44, -186)
    p.path("M-44 -186 L86 -172 Q112 -70 156 -4 L48 2 Z", BLUE)
    p.line("M0 -176 Q34 -80 84 -4 M44 -172 Q74 -80 120 -6", "#ffffff70", 7)
    p.path("M-44 -186 Q-74 -80 -140 2 L52 2 Q-14 -80 -44 -186 Z", CANVAS)
    p.path("M-44 -124 Q-54 -50 -84 2 L-4 2 Q-34 -50 -44 -124 Z", DOORWAY)


def watchtower(p):
    shadow(p, 90)
    p.rod("M-56 -30 L48 -140 M56 -30 L-48 -140 M-48 -150 L42 -250 M48 -150 L-42 -250", WOOD[1], 8)
    p.rod("M-62 0 L-42 -260 L-48 -370 M62 0 L42 -260 L48 -370", WOOD[0], 13)
    p.rect(-70, -312, 140, 62, WOOD, 4)
    p.line("M-42 -308 L-42 -254 M-14 -308 L-14 -254 M14 -308 L14 -254 M42 -308 L42 -254", "#5c3c24", 3)
    pennant(p, 0, -432)
    p.path("M-88 -362 Q-30 -386 0 -436 Q30 -386 88 -362 Z", BLUE)
    p.disc(0, -280, 22, STEEL)
    p.disc(0, -280, 11, BLUE, ink=3)


def banner(p):
    shadow(p, 30)
    p.rod("M0 0 L0 -300 M-42 -274 L42 -274", WOOD[1], 6)
    p.path("M-36 -272 L36 -272 L36 -140 L0 -166 L-36 -140 Z", BLUE)
    p.path(star(4, 26, 9, 0, -222), GOLD, ink=3)
    p.disc(0, -304, 9, GOLD)


def weapon_rack(p):
    shadow(p, 76)
    for x in (-34, -4, 26):
        p.rod(f"M{x} 0 L{x + 8} -130", WOOD[0], 3)
        p.path(f"M{x + 10} -164 L{x + 18} -134 L{x + 8} -124 L{x - 1} -135 Z", STEEL, ink=3)
    p.rod("M-58 0 L-58 -92 M58 0 L58 -92 M-64 -76 L64 -76", WOOD[1], 8)
    p.disc(34, -28, 30, GOLD)
    p.disc(34, -28, 20, BLUE, ink=3)


def supplies(p):
    shadow(p, 96)
    for x, y, side in ((-80, -66, 68), (-62, -114, 48)):
        p.rect(x, y, side, side, WOOD, 3)
        p.line(f"M{x + 6} {y + 6} L{x + side - 6} {y + side - 6} M{x + side - 6} {y + 6} L{x + 6} {y + side - 6}", "#6b4426", 5)
    p.path("M0 4 Q-12 -38 0 -80 L56 -80 Q68 -38 56 4 Z", Across(WOOD))
    p.line("M-3 -60 L59 -60 M-3 -16 L59 -16", "#5d5478", 6)
    p.path("M52 8 Q36 -22 62 -40 L56 -52 L82 -52 L76 -40 Q102 -22 88 8 Z", BONE)


def cauldron(p):
    p.glow(0, -10, 130, "#ffb02e", 0.5, squash=0.5)
    p.rod("M-66 0 L-6 -158 M66 0 L6 -158", WOOD[1], 6)
    p.line("M0 -146 L0 -122 M-34 -92 L0 -122 L34 -92", INK, 3)
    p.path("M-40 -90 Q-56 -40 0 -40 Q56 -40 40 -90 Z", ("#6c6480", "#3a3152"))
    p.oval(0, -90, 42, 10, ("#ffc45e", "#ef7424"))
    p.rod("M-30 -2 L28 -14 M30 -2 L-28 -14", WOOD[1], 7)
    for x in (-46, -22, 4, 28, 48):
        p.oval(x, 6 - abs(x) / 7, 13, 9, ROCK, ink=3)


def target(p):
    shadow(p, 50)
    p.rod("M-30 0 L0 -110 L30 0", WOOD[1], 6)
    p.oval(-5, -96, 38, 50, GOLD)
    for share, color in ((1, CANVAS), (0.68, "#e2483a"), (0.4, CANVAS), (0.17, "#e2483a")):
        p.oval(2, -96, 36 * share, 49 * share, color, ink=4 if share == 1 else 0)
    for y in (-100, -78):
        p.rod(f"M4 {y} L56 {y - 6}", WOOD[0], 1)
        p.path(f"M48 {y - 5} L62 {y - 15} L70 {y - 7} L64 {y + 1} Z", BLUE, ink=2.5)


def dummy(p):
    shadow(p, 44)
    p.rod("M0 0 L0 -120 M-46 -98 L46 -98", WOOD[1], 7)
    p.path("M-24 -112 L24 -112 Q32 -76 20 -46 L-20 -46 Q-32 -76 -24 -112 Z", ("#f3d98a", "#c9a24a"))
    p.rect(-25, -72, 50, 10, "#e2483a", 3, ink=3)
    p.disc(0, -134, 23, BONE)
    p.line("M-14 -140 L-6 -132 M-6 -140 L-14 -132 M4 -140 L12 -132 M12 -140 L4 -132", INK, 2.5)
    p.flat("M10 -110 L22 -110 Q30 -76 18 -48 L8 -48 Z", SHADE)


def draw():
    for prop in (palisade, great_tent, tent, watchtower, banner, weapon_rack, supplies, cauldron, target, dummy):
        image(f"camp/{prop.__name__}", prop, ink=4)
