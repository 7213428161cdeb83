"""Hats, helmets and masks, around a head of radius 32 that looks right, and the plumes that carry the side's colour."""

from . import ornaments
from .paints import BONE, CLOTH, FUR, GOLD, PALE_GOLD
from .shapes import INK, WHITE, crease, disc, ellipse, fan, flat, halo, line, rod, shade, shine, solid, together


def band(paint):
    return solid("M-36,-13 Q0,-23 35,-19 L37,-7 Q0,-11 -37,-1Z", paint)


def cap(paint, trim):
    return solid("M-35,-6 C-40,-54 36,-58 35,-12Z", paint) + shine("M-23,-26 Q-16,-37 -3,-39") + band(trim)


def hard_hat(paint, trim, light=PALE_GOLD):
    return (solid("M-35,-10 C-38,-58 36,-58 35,-12Z", paint) + shine("M-24,-26 Q-17,-38 -4,-40")
            + solid("M-43,-12 Q0,-18 50,-14 Q54,-6 46,-5 L-41,-2 Q-47,-6 -43,-12Z", trim)
            + halo(24, light[0]).at(34, -29) + solid("M16,-37 L32,-40 L32,-18 L16,-21Z", trim, 3)
            + solid(ellipse(33, -29, 7, 12), light, 3))


def nasal_helm(paint, trim):
    return (solid("M-36,-4 L-42,24 Q-24,28 -12,16 L-8,-8Z", paint)
            + solid("M-36,-6 Q-36,-38 0,-54 Q34,-40 35,-12Z", paint) + shade("M0,-52 Q32,-40 33,-12 L10,-12Z")
            + shine("M-24,-24 Q-18,-36 -7,-42") + solid("M28,-10 L37,-10 L38,16 L31,13Z", trim, 3) + band(trim))


def war_helm(paint, trim):
    """Covers all but the eye."""
    return (solid("M-36,14 C-48,-56 40,-60 38,-6 L6,-8 Q-2,4 9,15 L32,18 L29,42 Q4,38 -6,20 Q-22,32 -45,30Z", paint)
            + shade("M-36,12 Q-20,16 -6,8 L-6,20 Q-22,31 -43,29Z") + shine("M-26,-20 Q-18,-36 -2,-37")
            + rod("M36,-10 L6,-13 Q-10,-12 -14,2", trim, 4) + disc(-15, 6, 5, trim, 3))


def great_helm(paint, trim, glare=WHITE):
    return (solid("M-34,30 L-36,-22 Q-32,-42 0,-42 Q32,-42 36,-22 L42,8 L34,36 Q0,42 -34,30Z", paint)
            + shade("M18,-38 Q32,-36 35,-22 L40,8 L33,35 L20,37Z") + shine("M-26,-16 Q-24,-32 -8,-34")
            + solid("M-4,-10 L38,-8 L41,7 L2,6Z", INK, 2) + flat("M12,-5 L32,-2 L29,4 L16,3Z", glare)
            + rod("M-34,-14 Q0,-19 37,-15", trim, 4) + line("M14,17 L14,27 M22,17 L22,27 M30,16 L29,26"))


def hood(paint, trim):
    return (solid("M40,-12 C30,-48 -8,-50 -32,-36 L-64,-30 Q-44,-16 -42,4 Q-44,28 -28,44 L18,42 Q-4,26 -2,2 "
                  "Q6,-16 40,-12Z", paint) + shade("M-41,6 Q-42,28 -27,42 L4,41 Q-28,30 -41,6Z")
            + crease("M-34,-28 Q-26,-18 -28,-4") + rod("M38,-13 Q6,-17 -3,2 Q-5,26 16,40", trim, 4))


def ranger_hat(paint, trim):
    return (solid("M-32,-14 Q-26,-50 -8,-52 Q16,-46 36,-16Z", paint)
            + solid("M-44,-2 L-38,-30 Q-4,-16 56,-14 Q20,-2 -44,-2Z", trim))


def wizard_hat(paint, trim):
    return (solid("M-30,-16 Q-22,-50 -20,-72 L-48,-66 Q-30,-100 -4,-94 Q14,-62 30,-20Z", paint)
            + shade("M-20,-72 Q-8,-76 -8,-60 L-16,-18 L-29,-17Z")
            + solid("M-28,-31 Q0,-28 24,-35 L30,-20 L-31,-16Z", trim, 3)
            + solid("M-56,-2 Q-34,-22 0,-21 Q36,-26 58,-14 Q20,-4 -56,-2Z", paint))


