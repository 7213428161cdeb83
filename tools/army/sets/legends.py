"""The three grandest armies."""

from ..art import clothes, headgear as h, ornaments as o, paints as p, weapons as w
from .look import GRAND, Look


def golden_army():
    metal, trim, sun = p.GOLD, p.FUR, o.sun(p.PALE_GOLD, p.TEAL)
    rays = h.crest_of(o.spike(p.PALE_GOLD), (-60, -36, -12, 12, 36, 60), 1.25)
    wing = o.wing(trim).at(-16, -6)
    return Look(
        "GOLDENARMY", rank=GRAND, metal=metal, trim=trim, jewel=p.TEAL, motif=o.wing(trim).at(wide=-1, size=0.9),
        emblem=sun, blade="winged", shield="tower", bow="recurve", hem="pointed",
        club=w.hammer(metal, p.PALE_GOLD, sun), edge=p.PALE_GOLD, wood=metal, eye="#b8fff6",
        back=o.wing(p.PALE_GOLD).at(-12, -44, 4, 1.7) + o.wing(trim).at(-14, -38, -26, 1.6),
        hats={"MINER": rays.at(size=0.85) + h.hard_hat(metal, trim, p.TEAL),
              "SWORD": h.great_helm(metal, trim) + wing,
              "ARCHER": h.war_helm(metal, trim) + wing,
              "SPEAR": rays + h.great_helm(metal, trim) + h.brow(sun),
              "MAGE": h.beard() + rays.at(size=1.25) + h.mitre(trim, metal) + sun.at(4, -46),
              "GIANT": h.great_helm(metal, trim) + h.crown(p.PALE_GOLD, p.TEAL).at(y=-6) + wing},
        plumes={"SWORD": h.horsetail(), "SPEAR": h.horsetail()})


def bloodmoon():
    metal, trim, moon = p.NIGHT, p.WINE, o.crescent(p.WINE)
    helm = h.demon_jaw(trim) + h.flared_helm(metal, trim)
    return Look(
        "BLOODMOON", rank=GRAND, metal=metal, trim=trim, jewel=trim, motif=o.horn(trim), emblem=o.crescent(p.BONE),
        blade="slender", shield="round", bow="recurve", hem="webbed",
        club=w.cudgel(p.BLACK_IRON, trim, o.spike(p.BONE)), edge=p.PETAL, wood=p.BLACK_IRON, eye="#ff9ec4",
        back=o.bat_wing(p.NIGHT, trim).at(-14, -50, -8, 1.5),
        hats={"MINER": h.horns(trim, 0.75) + h.hard_hat(metal, trim, p.PETAL),
              "SWORD": helm + o.crescent(p.GOLD).at(16, -44, 14, 1.2),
              "ARCHER": h.demon_jaw(p.BONE) + h.horns(trim, 0.8) + h.hood(metal, trim),
              "SPEAR": h.horns(p.BONE, 1.2) + helm,
              "MAGE": h.demon_jaw(p.BONE) + moon.at(-2, -74, size=1.5) + h.cone_hat(metal, trim),
              "GIANT": h.horns(p.BONE, 1.4) + h.crest_of(o.flame(p.FUR), (-80, -50, -20))
              + h.skull_mask(trim, p.GOLD[0]) + h.demon_jaw(trim)},
        plumes={"SPEAR": h.horsetail()})


def cursed_pirates():
    hat = h.tricorn(p.NIGHT, p.GOLD) + o.crossbones().at(4, -32, size=0.62)
    skull = h.skull_mask(glare=p.GHOST[1])
    feelers = sum((o.tentacle(p.JADE).at(x, 14, turn, 0.95) for x, turn in ((2, 196), (28, 164), (15, 180))),
                  h.eyepatch())
    return Look(
        "CURSEDPIRATES", rank=GRAND, metal=p.DARK_WOOD, trim=p.GOLD, jewel=p.GHOST, motif=o.tentacle(p.JADE),
        emblem=o.crossbones(), blade="cutlass", shield="round", bow="double", hem="ragged", club=w.anchor(p.IRON),
        edge=p.GHOST, wood=p.DARK_WOOD, eye=p.GHOST[1], chest=clothes.ribcage(p.BONE) + clothes.baldric(p.DARK_WOOD),
        back=clothes.banner(p.NIGHT, p.WOOD, o.crossbones()),
        hats={"MINER": h.eyepatch(),
              "SWORD": skull + hat,
              "ARCHER": h.eyepatch() + h.tricorn(p.DARK_WOOD, p.GHOST),
              "SPEAR": skull + h.nasal_helm(p.BRONZE, p.JADE).at(y=-6),
              "MAGE": feelers + hat.at(y=2, size=1.25),
              "GIANT": h.beard(p.MOSS).at(size=0.9, y=4) + hat},
        plumes={"MINER": h.bandana(), "SWORD": h.quills(), "SPEAR": h.horsetail(), "MAGE": h.quills(3).at(y=-12)})


LOOKS = (golden_army, bloodmoon, cursed_pirates)
