"""The statue skeleton: a plinth (the bone "lower") and a hero (the bone "upper") in every material.

Parts are drawn facing right and saved mirrored, because the statue faces left.
"""

from dataclasses import dataclass
from typing import Callable

from . import heroes
from .canvas import Across, star
from .colors import CLOTH, INK, SHADE, SHINE, darker
from .heroes import MATERIALS, gem
from .objects import boulder
from .output import document, image

INK_WIDTH = 5.5
PLINTH_TOP = 128


@dataclass(frozen=True)
class Pose:
    """An arm from its shoulder, and the lean of what it holds."""

    elbow: tuple
    hand: tuple
    lean: float = 0


RAISED = Pose((52, -8), (66, -66), 10)
PLANTED = Pose((36, 36), (80, 6))
AIMING = Pose((54, -2), (108, -14), -8)
GUARD = Pose((-30, 44), (-12, 66))
DRAWING = Pose((-42, 14), (52, 2))
ON_HIP = Pose((-44, 46), (-4, 88))


@dataclass(frozen=True)
class Hero:
    name: str
    head: Callable
    weapon: Callable
    weapon_pose: Pose
    held: Callable
    held_pose: Pose
    build: str = "armour"


KING = Hero("king", heroes.king_head, heroes.sword, RAISED, heroes.round_shield, GUARD)
MINER = Hero("miner", heroes.miner_head, heroes.pickaxe, RAISED, heroes.gold_sack, GUARD)
RANKED = {
    "tuong_main": KING,
    "Swordman": Hero("swordman", heroes.swordman_head, heroes.sword, RAISED, heroes.kite_shield, GUARD),
    "Archer": Hero("archer", heroes.archer_head, heroes.bow, AIMING, heroes.fist, DRAWING),
    "Spearman": Hero("spearman", heroes.spearman_head, heroes.spear, PLANTED, heroes.round_shield, GUARD),
    "Mage": Hero("mage", heroes.mage_head, heroes.staff, PLANTED, heroes.tome, GUARD, "robe"),
    "Giant": Hero("giant", heroes.giant_head, heroes.club, RAISED, heroes.fist, ON_HIP, "brute"),
}

# Each piece of the hero, back to front: where its joint is, and where it comes to rest (x, y, turn, when).
PIECES = {
    "halo": ((0, 395), (30, 150, -30, 0.55)),
    "cape": ((8, 378), (70, 130, 70, 0.7)),
    "weapon": ((-34, 362), (-90, 0, 74, 0.45)),
    "legs": ((0, PLINTH_TOP), (4, PLINTH_TOP - 6, -7, 0.9)),
    "torso": ((0, 262), (95, 55, -84, 0.8)),
    "head": ((-4, 384), (-60, 34, 105, 0.6)),
    "held": ((34, 362), (20, 95, -35, 0.7)),
}
FALL_SECONDS = 0.65


def plinth(p, m):
    p.oval(0, 0, 178, 26, SHADE, ink=0)
    p.rect(-140, -42, 280, 48, m.plinth, 7)
    p.rect(-108, -110, 216, 68, Across(m.plinth), 3)
    p.flat("M-105 -107 L105 -107 L105 -94 L-105 -94 Z", SHADE)
    p.rect(-124, -PLINTH_TOP - 2, 248, 25, m.trim if m.rank else m.plinth, 7)
    p.line("M-128 -33 L128 -33 M-114 -122 L114 -122", SHINE, 4)
    p.line("M-70 -38 L-70 2 M70 -38 L70 2 M-104 -72 L104 -72 M-74 -70 L-74 -46 M72 -100 L72 -74", SHADE, 4)
    if m.rank >= 2:
        for x in (-106, 106):
            gem(p, x, -17, 12, m)


def banner(p):
    p.path("M-40 -106 L40 -106 L40 -44 L0 -16 L-40 -44 Z", CLOTH)
    p.path(star(4, 27, 10, 0, -68), "#ffffff", ink=3.5)


