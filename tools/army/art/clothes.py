"""Cloth, which takes the side's colour, and the armour and baggage worn over it."""

from . import ornaments
from .paints import CLOTH, DEEP_CLOTH, GOLD, LEATHER, WOOD
from .shapes import NOTHING, crease, disc, line, rod, shade, shine, solid, together

# One tooth of each kind of hem: the command, then (along, down) for each of its points.
HEMS = {
    "plain": (1, [("Q", (0.5, 7), (1, 0))]),
    "pointed": (1, [("L", (0.5, 15), (1, 0))]),
    "scalloped": (3, [("Q", (0.5, 17), (1, 0))]),
    "ragged": (3, [("L", (0.2, 11), (0.5, -5), (0.7, 5), (1, -2))]),
    "toothed": (4, [("L", (0.5, 11), (1, 0))]),
    "webbed": (3, [("Q", (0.5, -14), (1, 3))]),
    "fringed": (4, [("L", (0, 8), (0.7, 8), (0.7, -3), (1, -3))]),
}


def hem(style, start, end):
    teeth, tooth = HEMS[style]
    path = f" L{start[0]},{start[1]}"
    for i in range(teeth):
        for command, *points in tooth:
            places = [[a + (b - a) * (i + along) / teeth for a, b in zip(start, end)] + [down]
                      for along, down in points]
            path += f" {command}" + " ".join(f"{x:.1f},{y + down:.1f}" for x, y, down in places)
    return path


def cape(style, length):
    x, y = -22 - length * 0.26, length - 10
    return (solid(f"M8,-4 Q-22,-6 {x},{y}" + hem(style, (x, y), (4, length)) + "Z", DEEP_CLOTH)
            + crease(f"M-10,16 Q-22,40 {-12 - length * 0.18},{length - 14}"))


def skirt(style, length=26, flare=27, paint=CLOTH):
    return (solid("M17,-10 L-17,-10" + hem(style, (-flare, length), (flare, length)) + "Z", paint)
            + crease(f"M-7,4 L{-flare * 0.4},{length - 4} M8,4 L{flare * 0.45},{length - 4}"))


TRUNK = "M-15,-4 L-20,-56 Q-20,-74 -4,-75 L6,-75 Q22,-72 21,-52 L15,-4Z"


def tunic(paint=CLOTH):
    return solid(TRUNK, paint) + shade("M-14,-5 L-18,-56 L-8,-50 L-5,-5Z")


def belt(paint, buckle, half=19):
    return (solid(f"M{-half},-15 L{half},-15 L{half + 1},-3 L{-half - 1},-3Z", paint, 3.5)
            + buckle.at(half - 11, -9, size=0.5))


def baldric(paint):
    return rod("M-13,-68 L14,-18", paint, 6)


def breastplate(paint, trim, emblem):
    return (solid("M-18,-30 L-22,-56 Q-21,-75 -4,-76 L7,-76 Q30,-66 22,-34 Q4,-20 -18,-30Z", paint)
            + line("M-16,-33 Q4,-24 20,-36", trim[1], 3.5) + shine("M12,-68 Q20,-62 20,-52", 3)
            + emblem.at(7, -49, size=0.5))


def ribcage(paint):
    return rod("M-16,-62 Q4,-52 20,-62 M-15,-48 Q4,-38 18,-48 M-13,-34 Q4,-25 15,-34 M9,-66 L7,-30", paint, 4)


def mantle(paint, trim, emblem):
    return (solid("M-6,-60 L12,-60 L20,40 L10,52 L0,40Z", trim, 3)
            + solid("M-26,-52 Q-22,-78 0,-78 Q24,-78 27,-52 Q0,-36 -26,-52Z", paint) + emblem.at(10, 30, size=0.42))


def harness(paint, emblem):
    return rod("M-24,-78 Q0,-40 26,-18", paint, 8) + emblem.at(10, -37, size=0.7)


def pauldron(paint, trim, motif=NOTHING):
    return (motif.at(-13, -4, -52, 0.62) + solid("M-15,6 L-13,18 Q0,23 13,18 L15,6Z", trim, 3)
            + solid("M-18,9 C-20,-20 20,-20 18,9 Q0,15 -18,9Z", paint, 3.5) + shine("M-10,-1 Q-7,-7 0,-8", 3))


def greave(paint, trim):
    return solid("M-9,10 L10,6 L8,44 L-8,44Z", paint, 3) + disc(2, 4, 8, trim, 3)


def bracer(paint):
    return solid("M-9,12 L9,12 L8,31 L-8,31Z", paint, 3)


def quiver(paint, trim, fletching):
    arrows = together(ornaments.feather(fletching).at(x, -26, x * 2, 0.55) for x in (-7, 7, 0))
    case = solid("M-12,-28 L12,-28 L9,32 Q0,38 -9,32Z", paint) + rod("M-11,-24 L11,-24 M-9,20 L9,20", trim, 4)
    return (arrows + case).at(-27, -46, -22)


def sack(paint=LEATHER, badge=NOTHING):
    return (solid("M-26,-70 L-52,-72 L-48,-60 C-82,-36 -70,-2 -40,-4 C-8,-4 -6,-40 -28,-60Z", paint)
            + shade("M-66,-26 Q-42,-8 -16,-28 Q-20,-6 -40,-6 Q-62,-6 -66,-26Z") + rod("M-48,-60 L-28,-60", WOOD, 3)
            + badge.at(-44, -32, size=0.6))


def nuggets():
    return together(ornaments.rock(GOLD).at(x, y, turn, 0.95)
                    for x, y, turn in ((-54, -84, -10), (-58, -62, -56), (-36, -66, 10), (-48, -64, -20)))


def apron(paint):
    return solid("M-6,-62 L18,-62 L17,-12 L26,38 L-10,40 L-8,-12Z", paint) + crease("M0,8 L16,8 L16,22 L0,22Z")


def banner(paint, trim, emblem):
    return (solid("M-2,-166 L-48,-166 L-48,-92 L-25,-104 L-2,-92Z", paint) + emblem.at(-25, -136, size=0.8)
            + rod("M0,-20 L0,-174 M2,-167 L-50,-167", trim, 4)).at(-20, -6, -16)
