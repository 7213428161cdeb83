"""Weapons point up from the hand at the origin; bows and shields face right from it."""

from ..rig import BOW_TIP, STAFF_HEAD
from . import ornaments
from .paints import BONE, CLOTH, FUR, IRON, STEEL, STRAW, WOOD
from .shapes import (INK, NOTHING, crease, disc, ellipse, fan, flat, halo, line, rod, shade, shine, solid, star,
                     symmetric,
                     together)

SHIELD_REACH = 13  # from the hand to the boss

# Outlines 100 long, standing on the origin.
BLADES = {
    "straight": symmetric("M0,-100 L9,-84 L9,0"),
    "leaf": symmetric("M0,-100 Q20,-66 8,-30 L7,0"),
    "tapered": symmetric("M0,-108 L7,-88 L11,0"),
    "broad": symmetric("M0,-104 L15,-82 L9,-22 L15,-12 L9,0"),
    "flint": "M-9,0 L-14,-26 L-10,-40 L-16,-62 L-8,-84 L2,-96 L13,-74 L10,-58 L16,-38 L9,0Z",
    "jaw": "M-7,0 Q-16,-60 0,-102 L18,-84 L8,-78 L21,-64 L9,-58 L20,-44 L8,-38 L17,-24 L7,-20 L7,0Z",
    "crystal": symmetric("M0,-108 L16,-72 L6,0"),
    "frond": symmetric("M0,-104 Q14,-88 15,-70 L10,-68 Q19,-54 17,-42 L11,-42 Q16,-18 4,0"),
    "icicle": "M-9,0 L-19,-38 L-9,-32 L-12,-72 L-6,-66 L0,-112 L8,-58 L16,-66 L10,-24 L19,-30 L9,0Z",
    "wavy": "M-9,0 Q-20,-18 -10,-34 Q-20,-54 -8,-68 Q-12,-88 4,-108 Q4,-90 12,-76 Q6,-60 15,-44 Q6,-28 14,-14 L9,0Z",
    "barbed": symmetric("M0,-110 L16,-78 L8,-80 L16,-52 L8,-54 L16,-26 L8,-28 L9,0"),
    "toothed": symmetric("M0,-98 L10,-94 L19,-82 L11,-74 L19,-64 L11,-56 L19,-46 L11,-38 L17,-28 L8,-20 L6,0"),
    "cleaver": "M-9,0 L-11,-60 L-20,-68 L-11,-74 L-14,-110 L22,-88 L16,-52 L22,-44 L13,-36 L10,0Z",
    "sickle": "M-6,0 L-6,-40 C14,-52 12,-80 -10,-90 L-4,-104 C38,-92 36,-46 7,-32 L6,0Z",
    "sabre": "M-6,0 Q0,-56 -14,-106 L12,-86 Q22,-52 8,0Z",
    "winged": symmetric("M0,-114 L12,-92 L8,-36 L20,-30 L10,-14 L10,0"),
    "slender": "M-6,0 Q-2,-62 -16,-116 Q6,-100 8,-56 L7,0Z",
    "cutlass": "M-6,0 Q-2,-40 -10,-66 L-4,-72 L-14,-100 Q30,-72 8,0Z",
}

# Outlines about 40 in radius.
SHIELDS = {
    "round": ellipse(0, 0, 37, 40),
    "oval": ellipse(0, 2, 30, 52),
    "heater": symmetric("M0,-44 Q16,-36 34,-38 Q38,24 0,50"),
    "kite": symmetric("M0,-46 Q34,-44 33,-14 Q26,26 0,60"),
    "tower": symmetric("M0,-52 Q20,-52 31,-44 L31,46 Q20,54 0,54"),
    "slab": "M-28,-42 L6,-48 L32,-36 L35,14 L24,46 L-14,48 L-34,26Z",
    "coffin": symmetric("M0,-50 L17,-50 L34,-22 L19,54"),
    "hexagon": symmetric("M0,-52 L35,-24 L35,24 L0,52"),
    "leaf": symmetric("M0,-52 C46,-22 42,22 0,56"),
    "shard": symmetric("M0,-56 L14,-36 L36,-40 L30,-6 L36,14 L0,58"),
    "tongued": symmetric("M0,-56 Q8,-34 18,-32 L30,-48 Q50,24 0,50"),
    "horned": symmetric("M0,-36 Q22,-34 38,-52 Q30,-16 36,8 Q14,26 0,58"),
    "arch": symmetric("M0,-52 Q32,-50 32,-14 L32,48"),
    "octagon": symmetric("M0,-42 L17,-42 L39,-18 L39,18 L17,42"),
}

# The upper limb, from the grip to the string.
TIP = f"{BOW_TIP[0]},{-BOW_TIP[1]}"
BOWS = {
    "long": f"M0,0 Q4,-48 {TIP}",
    "recurve": f"M0,0 C16,-34 -22,-50 {TIP} Q-26,-90 -16,-94",
    "angular": f"M0,0 L-2,-14 L10,-38 {TIP}",
    "double": f"M0,0 Q-4,-12 6,-24 Q16,-56 {TIP}",
}


def blade(outline, paint):
    spine = line("M0,-6 L0,-76", paint[1], 3) + shine("M-4,-10 L-4,-30", 2)
    return solid(BLADES[outline], paint) + (NOTHING if outline in ("sickle", "slender", "cutlass") else spine)


