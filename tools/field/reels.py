"""Effect skeletons: pictures that appear, move and fade on cue."""

import math

from .output import document

HIDDEN = "#ffffff00"
SHOWN = "#ffffffff"


class Reel:
    """A skeleton whose slots are all hidden until an animation shows them."""

    def __init__(self):
        self._bones = [{"name": "root"}]
        self._slots = []
        self._skin = {}
        self._animations = {}
        self._current = None

    def animation(self, name, duration):
        """Begins the animation that the following calls of `show` add to."""
        self._current = self._animations[name] = {"duration": duration, "bones": {}, "slots": {}}

    def show(self, picture, color="#ffffff", during=None, at=(0, 0), shape=(1, 1), fade=(0.1, 0.4), grow=None,
             turn=None,
             **keys):
        """Shows a picture for the times `during`, fading in and out over the shares `fade` of that span.

        `grow` and `turn` are (from, to). `shape` scales the picture after turning, which lays a spinning ring flat.
        """
        start, end = during or (0, self._current["duration"])
        name = f"{picture}{len(self._slots)}"
        self._bones += [{"name": f"{name}_place", "parent": "root", "x": at[0], "y": at[1], "scaleX": shape[0],
                         "scaleY": shape[1]},
                        {"name": name, "parent": f"{name}_place"}]
        self._slots.append({"name": name, "bone": name, "color": HIDDEN})
        self._skin[name] = {"image": f"fx/{picture}", "color": color}
        if grow:
            keys["scale"] = [[start, grow[0], grow[0], "OutCubic"], [end, grow[1], grow[1]]]
        if turn:
            keys["rotate"] = [[start, turn[0]], [end, turn[1]]]
        fade_in = [[start, HIDDEN], [start + (end - start) * fade[0], SHOWN]] if fade[0] else [[start, SHOWN]]
        fade_out = [[end - (end - start) * fade[1], SHOWN], [end, HIDDEN]] if fade[1] else []
        self._current["bones"][name] = keys
        self._current["slots"][name] = {"color": fade_in + fade_out}

    def save(self, name):
        document(f"skeletons/fx/{name}", {"bones": self._bones, "slots": self._slots, "skins": {"default": self._skin},
                                          "animations": self._animations})


# For each swing: the picture, its place, its shape (a negative height swings upward) and the angles it sweeps.
TRAILS = {
    "sword1": ("slash", (24, 76), (1, 1), (40, -25)),
    "sword2": ("slash", (20, 80), (1.05, -0.8), (40, -25)),
    "sword3": ("thrust", (72, 68), (0.7, 0.9), (0, 0)),
    "spear1": ("thrust", (105, 64), (0.8, 0.9), (0, 0)),
    "spear2": ("thrust", (102, 78), (0.8, 0.9), (14, 14)),
    "spear3": ("thrust", (105, 82), (0.9, 1.4), (-11, -11)),
    "club1": ("slash", (45, 135), (2.1, 2), (40, -25)),
    "club2": ("slash", (50, 130), (2.2, 2.1), (55, -25)),
}


def weapon_trail(reel):
    for name, (picture, at, shape, turn) in TRAILS.items():
        reel.animation(name, 0.28)
        lunge = {"move": [[0, -30, 0, "OutCubic"], [0.28, 30, 0]]} if picture == "thrust" else {}
        reel.show(picture, "#f0faff", at=at, shape=shape, fade=(0.15, 0.6), turn=turn, **lunge)