def mitre(paint, trim):
    return (solid("M-33,-8 Q-48,-58 -6,-92 Q42,-62 33,-14Z", paint) + shine("M-28,-34 Q-28,-56 -14,-72")
            + rod("M6,-18 Q6,-56 -5,-86", trim, 6) + band(trim))


def cone_hat(paint, trim):
    return (solid("M-60,-4 Q-22,-26 -2,-56 Q22,-30 60,-12 Q0,-2 -60,-4Z", paint)
            + crease("M-2,-52 L-26,-8 M-2,-52 L2,-9 M-2,-52 L30,-12") + disc(-2, -56, 6, trim, 3))


def tricorn(paint, trim):
    edge = "M-54,-22 Q-34,-24 -22,-42 Q4,-66 28,-44 Q38,-28 56,-30"
    return solid(edge + " Q44,-4 0,-10 Q-40,0 -54,-22Z", paint) + rod(edge, trim, 4)


def headcloth(paint, stripes):
    return (solid("M35,-10 Q34,-44 -4,-44 Q-34,-44 -44,-14 L-56,24 L-28,32 L-24,54 L-2,54 L-2,-8Z", paint)
            + line("M-20,-38 L-8,-22 M4,-40 L10,-24 M-37,-22 L-18,-14 M-44,-2 L-6,2 M-49,14 L-6,16 M-24,30 L-6,30 "
                   "M-21,43 L-6,43", stripes[1], 6) + rod("M-4,-11 L35,-13", GOLD, 6))


def flared_helm(paint, trim):
    return (solid("M-34,-14 L-56,22 Q-30,32 -8,22 L-2,-12Z", paint)
            + line("M-40,0 Q-22,6 -7,0 M-47,11 Q-26,19 -9,11", trim[0], 3) + cap(paint, trim)
            + solid("M14,-18 L50,-16 L37,-6 L12,-7Z", paint, 3) + solid("M-10,-14 L4,-22 L6,4 L-6,8Z", trim, 3))


def skull_mask(paint=BONE, glare=WHITE):
    return (solid("M-30,6 C-42,-50 40,-54 38,0 L40,14 L33,18 L32,31 L4,31 L0,18 Q-22,20 -30,6Z", paint)
            + solid(ellipse(15, 0, 11, 10), INK, 1) + flat(ellipse(17, 1, 4.5, 4.5), glare)
            + flat("M34,6 L37,15 L30,15Z", INK) + line("M11,23 L11,30 M18,23 L18,30 M25,23 L25,30", INK, 2)
            + crease("M-8,-34 L-4,-24 L-11,-17"))


def beast_head(paint, glare):
    """A long-jawed head worn as a cap."""
    teeth = together(solid("M-4,0 L0,12 L4,0Z", BONE, 2.5).at(x, -11) for x in (32, 42, 52))
    return (teeth + solid("M-40,22 C-52,-50 4,-58 26,-36 L56,-30 Q66,-22 60,-10 L4,-8 Q-8,0 -8,20 L-20,12 L-26,26Z",
                          paint)
            + shine("M-28,-22 Q-20,-38 -4,-39") + solid("M4,-31 L22,-25 Q10,-16 4,-31Z", glare, 2.5)
            + line("M50,-23 L54,-22", INK, 3.5) + crease("M-32,-6 Q-26,2 -20,-6 M-24,-16 Q-18,-8 -12,-16"))


def carved_mask(paint, trim):
    return (solid("M-6,-42 Q20,-54 42,-40 Q52,4 26,52 Q-14,24 -6,-42Z", paint) + rod("M-3,-24 Q20,-32 43,-22", trim, 6)
            + solid("M6,-10 L34,-4 Q18,14 6,-10Z", WHITE, 3) + line("M4,10 L14,14 M7,18 L14,21", trim[0], 3.5)
            + solid("M18,22 L38,20 L33,33 L21,33Z", BONE, 3) + line("M27,22 L27,32", INK, 2))


def demon_jaw(paint):
    tusks = together(solid("M-4,0 L1,-13 L5,0Z", BONE, 2.5).at(x, 26) for x in (14, 30))
    return solid("M-6,10 Q18,18 38,10 L36,32 Q16,46 -4,28Z", paint) + line("M8,26 L34,26", INK, 4) + tusks


