"""Dresses each kind of unit in a look. An outfit maps slots to pictures."""

from .art import body, clothes, headgear, ornaments, paints, weapons
from .art.shapes import NOTHING, disc, fan
from .rig import CANT
from .sets.look import ARMED, GRAND, PLAIN, PLATED
from .wardrobe import Piece, dyed

GIANT_HEAD = 0.84
SETS_WITH_COMMON_PICKAXE = ("NONE", "BRONZE", "SILVER", "GOLD")


def belt(look, half=19):
    return clothes.belt(paints.DARK_WOOD, look.emblem, half)


def armour(look):
    if look.rank == PLAIN:
        return clothes.baldric(paints.LEATHER) + belt(look)
    return (look.chest or clothes.breastplate(look.metal, look.trim, look.emblem)) + belt(look)


def pauldron(look):
    return clothes.pauldron(look.metal, look.trim, look.motif if look.rank == GRAND else NOTHING)


def plates(look):
    """What the better sets add to the limbs."""
    if look.rank < PLATED:
        return {"pauldron": pauldron(look)} if look.rank == ARMED else {}
    bare, greave, bracer = body.soldier(), clothes.greave(look.metal, look.trim), clothes.bracer(look.metal)
    return {"pauldron": pauldron(look), **{slot: bare[slot] + greave for slot in ("near_shin", "far_shin")},
            **{slot: bare[slot] + bracer for slot in ("near_forearm", "far_forearm")}}


def basics(look, kind):
    return {"head": body.head(look.eye), "helmet": look.hats[kind], "plume": dyed(look.plumes[kind]),
            "torso": dyed(clothes.tunic()), "skirt": dyed(clothes.skirt(look.hem))}


def edge(look):
    return weapons.blade(look.blade, look.edge)


def hilt(look):
    flourish = fan(look.motif.at(size=0.6), (-72, 72), 6) if look.rank >= PLATED else NOTHING
    return flourish + weapons.crossguard(look.trim)


def sword(look):
    return weapons.sword(edge(look), hilt(look), look.wood, ornaments.orb(look.trim))


def pickaxe(look):
    return {"weapon": weapons.pickaxe(weapons.twin_pick(edge(look)), look.wood, look.emblem).at(turn=CANT)}


def miner(look):
    return {**basics(look, "MINER"), "chest": clothes.baldric(look.wood) + belt(look), "load": clothes.nuggets(),
            "back": clothes.sack(badge=look.emblem if look.rank else NOTHING),
            "pauldron": pauldron(look) if look.rank >= PLATED else NOTHING}


def swordsman(look):
    return {**basics(look, "SWORD"), **plates(look), "chest": armour(look), "weapon": sword(look), "back": look.back,
            "cape": dyed(clothes.cape(look.hem, 84 + 10 * look.rank))}


def archer(look):
    # A recruit leaves the chest, the shoulder and the cape to the statue's guard, whose skin lies under his.
    return {**basics(look, "ARCHER"), **plates(look), "back": clothes.quiver(look.wood, look.trim, paints.FUR),
            "chest": clothes.baldric(look.trim) + belt(look) if look.rank else NOTHING,
            "cape": dyed(clothes.cape(look.hem, 92)) if look.rank else NOTHING,
            "offhand": weapons.bow(look.bow, look.edge if look.rank >= PLATED else look.wood, look.trim, look.motif),
            "string_top": weapons.bowstring(), "string_bottom": weapons.bowstring(), "arrow": weapons.arrow()}


def spearman(look):
    return {**basics(look, "SPEAR"), **plates(look), "chest": armour(look), "back": look.back,
            "cape": dyed(clothes.cape(look.hem, 104 + 8 * look.rank)),
            "weapon": weapons.spear(edge(look), look.wood, hilt(look) if look.rank else ornaments.orb(look.trim)),
            "shield_face": dyed(weapons.shield_face(look.shield)),
            "offhand": weapons.shield_rim(look.shield, look.metal if look.rank else look.trim, look.emblem)}


def mage(look):
    setting = fan(look.motif.at(size=0.85), (-42, 42)).at(y=18) + disc(0, 17, 7, look.trim, 3)
    stone = ornaments.orb(look.jewel).at(size=1.25)
    return {**basics(look, "MAGE"), "skirt": dyed(clothes.skirt(look.hem, 74, 42)), "back": look.back,
            "chest": clothes.mantle(look.metal, look.trim, look.emblem) if look.rank else belt(look),
            "weapon": weapons.staff(look.wood, setting, stone), "glow": weapons.glow(look.jewel[1])}


def giant(look):
    return {"head": Piece(body.giant_head(look.eye), size=GIANT_HEAD, x=5),
            "helmet": Piece(look.hats["GIANT"], size=GIANT_HEAD, x=5),
            "plume": Piece(look.plumes["GIANT"], tinted=True, size=GIANT_HEAD, x=5),
            "skirt": dyed(clothes.skirt(look.hem, 30, 26).at(wide=1.45)), "back": look.back.at(x=-16),
            "cape": dyed(clothes.cape(look.hem, 112).at(x=-16)) if look.rank >= PLATED else NOTHING,
            "chest": clothes.harness(look.wood, look.emblem) + belt(look, 27),
            "pauldron": clothes.pauldron(look.metal, look.trim, look.motif).at(size=1.3) if look.rank else NOTHING,
            "weapon": weapons.haft(look.wood, look.club).at(turn=CANT)}


def minion(look):
    bones = body.both_sides(body.limbs(paints.BONE[0], 0.7, 4), body.limbs(paints.BONE[1], 0.7, 4))
    return {**bones, "head": body.head(),
            "plume": Piece(headgear.hood(paints.CLOTH, paints.CLOTH), tinted=True, size=1.25, x=-8),
            "helmet": Piece(headgear.skull_mask(glare=look.jewel[1]), size=1.05, x=4),
            "chest": clothes.ribcage(paints.BONE), "skirt": dyed(clothes.skirt("ragged")),
            "weapon": Piece(sword(look), size=0.8)}


def boss_archer(look):
    outfit = archer(look)
    return {**outfit, "helmet": outfit["helmet"] + headgear.crown(paints.GOLD, look.jewel).at(y=-14, size=0.9),
            "cape": dyed(clothes.cape(look.hem, 134)),
            "chest": clothes.breastplate(paints.GOLD, look.trim, look.emblem) + belt(look),
            "pauldron": clothes.pauldron(paints.GOLD, look.trim, ornaments.spike(paints.GOLD))}


KINDS = {"MINER": miner, "SWORD": swordsman, "ARCHER": archer, "SPEAR": spearman, "MAGE": mage, "GIANT": giant,
         "MINION": minion, "BOSS_ARCHER": boss_archer}


def skins_of(look):
    skins = {f"Skins/{look.name}/{kind}": dress(look) for kind, dress in KINDS.items()}
    if look.name not in SETS_WITH_COMMON_PICKAXE:
        skins[f"Skins/{look.name}/CUOC"] = pickaxe(look)
    return skins
