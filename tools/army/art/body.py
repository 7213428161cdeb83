"""Bare bodies: the soldier's, the giant's and the zombie's."""

from .paints import BONE
from .shapes import INK, WHITE, NOTHING, disc, ellipse, flat, line, solid, symmetric, together

NEAR, MIDDLE, FAR = "#2b243d", "#221c31", "#181321"
ROT = ("#8fb8a0", "#587f72")


def taper(length, top, bottom):
    """A limb with round ends, hanging from its joint."""
    return symmetric(f"M0,{-top} C{top * .6},{-top} {top},{-top * .55} {top},0 L{bottom},{length} "
                     f"C{bottom},{length + bottom * .55} {bottom * .6},{length + bottom} 0,{length + bottom}")


def limbs(colour, girth=1.0, outline=0):
    def part(path):
        return solid(path, colour, outline)

    fist = 4 + 6 * girth
    return {
        "arm": part(taper(42, 7.5 * girth ** 1.25, 6.5 * girth)),
        "forearm": part(taper(42, 6.5 * girth, 6 * girth)) + part(ellipse(0, 42, fist, fist)),
        "thigh": part(taper(50, 9 * girth, 7.5 * girth)),
        "shin": part(taper(48, 7.5 * girth, 6.5 * girth)),
        "foot": part("M-8,-4 Q0,-10 7,-4 Q24,-3 24,6 Q24,9 20,9 L-6,9 Q-10,9 -8,-4Z")
        .at(y=9 - 9 * girth ** 0.6, size=girth ** 0.6),
    }


def both_sides(near, far):
    return {**{f"near_{name}": art for name, art in near.items()}, **{f"far_{name}": art for name, art in far.items()}}


def head(eye=WHITE):
    return (disc(0, 0, 32, (NEAR, MIDDLE), 3) + line("M-24,-12 Q-18,-24 -4,-26", "#5a5078", 3, 0.7)
            + flat("M7,-2 L28,3 Q25,13 16,12 Q8,10 7,-2Z", eye))


def friendly_head():
    return (disc(0, 0, 32, (NEAR, MIDDLE), 3) + flat(ellipse(8, 3, 4.5, 7), WHITE)
            + flat(ellipse(23, 3, 3.5, 6.5), WHITE)
            + line("M8,18 Q16,23 22,16", WHITE))


def soldier():
    return {**both_sides(limbs(NEAR), limbs(FAR)), "head": head(),
            "torso": flat(taper(80, 9, 10), MIDDLE).at(y=-80) + flat(ellipse(0, -60, 14, 12), MIDDLE)}


def giant_head(eye):
    jaw = solid("M-14,14 L34,12 Q40,36 22,38 L-2,38 Q-14,34 -14,14Z", (NEAR, MIDDLE), 3)
    return jaw + head(eye) + together(solid("M-4,0 Q-5,-9 1,-15 L5,0Z", BONE, 2).at(x, 29) for x in (14, 30))


def giant():
    trunk = solid("M-22,6 Q-24,-20 -36,-44 Q-46,-78 -12,-84 L14,-82 Q44,-74 38,-44 Q36,-20 24,6Z", ("#40375b", NEAR), 3)
    muscles = line("M2,-48 Q18,-38 33,-48 M8,-30 Q18,-26 27,-30 M8,-18 Q16,-15 23,-18", INK, 2.5)
    return {**both_sides(limbs("#463c63", 1.7, 2.5), limbs("#2d2642", 1.7, 2.5)), "torso": trunk + muscles}


def zombie():
    def wrapped(parts):
        bandage = line("M-6,16 L6,20 M-6,24 L6,27", BONE[0], 4)
        return {name: art + (NOTHING if name == "foot" else bandage) for name, art in parts.items()}

    face = (disc(0, 0, 32, ROT) + solid("M-33,-6 Q-30,-32 -2,-33 Q18,-33 27,-19 Q-6,-20 -33,6Z", BONE, 3)
            + line("M-26,-16 Q-8,-28 14,-27", INK, 2, 0.4) + disc(15, 0, 9, "#f4ff9a", 3) + disc(17, 1, 2, INK, 1)
            + solid("M2,18 L27,15 L22,25 L6,27Z", INK, 2) + line("M9,18 L9,21 M17,17 L17,20", BONE[0], 4))
    ribs = line("M-10,-56 L10,-52 M-10,-44 L10,-40 M-8,-32 L8,-29", BONE[1], 5)
    return {**both_sides(wrapped(limbs(ROT[0], 1, 3.5)), wrapped(limbs(ROT[1], 1, 3.5))), "head": face,
            "torso": solid(taper(80, 11, 10), ROT, 3).at(y=-80) + ribs}


def shadow():
    return together(flat(ellipse(0, 0, 58 * k, 13 * k), INK, 0.13) for k in (1, 0.78))
