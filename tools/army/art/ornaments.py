"""Small upright motifs, standing on the origin, and emblems, centred on it."""

from . import paints
from .shapes import (INK, WHITE, crease, disc, ellipse, fan, flat, line, rod, shade, shine, solid, star, symmetric,
                     together)


def spike(paint):
    return solid("M-9,0 L0,-34 L9,0Z", paint, 3) + shade("M0,-32 L7,0 L0,0Z")


def horn(paint):
    """Curves up and to the right."""
    return solid("M-10,2 Q-14,-34 16,-52 Q2,-28 11,2Z", paint) + crease("M-9,-12 L7,-10 M-6,-24 L6,-21")


def crystal(paint):
    return (solid("M-6,0 L-11,-26 L0,-44 L11,-26 L6,0Z", paint) + flat("M0,-41 L9,-26 L5,-1 L0,-1Z", paint[1], 0.8)
            + shine("M-5,-25 L-2,-32", 2.5))


def leaf(paint=paints.LEAF):
    return solid("M0,0 Q-22,-20 0,-46 Q22,-20 0,0Z", paint) + crease("M0,-3 L0,-34 M0,-14 L-6,-21 M0,-20 L6,-27")


def flame(paint=paints.FLAME):
    return (solid("M0,2 Q-20,-4 -13,-28 L-7,-20 Q-9,-38 -1,-52 Q2,-36 10,-28 Q21,-6 0,2Z", paint[::-1], 3)
            + flat("M0,-2 Q-10,-8 -1,-26 Q10,-8 0,-2Z", WHITE, 0.7))


def feather(paint, tip=None):
    blade = solid("M0,0 Q-18,-30 -3,-58 Q16,-34 0,0Z", paint, 3.5)
    return blade + flat("M-8,-42 L-3,-55 Q3,-48 4,-39Z", tip or paint[0]) + crease("M0,-2 L-2,-42")


def bone(paint=paints.BONE):
    return solid(symmetric("M0,-38 C6,-50 18,-38 5,-29 L5,0"), paint, 3.5)


def rock(paint=paints.STONE):
    return solid("M-12,0 L-14,-16 L-4,-30 L9,-25 L14,-8 L10,0Z", paint) + shade("M2,-14 L9,-24 L13,-8 L9,0 L0,0Z")


def wing(paint):
    """Feathered, swept up and back."""
    return (solid("M4,4 Q12,-30 -34,-58 Q-36,-44 -27,-36 L-42,-38 Q-40,-24 -26,-19 L-37,-16 Q-26,4 4,4Z", paint)
            + crease("M-27,-36 L-8,-20 M-26,-19 L-8,-10"))


def bat_wing(paint, ribs):
    return (solid("M2,2 L-10,-44 L-58,-58 Q-44,-42 -56,-26 Q-38,-24 -38,-6 Q-20,-14 2,2Z", paint)
            + line("M-10,-44 L-52,-27 M-10,-44 L-36,-9", ribs[1], 2.5) + line("M0,0 L-10,-43 L-54,-56", ribs[0], 3))


def antler(paint=paints.WOOD):
    return rod("M0,0 Q-4,-26 -22,-48 M-5,-18 L10,-34 M-13,-35 L-6,-56 M-9,-26 L-28,-28", paint, 5)


def tentacle(paint):
    return (solid("M-8,0 Q-16,-22 -2,-34 Q8,-44 -6,-48 Q16,-56 15,-36 Q2,-20 9,0Z", paint, 3.5)
            + together(flat(ellipse(x, y, 2, 2), WHITE, 0.7) for x, y in ((1, -8), (0, -18), (5, -28))))


def cobra(paint):
    return (solid("M-4,0 Q-14,-16 -9,-28 Q0,-42 15,-31 Q12,-24 5,-25 Q10,-14 4,0Z", paint, 3.5)
            + flat(ellipse(4, -32, 1.8, 1.8), INK))


def gem(paint):
    return solid("M0,-14 L11,0 L0,14 L-11,0Z", paint, 3) + flat("M0,-11 L0,0 L-8,0Z", WHITE, 0.7)


def orb(paint):
    return disc(0, 0, 12, paint, 3) + flat(ellipse(-4, -4, 3.5, 3), WHITE, 0.85)


def skull(paint=paints.BONE, eyes=INK):
    return (solid(symmetric("M0,-16 C18,-16 19,4 9,8 L8,16"), paint, 3) + flat(ellipse(6, -1, 4, 4.5), eyes).paired()
            + line("M3,11 L3,15", INK, 1.6).paired())


def crescent(paint):
    return solid("M-9,-16 C-28,-2 -16,19 0,19 C16,19 28,-2 9,-16 C18,-2 10,8 0,8 C-10,8 -18,-2 -9,-16Z", paint, 3)


def sun(paint, heart):
    return solid(star(10, 21, 13), paint, 3) + orb(heart).at(size=0.7)


def snowflake(paint=paints.ICE):
    return solid(star(6, 21, 8), paint, 3) + flat(star(6, 9, 4), paint[1])


def flower(paint=paints.PETAL):
    return fan(disc(0, 0, 7.5, paint, 3), range(0, 360, 72), 10) + disc(0, 0, 5, paints.GOLD, 2.5)


def spiral(paint):
    return disc(0, 0, 15, paint, 3) + line("M0,0 Q5,-2 4,3 Q-2,9 -6,1 Q-6,-9 4,-8 Q11,-5 10,4", INK, 2.5, 0.6)


def eye(paint):
    return solid("M-18,0 Q0,-20 18,0 Q0,20 -18,0Z", paint, 3) + flat(ellipse(0, 0, 3, 9), INK)


def ankh(paint):
    return rod("M0,18 L0,-2 C-15,-22 15,-22 0,-2 M-10,2 L10,2", paint, 4)


def coin(paint):
    return (disc(0, 0, 16, paint, 3) + solid("M-5,-5 L5,-5 L5,5 L-5,5Z", paint[1], 2.5)
            + shine("M-11,-3 Q-9,-10 -2,-12", 2))


def crossbones():
    return fan(bone().at(size=0.6), (55, 125, 235, 305)) + skull().at(size=0.8)