def portal(reel, deep, bright):
    reel.animation("animation", 4.5)
    opening = {"fade": (0.04, 0.04),
               "scale": [[0, 0.05, 0.05, "OutBack"], [0.45, 1, 1], [4.1, 1, 1, "InBack"], [4.5, 0.05, 0.05]]}
    reel.show("ground_ring", bright, shape=(1.5, 1.5), **opening)
    for picture, color, size, turn in (("glow", deep, 5, 0), ("disc", deep, 1.5, 0), ("swirl", deep, 1.5, 700),
                                       ("swirl", bright, 1.1, 1300), ("glow", "#ffffff", 1.4, 0),
                                       ("ring", bright, 1.72, 0)):
        reel.show(picture, color, at=(0, 150), shape=(size * 0.58, size), turn=(0, turn), **opening)
    for index in range(12):
        start, angle = 0.3 + index * 0.28, index * 2.4
        reel.show("sparkle", bright, (start, start + 0.8), (0, 150), grow=(1, 0.4),
                  move=[[start, 130 * math.cos(angle), 190 * math.sin(angle), "InQuad"], [start + 0.8, 0, 0]])


def storm(reel):
    reel.show("ground_ring", "#9fdcff", (0.05, 0.6), grow=(0.3, 1.5))
    reel.show("glow", "#9fdcff", (0, 0.5), (0, 30), grow=(2, 3.5))
    reel.show("bolt0", during=(0, 0.22), shape=(1, 1.65))
    reel.show("bolt1", during=(0.18, 0.48), shape=(1, 1.65))
    reel.show("flash", during=(0.02, 0.3), at=(0, 15), grow=(0.5, 1.3), turn=(0, 30))


def rising(reel, picture, color, count, height):
    for index in range(count):
        start, x = 0.06 * index + 0.05, 55 * math.sin(index * 2.4)
        reel.show(picture, color, (start, start + 0.55), (x, 20), move=[[start, 0, 0], [start + 0.55, 0, height]])


def divine(reel):
    reel.show("runes", "#ffd23e", shape=(1.1, 0.33), grow=(0.4, 1.1), turn=(0, 120))
    for color, width in (("#ffd23e", 2), ("#ffffff", 0.9)):
        reel.show("beam", color, (0.1, 0.9), shape=(width, 1.65),
                  scale=[[0.1, 0.1, 1, "OutBack"], [0.3, 1, 1, "InCubic"], [0.9, 0.1, 1]])
    reel.show("glow", "#fff6c8", (0.1, 0.9), shape=(3.4, 1.6))
    rising(reel, "sparkle", "#fff6c8", 6, 240)


def freeze(reel, color, fade_out=0):
    reel.show("ground_ring", color, shape=(0.9, 0.9), fade=(0.3, fade_out))
    reel.show("ice", color, fade=(0.1, fade_out), scale=[[0, 0.6, 0.1, "OutBack"], [0.3, 1, 1]])


def blessing(reel, color, picture, size):
    reel.show("runes", color, shape=(size, size * 0.3), grow=(0.4, 1), turn=(0, 90))
    rising(reel, picture, color, 7, 130 * size)


def blast(reel, color, size, picture="ring"):
    reel.show(picture, color, grow=(0.2 * size, size))
    reel.show("glow", color, grow=(size, 2 * size))
    reel.show("flash", "#fffbe0", (0, 0.25), grow=(0.4 * size, size))


def vfx(reel):
    for name, duration, draw, *args in (
            ("PowerUps_43_All", 1, blessing, "#ffd23e", "chevron", 1.2), ("PowerUps_Divine_Punishment", 1, divine),
            ("PowerUps_Freeze_Time", 1, freeze, "#b8ecff", 0.3),
            ("PowerUps_Heal_All", 1, blessing, "#7df06a", "plus", 1.5),
            ("PowerUps_Lighting_Storm", 0.6, storm), ("PowerUps_Minor_Heal", 1, blessing, "#7df06a", "plus", 0.8),
            ("mine_flash", 0.3, blast, "#ffd23e", 0.35), ("arrow_trail", 0.3, Reel.show, "thrust"),
            ("arrow_burst", 0.3, blast, "#ffffff", 0.4), ("mage_summon", 1, blessing, "#b06cff", "sparkle", 0.8),
            ("mage_blast", 0.5, blast, "#b06cff", 1.1), ("giant_slam", 0.5, blast, "#f0dcb0", 1.5, "ground_ring"),
            ("statue_explosion", 0.6, blast, "#ff8a30", 2.2),
            ("statue_burning_loop", 1, rising, "flame", "#ff8a30", 7, 150)):
        reel.animation(name, duration)
        draw(reel, *args)