def wrappings(paint=BONE):
    return (solid("M-33,-2 C-38,-48 34,-50 34,-8 L2,-6 L2,14 L32,15 Q20,38 -6,33 Q-30,26 -33,-2Z", paint)
            + crease("M-28,-18 L26,-24 M-32,-2 L6,-32 M-30,10 L2,0 M-20,25 L2,14 M-2,31 L24,22"))


def fur_trim(paint=FUR):
    return solid("M-40,0 Q-48,-12 -36,-18 Q-30,-28 -18,-22 Q-8,-31 2,-24 Q14,-31 22,-24 Q40,-28 41,-14 Q40,-3 26,-7 "
                 "Q16,-1 6,-6 Q-6,1 -16,-3 Q-28,6 -40,0Z", paint)


def toadstool(paint):
    spots = together(flat(ellipse(x, y, r, r * 0.75), WHITE, 0.9)
                     for x, y, r in ((-28, -26, 8), (0, -44, 9), (26, -26, 7)))
    return solid("M-54,-6 C-54,-74 50,-78 54,-14 Q0,-4 -54,-6Z", paint) + spots


def crown(paint, jewel):
    return (solid("M-30,-18 L-38,-56 L-18,-40 L-2,-66 L14,-42 L34,-60 L30,-22Z", paint)
            + ornaments.gem(jewel).at(-1, -34, size=0.7))


def beard(paint=FUR):
    return (solid("M-6,12 Q14,22 34,13 Q40,44 16,72 Q14,56 4,52 Q-8,36 -6,12Z", paint, 3.5)
            + crease("M12,30 Q12,42 17,52 M24,28 L24,42"))


def eyepatch():
    return line("M-30,-4 L4,8", BONE[1], 3) + rod("M-20,18 C-30,32 -8,34 -15,19", GOLD, 2)


def horns(paint, size=1.0):
    return ornaments.horn(paint).at(wide=-1, size=size).at(22, -26, 52).paired()


def crest_of(motif, turns=(-72, -38, -4, 30), size=1.0):
    return fan(motif.at(size=size), turns, 30, 0.35)


def brow(emblem, size=0.65):
    return emblem.at(20, -24, size=size)


def tails():
    """A knotted band's ends, flying behind."""
    return (solid("M-32,-10 Q-54,-34 -78,-20 L-66,-14 L-74,-4 Q-52,-14 -32,-4Z", CLOTH, 3.5)
            + solid("M-32,-8 Q-54,-6 -66,18 L-54,14 L-52,26 Q-44,4 -30,0Z", CLOTH, 3.5))


def bandana():
    return tails() + cap(CLOTH, CLOTH)


def brush_crest():
    return (solid("M20,-32 L34,-62 C-4,-92 -70,-66 -68,8 Q-56,-6 -36,-6Z", CLOTH)
            + crease("M8,-44 L12,-66 M-10,-46 L-14,-68 M-26,-38 L-38,-56 M-38,-22 L-54,-32"))


def horsetail():
    return (solid("M2,-40 C8,-86 -56,-92 -64,-40 Q-66,-16 -80,-2 Q-44,-4 -40,-40 Q-30,-62 -10,-40Z", CLOTH)
            + crease("M-10,-62 Q-46,-76 -54,-26"))


def quills(count=2):
    return together(ornaments.feather(CLOTH).at(-18, -24, -68 + 26 * i, 1.1) for i in range(count))


def neckerchief():
    return (solid("M-16,30 Q-40,22 -54,36 L-40,38 L-44,52 Q-28,44 -14,38Z", CLOTH, 3.5)
            + solid("M-22,24 Q0,36 20,26 Q22,44 4,54 Q-18,44 -22,24Z", CLOTH, 3.5))


def chef_hat():
    return (solid("M-28,-16 L-30,-46 C-58,-56 -38,-88 -18,-74 C-10,-96 20,-94 22,-74 C46,-84 56,-52 30,-48 L30,-18Z",
                  FUR)
            + crease("M-12,-28 L-14,-52 M12,-30 L13,-54") + band(FUR))


def goggles(paint, glass):
    return band(paint) + together(disc(x, -18, 11, GOLD, 3) + disc(x, -18, 6, glass, 2) for x in (28, 8))