def crossguard(paint):
    return solid(symmetric("M0,-6 L18,-5 Q26,-10 25,0 Q26,7 17,4 L0,5"), paint, 3.5)


def sword(edge, guard, grip, pommel):
    return rod("M0,-12 L0,16", grip, 6) + pommel.at(0, 20, size=0.5) + edge.at(y=-15) + guard.at(y=-14)


def spear(edge, shaft, collar):
    return (rod("M0,92 L0,-140", shaft, 5.5) + edge.at(y=-134, size=0.6, wide=1.5) + collar.at(y=-132, size=0.7)
            + rod("M0,84 L0,94", IRON, 7))


def pickaxe(head, shaft, boss):
    return rod("M0,34 L0,-84", shaft, 6.5) + head.at(y=-74) + boss.at(y=-76, size=0.62)


def pick_head(paint):
    return solid(symmetric("M0,-12 Q34,-12 52,18 Q28,2 0,6"), paint) + shine("M-30,-2 Q-20,-7 -10,-7", 2.5)


def twin_pick(edge):
    return edge.at(size=0.54, wide=1.35).at(turn=106).paired()


def staff(shaft, setting, stone):
    return rod(f"M0,112 L0,{-STAFF_HEAD + 14}", shaft, 5.5) + (setting + stone).at(y=-STAFF_HEAD)


def glow(colour):
    return halo(40, colour, 0.2) + flat(star(4, 46, 7), colour, 0.9)


def bow(style, paint, grip, motif=NOTHING):
    def doubled(upper):
        return upper + upper.at(wide=-1, turn=180)

    return doubled(motif.at(0, -36, 42, 0.62)) + doubled(rod(BOWS[style], paint, 7)) + rod("M0,-11 L0,11", grip, 9)


def bowstring():
    return line(f"M0,0 L0,{BOW_TIP[1]}", INK, 3.6, 0.45) + line(f"M0,0 L0,{BOW_TIP[1]}", BONE[0], 1.8)


def arrow():
    return (rod("M0,0 L112,0", WOOD, 2) + solid("M108,-7 L128,0 L108,7Z", STEEL, 3)
            + solid("M2,-8 L18,-8 L26,0 L18,8 L2,8 L8,0Z", FUR, 2.5))


def shield_face(outline):
    return (solid(SHIELDS[outline], CLOTH) + shine("M-20,-8 Q-18,-24 -6,-28")).at(x=SHIELD_REACH)


def shield_rim(outline, paint, emblem):
    return (rod(SHIELDS[outline], paint, 6) + emblem).at(x=SHIELD_REACH)


def haft(shaft, head):
    """A giant's weapon: one of the heads below on a long handle."""
    return rod("M0,32 L0,-112", shaft, 10) + head.at(y=-106)


def cudgel(paint, bands, studs=NOTHING):
    rows = together(studs.at(x, y, turn, 0.55) for x, y, turn in ((17, -14, 76), (15, 14, 92))).paired()
    return (rows + studs.at(0, -30, 0, 0.55) + solid(symmetric("M0,-34 Q26,-34 23,-6 L8,84"), paint)
            + shade("M10,-30 Q24,-26 21,-6 L7,82 L2,82Z") + rod("M-21,0 L21,0 M-16,28 L16,28", bands, 4))


def mace(paint, motif, emblem):
    return fan(motif.at(size=0.66), range(-120, 121, 48), 20) + disc(0, 0, 26, paint) + emblem.at(size=0.85)


def hammer(paint, trim, emblem):
    return (solid("M-36,-22 L36,-22 L36,22 L-36,22Z", paint) + shade("M-35,10 L35,10 L35,21 L-35,21Z")
            + solid("M30,-27 L44,-24 L44,24 L30,27Z", trim).paired() + emblem.at(size=0.9))


def axe(paint, emblem, double=True):
    bit = (solid("M4,-12 Q22,-14 30,-40 C60,-18 60,22 30,42 Q22,16 4,14Z", paint) + shine("M36,-26 Q54,0 36,28", 3))
    return (bit.paired() if double else ornaments.spike(paint).at(turn=-90) + bit) + emblem.at(size=0.8)


def boulder(paint):
    return (solid("M-38,-8 L-26,-30 L10,-34 L36,-20 L42,10 L22,28 L-24,26Z", paint)
            + shade("M40,10 L22,26 L-23,24 L-30,10 L16,12Z") + crease("M24,-24 L20,-10 L28,-2")
            + rod("M-14,-31 L12,27 M10,-33 L-12,26", STRAW, 4))


def anchor(paint):
    fluke = rod("M0,-24 Q34,-22 40,12", paint, 10) + ornaments.spike(paint).at(40, 6, 172, 0.8, 1.9)
    return fluke.paired() + rod("M0,-28 L0,66 M-20,54 L20,54", paint, 10)


def frying_pan():
    return rod("M0,10 L0,-44", WOOD, 6) + solid("M-6,-42 L8,-48 L8,-92 L-6,-98Z", IRON)


def pancake():
    return solid(ellipse(-10, 0, 5, 20), STRAW, 3)


def lute():
    return (rod("M0,0 L0,-66", WOOD, 6) + solid(symmetric("M0,-34 C12,-30 34,14 0,16"), STRAW)
            + disc(0, -6, 5, INK, 1) + solid("M-6,-62 L6,-62 L8,-78 L-8,-78Z", WOOD, 3))
