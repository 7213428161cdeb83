"""The armies of four far realms."""

from ..art import clothes, headgear as h, ornaments as o, paints as p, weapons as w
from ..art.shapes import fan
from .look import GRAND, PLATED, Look


def lost_tribe():
    quill = o.feather(p.LEAF, p.GOLD[0])
    bonnet = h.crest_of(quill, (-90, -62, -34, -6, 22))
    mask = h.carved_mask(p.WOOD, p.TEAL)
    return Look(
        "LOSTTRIBE", rank=PLATED, metal=p.WOOD, trim=p.TEAL, jewel=p.GOLD, motif=quill, emblem=o.sun(p.GOLD, p.TEAL),
        blade="toothed", shield="oval", bow="long", hem="fringed",
        club=w.cudgel(p.WOOD, p.TEAL, o.spike(p.BONE).at(size=1.3)), edge=p.IRON,
        chest=fan(o.spike(p.BONE).at(size=0.7), (140, 165, 190, 215), 16).at(2, -74),
        hats={"MINER": h.crest_of(quill, (-60, -30), 0.8) + h.hard_hat(p.STRAW, p.TEAL),
              "SWORD": mask,
              "ARCHER": h.band(p.TEAL) + h.brow(o.sun(p.GOLD, p.TEAL)),
              "SPEAR": bonnet + h.beast_head(p.GOLD, p.TEAL),
              "MAGE": bonnet.at(size=1.2) + h.carved_mask(p.GOLD, p.TEAL),
              "GIANT": h.horns(p.BONE) + mask},
        plumes={"SWORD": h.quills(3), "ARCHER": h.quills(4), "SPEAR": h.tails(), "GIANT": h.quills(3)})


def chaos_legion():
    metal, trim, thorn = p.BLACK_IRON, p.AMETHYST, o.spike(p.STEEL)
    visor = h.great_helm(metal, trim, trim[0])
    return Look(
        "CHAOSLEGION", rank=GRAND, metal=metal, trim=trim, jewel=trim, motif=thorn.at(size=1.3), emblem=o.eye(trim),
        blade="cleaver", shield="horned", bow="angular", hem="ragged", club=w.axe(p.IRON, o.eye(trim)), edge=p.IRON,
        wood=p.PLUM, eye=trim[0], back=fan(o.horn(p.PLUM).at(wide=-1, size=1.4), (-84, -54, -24), 16).at(-10, -56),
        hats={"MINER": h.crest_of(thorn, (-60, -30, 0)) + h.hard_hat(metal, trim, trim),
              "SWORD": h.horns(p.IRON) + h.war_helm(metal, trim),
              "ARCHER": h.crest_of(thorn, (-20, 8, 34)) + h.hood(p.PLUM, trim),
              "SPEAR": h.horns(trim, 1.1) + visor,
              "MAGE": h.horns(p.IRON, 1.2) + h.mitre(metal, trim) + o.eye(trim).at(4, -44),
              "GIANT": h.crest_of(thorn, (-24, 0, 24)) + h.horns(p.BONE, 1.45) + visor},
        plumes={"SPEAR": h.horsetail()})


def rising_tomb():
    cobra, cloth = o.cobra(p.GOLD).at(26, -16), h.headcloth(p.GOLD, p.TEAL)
    ears = fan(o.spike(p.NIGHT).at(size=1.4), (-26, -2), 30)
    return Look(
        "RISINGTOMB", rank=GRAND, metal=p.GOLD, trim=p.TEAL, jewel=p.GHOST, motif=o.cobra(p.GOLD),
        emblem=o.ankh(p.GOLD), blade="sickle", shield="arch", bow="angular", hem="ragged",
        club=w.hammer(p.STRAW, p.TEAL, o.ankh(p.GOLD)), wood=p.DARK_WOOD, eye=p.GHOST[1],
        back=o.wing(p.TEAL).at(-14, -44, -20, 1.3),
        hats={"MINER": h.wrappings() + h.hard_hat(p.STRAW, p.TEAL, p.GHOST),
              "SWORD": h.wrappings() + cloth,
              "ARCHER": h.wrappings() + h.band(p.GOLD) + cobra,
              "SPEAR": ears + h.beast_head(p.NIGHT, p.GOLD) + o.orb(p.GOLD).at(-22, 4, size=0.7),
              "MAGE": h.wrappings() + h.mitre(p.BONE, p.GOLD) + cobra,
              "GIANT": h.wrappings() + cloth + cobra},
        plumes={"SPEAR": h.tails()})


def jade_kingdom():
    metal, trim = p.JADE, p.GOLD
    helm = o.spike(trim).at(0, -40) + h.flared_helm(metal, trim)
    return Look(
        "JADEKINGDOM", rank=GRAND, metal=metal, trim=trim, jewel=metal, motif=o.flame(p.JADE), emblem=o.coin(trim),
        blade="sabre", shield="octagon", bow="recurve", hem="scalloped",
        club=w.mace(metal, o.orb(trim).at(y=-8), o.coin(trim)), wood=p.DARK_WOOD,
        back=clothes.banner(metal, trim, o.coin(trim)),
        hats={"MINER": h.cone_hat(p.STRAW, metal),
              "SWORD": o.orb(p.NIGHT).at(-12, -42, size=1.3) + h.cap(metal, trim),
              "ARCHER": h.cone_hat(metal, trim),
              "SPEAR": helm,
              "MAGE": h.beard() + h.cone_hat(metal, trim).at(y=-44, size=0.7)
              + h.cone_hat(metal, trim).at(y=-22, size=0.85) + h.cone_hat(metal, trim),
              "GIANT": o.antler(trim).at(-14, -28).paired() + h.beast_head(metal, trim)},
        plumes={"SPEAR": h.horsetail(), "ARCHER": h.neckerchief()})


LOOKS = (lost_tribe, chaos_legion, rising_tomb, jade_kingdom)