# What each animation leaves lying: (picture, x, angle, size).
REMAINS = {
    "Skull": [("skull", 0, 10, 1)], "Bone": [("bone", 0, 12, 1)], "Bone2": [("bone", 0, 20, 1), ("bone", 4, -24, 1)],
    "Bone3": [("ribs", 0, 0, 1.8)], "Bone4": [("ribs", 0, 0, 1)],
    "Swordman": [("lost_sword", 20, -14, 1), ("skull", -8, 8, 1)],
    "Spearman": [("lost_spear", 18, -20, 1), ("skull", -8, 8, 1)],
    "Mage": [("lost_staff", 18, -16, 1), ("skull", -8, -8, 1)],
    "Giant": [("lost_club", 10, -70, 1.7), ("skull", -20, 8, 1.7)],
    "animation": [("splat0", 0, 0, 1)], "animation2": [("splat1", 0, 0, 1)],
}


def remains(reel):
    for name, pieces in REMAINS.items():
        reel.animation(name, 0.4)
        for picture, x, angle, size in pieces:
            reel.show(picture, at=(x, 0), fade=(0.6, 0), grow=(size * 0.7, size), turn=(angle, angle))


def smoke(reel):
    reel.animation("animation", 2.2)
    for index in range(6):
        start, x = index * 0.13, 70 * math.sin(index * 2.4)
        reel.show("puff", ("#8f8794", "#b9b1b4")[index % 2], (start, start + 1.5), (x, 60), fade=(0.1, 0.6),
                  grow=(0.7, 2),
                  turn=(0, x / 2), move=[[start, 0, 0, "OutQuad"], [start + 1.5, x / 2, 120 + 30 * index]])


def stun_icon(reel):
    reel.animation("animation", 0.8)
    for index in range(3):
        orbit = [(step / 12, 2 * math.pi * (step / 12 + index / 3)) for step in range(13)]
        reel.show("star", at=(0, 30), shape=(0.7, 0.7), fade=(0, 0),
                  move=[[0.8 * share, 44 * math.cos(angle), 13 * math.sin(angle)] for share, angle in orbit])


def bird():
    flap = [[0, 1, 1, "InOutSine"], [0.25, 1, -0.7, "InOutSine"], [0.5, 1, 1]]
    document("skeletons/bird", {
        "bones": [{"name": "body"}, {"name": "wing", "parent": "body"}],
        "slots": [{"name": part, "bone": part} for part in ("body", "wing")],
        "skins": {"default": {part: {"image": f"field/bird_{part}", "color": "#3a3350"} for part in ("body", "wing")}},
        "animations": {"fly": {"duration": 0.5, "bones": {
            "wing": {"scale": flap},
            "body": {"move": [[0, 0, 0, "InOutSine"], [0.25, 0, 4, "InOutSine"], [0.5, 0, 0]]}}}},
    })


def build():
    for name, duration, draw, *args in (
            ("weapon_trail", None, weapon_trail), ("vfx", None, vfx), ("remains", None, remains),
            ("smoke", None, smoke),
            ("stun_icon", None, stun_icon), ("portal_player", None, portal, "#3a8cff", "#b8f0ff"),
            ("portal_enemy", None, portal, "#f03a48", "#ffc890"), ("storm", 0.6, storm), ("divine", 1, divine),
            ("freeze_enemy", 0.4, freeze, "#a8e8ff"), ("freeze_player", 0.4, freeze, "#d0c4ff")):
        reel = Reel()
        if duration:
            reel.animation("animation", duration)
        draw(reel, *args)
        reel.save(name)
    bird()