def cape(p):
    p.path("M20 0 L-30 -4 Q-70 60 -128 196 Q-96 186 -78 212 Q-50 192 -26 216 Q4 196 34 204 Z", CLOTH)
    p.flat("M-30 40 Q-50 130 -78 208 Q-62 198 -50 202 Z", SHADE)


def halo(p, m):
    """Rays behind a golden hero, and wings behind the ranks above."""
    if m.rank == 3:
        p.glow(0, -40, 150, "#ffe680", 0.6)
        p.path(star(14, 104, 76, 0, -40), ("#fff6c8", "#f5b02e"), ink=4)
        return
    if m.rank == 4:
        for x, y in ((-120, 90), (-160, 50), (-186, -2), (-198, -66), (-186, -150)):
            p.path(f"M-30 56 Q{x + 20} {y / 2 + 50} {x} {y} L-84 -34 L-30 20 Z", m.trim)
        p.path("M-20 50 Q-120 40 -132 -84 Q-70 -50 -20 10 Z", m.body)
        return
    p.path("M-20 20 L-104 -120 Q-190 -90 -214 -10 Q-176 -26 -168 46 Q-130 14 -108 84 Q-70 44 -20 70 Z",
           ("#9a5ad8", "#452a78"))
    p.line("M-104 -116 L-166 42 M-104 -116 L-108 78", INK, 4)
    p.rod("M-20 20 L-104 -120 L-98 -142", m.middle, 9)


def legs(p, m, build):
    if build == "robe":
        p.path("M-34 -140 Q-44 -60 -76 0 L72 0 Q42 -60 34 -140 Z", Across(m.body))
        p.path("M-68 -18 L64 -18 L72 0 L-76 0 Z M-12 -140 L14 -140 L22 -18 L-16 -18 Z", m.trim, ink=4)
        return
    width = 40 if build == "brute" else 28
    for hip, knee, foot in ((-14, -36, -58), (14, 50, 48)):
        p.rod(f"M{hip} -128 L{knee} -72 L{foot} -22", m.middle, width)
        p.path(f"M{foot - 20} 0 L{foot - 18} -44 L{foot + 20} -44 L{foot + 20} -24 Q{foot + 44} -20 {foot + 42} 0 Z",
               m.body)
        if m.rank:
            p.disc(knee, -72, 15, m.trim, ink=4)
    p.path("M-36 -140 L36 -140 L54 -92 Q0 -76 -52 -92 Z", m.body)
    p.line("M-16 -130 L-22 -90 M16 -130 L22 -90", SHADE, 4)


def torso(p, m, build):
    with p.at(scale=1.3 if build == "brute" else 1, scale_y=1):
        p.path("M-30 0 Q-34 -50 -50 -104 Q-30 -126 0 -126 Q30 -126 50 -104 Q42 -50 30 0 Z", Across(m.body[::-1]))
        p.line("M-28 -74 Q-8 -60 6 -76 Q20 -62 36 -76 M6 -76 L4 -30", darker(m.dark, 0.1), 4)
        p.rect(-38, -16, 76, 22, m.trim, 6)
    gem(p, 4, -5, 14, m)


def arm(p, m, pose, width):
    p.rod(f"M0 0 L{pose.elbow[0]} {pose.elbow[1]} L{pose.hand[0]} {pose.hand[1]}", m.middle, width)
    if m.rank >= 4:
        p.path("M-14 -16 L-16 -48 L8 -20 Z", m.blade, ink=4)
    if m.rank:
        p.path("M-27 12 Q-28 -24 0 -24 Q28 -24 27 12 Q0 2 -27 12 Z", m.trim)


def armed(p, m, hero):
    arm(p, m, hero.weapon_pose, 32 if hero.build == "brute" else 22)
    with p.at(*hero.weapon_pose.hand, hero.weapon_pose.lean):
        hero.weapon(p, m)
        heroes.fist(p, m)


