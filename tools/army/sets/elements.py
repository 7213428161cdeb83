"""The sets made of what the land gives: stone, bone, diamond, leaf, ice, fire and dragon."""

from ..art import clothes, headgear as h, ornaments as o, paints as p, weapons as w
from ..art.shapes import fan
from .look import ARMED, GRAND, PLATED, Look


def stone():
    rocks = h.crest_of(o.rock())
    return Look(
        "STONE", rank=ARMED, metal=p.STONE, trim=p.MOSS, jewel=p.FLAME, motif=o.rock(), emblem=o.spiral(p.STONE),
        blade="flint", shield="slab", bow="angular", hem="ragged", club=w.boulder(p.STONE),
        hats={"MINER": rocks + h.hard_hat(p.STONE, p.MOSS),
              "SWORD": rocks + h.cap(p.STONE, p.MOSS),
              "ARCHER": h.hood(p.LEATHER, p.STONE),
              "SPEAR": h.great_helm(p.STONE, p.MOSS),
              "MAGE": h.beard(p.MOSS) + h.mitre(p.STONE, p.MOSS) + o.spiral(p.STONE).at(4, -44),
              "GIANT": h.crest_of(o.rock(), size=1.3) + h.war_helm(p.STONE, p.MOSS)})


def bone():
    bones = h.crest_of(o.bone(), (-60, -22, 16), 0.85)
    return Look(
        "BONE", rank=ARMED, metal=p.BONE, trim=p.DARK_WOOD, jewel=p.GHOST, motif=o.bone(), emblem=o.skull(),
        blade="jaw", shield="coffin", bow="double", hem="ragged", club=o.bone().at(y=84, size=2.7, wide=0.9),
        wood=p.BONE, chest=clothes.ribcage(p.BONE),
        hats={"MINER": bones + h.hard_hat(p.BONE, p.DARK_WOOD),
              "SWORD": h.skull_mask(),
              "ARCHER": h.skull_mask() + h.hood(p.DARK_WOOD, p.BONE),
              "SPEAR": h.beast_head(p.BONE, p.NIGHT),
              "MAGE": o.antler(p.BONE).at(-14, -26, size=1.2).paired() + h.skull_mask(glare=p.GHOST[1]),
              "GIANT": h.horns(p.BONE, 1.3) + h.skull_mask()})


def diamond():
    metal, trim, shard = p.DIAMOND, p.AMETHYST, o.crystal(p.DIAMOND)
    jewel = h.brow(o.gem(trim))
    return Look(
        "DIAMOND", rank=PLATED, metal=metal, trim=trim, jewel=trim, motif=shard, emblem=o.gem(metal).at(size=1.5),
        blade="crystal", shield="hexagon", bow="angular", hem="pointed", club=shard.at(y=44, size=2.1, wide=1.25),
        wood=p.PLUM,
        hats={"MINER": h.crest_of(shard, (-50, -14), 0.8) + h.hard_hat(metal, trim),
              "SWORD": h.crest_of(shard, (-40, 0, 40)) + h.cap(metal, trim) + jewel,
              "ARCHER": h.hood(metal, trim) + jewel,
              "SPEAR": shard.at(4, -34, 10) + h.great_helm(metal, trim),
              "MAGE": h.beard() + h.mitre(metal, trim) + o.gem(trim).at(4, -46, size=1.3),
              "GIANT": h.crest_of(shard, size=1.15) + h.war_helm(metal, trim)},
        plumes={"SPEAR": h.horsetail()})


def leaf():
    antlers = o.antler().at(-14, -26).paired()
    bloom = h.brow(o.flower(), 0.6).at(x=-34, y=8)
    return Look(
        "LEAF", rank=PLATED, metal=p.LEAF, trim=p.WOOD, jewel=p.PETAL, motif=o.leaf(), emblem=o.flower(),
        blade="frond", shield="leaf", bow="double", hem="scalloped",
        club=w.cudgel(p.DARK_WOOD, p.LEAF, o.leaf().at(size=1.3)),
        hats={"MINER": o.leaf().at(-4, -40, -30) + h.hard_hat(p.WOOD, p.LEAF),
              "SWORD": h.crest_of(o.leaf()) + h.cap(p.LEAF, p.WOOD),
              "ARCHER": h.hood(p.LEAF, p.MOSS) + bloom,
              "SPEAR": antlers + h.war_helm(p.WOOD, p.LEAF),
              "MAGE": h.beard(p.LEAF) + h.toadstool(p.BRONZE),
              "GIANT": antlers.at(size=1.15) + h.crest_of(o.leaf(), (-30, 0, 30), 0.7) + h.cap(p.DARK_WOOD, p.LEAF)},
        plumes={"SPEAR": h.tails()})


