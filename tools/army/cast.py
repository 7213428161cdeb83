"""The figures that belong to no skin set: bare bodies, the warlord, the statue's guard and the camp's people."""

from . import outfits
from .art import body, clothes, headgear as h, ornaments as o, paints as p, weapons as w
from .art.shapes import NOTHING, line, rod
from .rig import CANT
from .sets.look import GRAND, Look
from .wardrobe import dyed

STATUS_TINTS = {"skin_basevfxG": "#8cff78", "skin_basevfxB": "#8cd2ff", "skin_basevfxR": "#ff9670"}


def warlord():
    helm = (h.horns(p.BONE, 1.35) + h.great_helm(p.BLACK_IRON, p.GOLD, p.FLAME[0])
            + h.crown(p.GOLD, p.FLAME).at(y=-10, size=0.85))
    look = Look(
        "WARLORD", rank=GRAND, metal=p.BLACK_IRON, trim=p.GOLD, jewel=p.FLAME, motif=o.horn(p.BONE),
        emblem=o.skull(p.GOLD), blade="broad", shield="heater", bow="long", hem="ragged", club=NOTHING, edge=p.STEEL,
        wood=p.DARK_WOOD,
        hats={"SWORD": helm},
        plumes={"SWORD": h.horsetail()})
    return {**outfits.swordsman(look), "weapon": outfits.sword(look).at(size=1.2),
            "cape": dyed(clothes.cape("ragged", 140)),
            "pauldron": outfits.pauldron(look).at(size=1.3)}


def statue_guard():
    return {"cape": dyed(clothes.cape("pointed", 110)), "pauldron": clothes.pauldron(p.STONE, p.GOLD),
            "chest": clothes.breastplate(p.STONE, p.GOLD, o.orb(p.GOLD)) + clothes.belt(p.DARK_WOOD, o.orb(p.GOLD))}


def shared_skins():
    # The bare body is the default skin, so that the zombie, which goes to the front of a mix, can replace it.
    return {
        "default": body.soldier(),
        "skin_base": {"skirt": dyed(clothes.skirt("ragged"))},
        "sd1": {"shadow": body.shadow()},
        "skin_baseGiant": body.giant(),
        "Miner/cuochim": {"weapon": w.pickaxe(w.pick_head(p.STEEL), p.WOOD, o.orb(p.IRON)).at(turn=CANT)},
        "Archer/Archer_Statue_0": statue_guard(),
        "Skins/NONE/BOSS_SWORDMAN": warlord(),
        "Skins/RISINGTOMB/skin_baseUnitZombie2": body.zombie(),
    }


def civilian(cloth, hat, **extras):
    return {**body.soldier(), "shadow": body.shadow(), "head": body.friendly_head(), "helmet": hat,
            "torso": clothes.tunic(cloth), "skirt": clothes.skirt("plain", paint=cloth),
            "chest": clothes.belt(p.DARK_WOOD, o.orb(p.GOLD)), **extras}


def camp_workers():
    return {
        "cook": civilian(p.BRONZE, h.chef_hat(), chest=clothes.apron(p.FUR), weapon=w.frying_pan(), toss=w.pancake()),
        "engineer": civilian(p.TEAL, h.goggles(p.DARK_WOOD, p.ICE), chest=clothes.apron(p.LEATHER),
                             weapon=w.haft(p.WOOD, w.hammer(p.IRON, p.STEEL, NOTHING)).at(size=0.55, turn=CANT)),
    }


def camp_visitors():
    fork = w.staff(p.WOOD, rod("M-14,-24 Q-16,14 0,14 Q16,14 14,-24 M0,14 L0,-28", p.STEEL, 3), NOTHING)
    lantern = line("M0,0 L-4,14", width=3) + o.orb(p.FLAME).at(-6, 26, size=1.2)
    return {
        "farmer": civilian(p.MOSS, h.cone_hat(p.STRAW, p.STRAW), weapon=fork),
        "bard": civilian(p.AMETHYST, o.feather(p.FUR).at(-14, -22, -42) + h.ranger_hat(p.PLUM, p.GOLD),
                         weapon=w.lute()),
        "pedlar": civilian(p.GOLD, h.cap(p.WINE, p.FUR), back=clothes.sack(), weapon=lantern),
        "pilgrim": civilian(p.STONE, h.beard() + h.hood(p.LEATHER, p.STRAW),
                            weapon=w.staff(p.WOOD, NOTHING, o.spiral(p.WOOD).at(y=8))),
    }