def holding(p, m, hero):
    arm(p, m, hero.held_pose, 32 if hero.build == "brute" else 22)
    with p.at(*hero.held_pose.hand):
        hero.held(p, m)


def rubble(p):
    for x, y, size in ((-150, 4, 34), (150, 6, 40), (-100, 16, 26), (60, 18, 30), (-70, -126, 28), (84, -126, 24),
                       (196, 14, 18), (-10, 22, 18), (-200, 14, 16)):
        with p.at(x, y):
            boulder(p, size, CLOTH)


def part(name, draw, *args):
    return {"image": image(f"statue/{name}", draw, *args, ink=INK_WIDTH, mirrored=True)}


def skin(hero, m):
    return {
        "plinth": part(f"{m.name}/plinth", plinth, m),
        "halo": part(f"{m.name}/halo", halo, m) if m.rank >= 3 else None,
        "legs": part(f"{m.name}/{hero.build}_legs", legs, m, hero.build),
        "torso": part(f"{m.name}/{hero.build}_torso", torso, m, hero.build),
        "head": part(f"{m.name}/{hero.name}_head", hero.head, m),
        "weapon": part(f"{m.name}/{hero.name}_weapon", armed, m, hero),
        "held": part(f"{m.name}/{hero.name}_held", holding, m, hero),
        "rubble": {"image": "statue/rubble", "color": m.middle},
    }


def collapse():
    shudder = [[step * 0.06, 5 * (-1) ** step if 0 < step < 14 else 0, 0] for step in range(15)]
    bones = {"upper": {"move": shudder}, "rubble": {"scale": [[0.9, 0.6, 0.6, "OutBack"], [1.3, 1, 1]]}}
    for name, ((x, y), (rest_x, rest_y, turn, start)) in PIECES.items():
        dx, dy, landing = rest_x - x, rest_y - y, start + FALL_SECONDS
        bones[name] = {
            "move": [[start, 0, 0, "InQuad"], [landing, dx * 0.9, dy, "OutQuad"],
                     [landing + 0.12, dx * 0.95, dy * 0.93, "InQuad"], [landing + 0.26, dx, dy]],
            "rotate": [[start - 0.2, 0, "InQuad"], [landing, turn * 0.9, "OutQuad"], [landing + 0.26, turn]],
        }
    vanish = {"color": [[0.6, "#ffffffff"], [1.1, "#ffffff00"]]}
    slots = {"halo": vanish, "cape": vanish, "rubble": {"color": [[0.9, "#ffffff00"], [1.1, "#ffffffff"]]}}
    return {"duration": 2, "bones": bones, "slots": slots}


def idle():
    return {"duration": 3, "bones": {"cape": {"rotate": [[0, 0, "InOutSine"], [1.5, 5, "InOutSine"], [3, 0]]},
                                     "halo": {"scale": [[0, 1, 1, "InOutSine"], [1.5, 1.05, 1.05, "InOutSine"],
                                                        [3, 1, 1]]}}}


def build():
    part("rubble", rubble)
    cloth = {"banner": part("banner", banner) | {"tinted": True}, "cape": part("cape", cape) | {"tinted": True}}
    skins = {"default": skin(KING, MATERIALS[0]) | cloth, "Miner": skin(MINER, MATERIALS[3])}
    skins |= {f"{word}{m.rank}": skin(hero, m) for word, hero in RANKED.items() for m in MATERIALS}
    document("skeletons/statue", {
        "bones": [{"name": "root"}, *({"name": name, "parent": "root"} for name in ("lower", "upper", "rubble")),
                  *({"name": name, "parent": "upper", "x": x, "y": y} for name, ((x, y), _) in PIECES.items())],
        "slots": [{"name": "plinth", "bone": "lower"}, {"name": "banner", "bone": "lower"},
                  *({"name": name, "bone": name} for name in PIECES),
                  {"name": "rubble", "bone": "rubble", "color": "#ffffff00"}],
        "skins": skins,
        "animations": {"idle": idle(), "collapse": collapse()},
    })