def ice():
    icicle = o.spike(p.ICE).at(size=1.3)
    return Look(
        "ICE", rank=PLATED, metal=p.ICE, trim=p.FUR, jewel=p.ICE, motif=icicle, emblem=o.snowflake(), blade="icicle",
        shield="shard", bow="angular", hem="toothed", club=w.mace(p.ICE, icicle.at(size=1.15), o.snowflake()),
        wood=p.STEEL, eye="#c8f6ff",
        hats={"MINER": h.hard_hat(p.ICE, p.ICE) + h.fur_trim().at(y=5),
              "SWORD": h.crest_of(icicle) + h.cap(p.ICE, p.ICE) + h.fur_trim(),
              "ARCHER": h.hood(p.ICE, p.FUR) + h.fur_trim(),
              "SPEAR": h.crest_of(icicle, (-8, 20, 46)) + h.war_helm(p.ICE, p.FUR),
              "MAGE": h.beard(p.ICE) + h.crest_of(icicle, (-44, -22, 0, 22, 44), 1.5) + h.fur_trim(),
              "GIANT": h.beard().at(size=0.85, y=6) + h.horns(p.ICE, 1.3) + h.cap(p.ICE, p.ICE) + h.fur_trim()})


def fire():
    metal, trim = p.BLACK_IRON, p.FLAME
    blaze = h.crest_of(o.flame(), (-58, -24, 10), 1.1)
    return Look(
        "FIRE", rank=PLATED, metal=metal, trim=trim, jewel=trim, motif=o.flame(), emblem=o.flame().at(y=17, size=0.75),
        blade="wavy", shield="tongued", bow="recurve", hem="ragged",
        club=w.mace(metal, o.flame().at(size=1.2), o.orb(trim)), edge=trim, wood=metal, eye="#ffd75e",
        hats={"MINER": blaze.at(size=0.85) + h.hard_hat(metal, trim),
              "SWORD": blaze + h.nasal_helm(metal, trim),
              "ARCHER": o.flame().at(0, -34, -14, 0.8) + h.hood(metal, trim),
              "SPEAR": blaze + h.great_helm(metal, trim, trim[0]),
              "MAGE": h.beard(trim) + h.crest_of(o.flame(), (-36, 0, 30), 1.5) + h.band(metal) + h.brow(o.gem(trim)),
              "GIANT": blaze + h.horns(metal, 1.15) + h.war_helm(metal, trim)},
        plumes={"SPEAR": h.tails()})


def dragon():
    scales, fin = p.MOSS, o.bat_wing(p.GOLD, p.MOSS)
    swept = fan(o.horn(p.BONE).at(wide=-1), (-48, -14), 30)
    maw = swept + h.beast_head(p.LEAF, p.FLAME)
    return Look(
        "DRAGON", rank=GRAND, metal=p.LEAF, trim=p.GOLD, jewel=p.FLAME, motif=o.horn(p.BONE), emblem=o.eye(p.FLAME),
        blade="barbed", shield="horned", bow="recurve", hem="webbed", club=w.axe(p.BONE, o.eye(p.FLAME), double=False),
        edge=p.BONE, wood=scales, eye="#ffe680", back=o.bat_wing(scales, p.GOLD).at(-14, -50, -8, 1.45),
        hats={"MINER": swept + h.hard_hat(p.LEAF, p.GOLD),
              "SWORD": maw,
              "ARCHER": h.hood(p.LEAF, p.GOLD) + fin.at(-14, -6, size=0.7),
              "SPEAR": swept + h.war_helm(p.LEAF, p.GOLD) + fin.at(-14, 4, size=0.65),
              "MAGE": h.beard() + h.horns(p.BONE) + h.mitre(p.LEAF, p.GOLD) + o.eye(p.FLAME).at(4, -44),
              "GIANT": h.crest_of(o.spike(p.GOLD), (-100, -76)) + maw},
        plumes={"ARCHER": h.neckerchief(), "SPEAR": h.horsetail()})


LOOKS = (stone, bone, diamond, leaf, ice, fire, dragon)
