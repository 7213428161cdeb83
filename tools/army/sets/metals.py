"""The recruits and the three metal sets."""

from ..art import headgear as h, ornaments as o, paints as p, weapons as w
from ..art.shapes import NOTHING
from .look import ARMED, PLAIN, PLATED, Look


def recruits():
    return Look(
        "NONE", rank=PLAIN, metal=p.STEEL, trim=p.GOLD, jewel=p.ICE, motif=NOTHING, emblem=o.orb(p.GOLD),
        blade="straight", shield="round", bow="long", hem="plain", club=w.cudgel(p.WOOD, p.STEEL),
        hats={"MINER": h.hard_hat(p.GOLD, p.GOLD),
              "SWORD": NOTHING,
              "ARCHER": o.feather(p.FUR).at(-14, -22, -42),
              "SPEAR": h.war_helm(p.IRON, p.STEEL),
              "MAGE": h.beard(),
              "GIANT": h.horns(p.BONE) + h.cap(p.STEEL, p.IRON)},
        plumes={"SWORD": h.tails() + h.band(p.CLOTH), "ARCHER": h.ranger_hat(p.CLOTH, p.CLOTH),
                "MAGE": h.wizard_hat(p.CLOTH, p.DEEP_CLOTH)})


def bronze():
    metal, trim = p.BRONZE, p.DARK_WOOD
    return Look(
        "BRONZE", rank=ARMED, metal=metal, trim=metal, jewel=p.TEAL, motif=o.spike(metal), emblem=o.spiral(metal),
        blade="leaf", shield="round", bow="double", hem="fringed", club=w.mace(metal, o.spike(metal), o.spiral(metal)),
        hats={"MINER": h.hard_hat(metal, trim),
              "SWORD": h.cap(metal, trim),
              "ARCHER": h.ranger_hat(p.LEATHER, metal),
              "SPEAR": h.war_helm(metal, metal),
              "MAGE": h.beard() + h.wizard_hat(p.LEATHER, metal),
              "GIANT": h.horns(metal) + h.nasal_helm(metal, trim)})


def silver():
    metal, trim = p.STEEL, p.IRON
    return Look(
        "SILVER", rank=PLATED, metal=metal, trim=trim, jewel=p.ICE, motif=o.spike(metal),
        emblem=o.gem(metal).at(size=1.3), blade="tapered", shield="kite", bow="long", hem="pointed",
        club=w.hammer(metal, trim, o.gem(p.ICE)), wood=p.DARK_WOOD,
        hats={"MINER": h.hard_hat(metal, trim),
              "SWORD": h.nasal_helm(metal, trim),
              "ARCHER": h.hood(trim, metal),
              "SPEAR": h.great_helm(metal, trim),
              "MAGE": h.beard() + h.wizard_hat(metal, trim) + h.brow(o.gem(p.ICE)),
              "GIANT": h.horns(metal) + h.great_helm(metal, trim)},
        plumes={"SPEAR": h.horsetail()})


def gold():
    metal, trim = p.GOLD, p.PALE_GOLD
    wing = o.wing(trim).at(-16, -14, size=0.8)
    return Look(
        "GOLD", rank=PLATED, metal=metal, trim=trim, jewel=p.AMETHYST, motif=o.leaf(metal), emblem=o.sun(metal, trim),
        blade="broad", shield="heater", bow="recurve", hem="scalloped", club=w.axe(metal, o.orb(p.AMETHYST)),
        hats={"MINER": h.hard_hat(metal, trim) + wing,
              "SWORD": h.nasal_helm(metal, trim) + wing,
              "ARCHER": h.ranger_hat(metal, trim),
              "SPEAR": h.war_helm(metal, trim),
              "MAGE": h.beard() + h.wizard_hat(metal, p.PLUM) + h.brow(o.sun(trim, p.AMETHYST)),
              "GIANT": h.horns(trim, 1.15) + h.war_helm(metal, trim)})


LOOKS = (recruits, bronze, silver, gold)
