"""The story's pictures: the pages of the opening, the Endless Road, the ending, and the small signs of its lessons.

The pages are 1000 by 750, drawn from the top left; the people on them are the game's stick soldiers, blue for us and
red for the Hollow King's carved army.
"""
import math
import random
from contextlib import contextmanager

from ..field import landscape, props
from ..field.canvas import Across, polygon, star
from ..field.colors import GOLD, INK, STEEL, WHITE, WOOD, darker, lighter
from ..field.output import image

PAGE = (0, 0, 1000, 750)
BLUE = ("#6cc4ff", "#2a73d6")
RED = ("#ff8a66", "#d6362f")
STONE = ("#f3eefa", "#b9b1cb", "#7d7496")
DARK_STONE = ("#6a6282", "#3a3450")
EMBER = "#ffb347"
LIMB = 9


@contextmanager
def bare(p):
    """For the field's scenery, which is drawn without outlines."""
    ink, p.ink = p.ink, 0
    yield
    p.ink = ink


# --- People

def soldier(p, x, y, size=1.0, team=BLUE, kit="sword", facing=1, stride=1.0, arms="ready", lean=0):
    """A stick soldier standing on (x, y): black limbs, a cloth of its side, and the gear of its kind."""
    with p.at(x, y, lean, size * facing, size):
        step = 22 * stride
        p.ink = 0
        p.rod(f"M0 -62 L{-step} 0 M0 -62 L{step} 0", INK, LIMB)
        p.rod(f"M{-step} 0 L{-step - 8} 0 M{step} 0 L{step + 8} 0", INK, LIMB)
        # Cape and skirt of the side's colour.
        p.path("M-6 -112 Q-40 -90 -44 -40 L-10 -56 Z", team, ink=4)
        p.path("M-16 -70 L16 -70 L22 -44 L-22 -44 Z", team, ink=4)
        p.rod("M0 -112 L0 -64", INK, LIMB + 2)
        hand_a, hand_b = {"ready": ((28, -96), (-20, -78)), "raised": ((26, -150), (-26, -148)),
                          "carry": ((24, -78), (-20, -80)), "aim": ((40, -108), (14, -104))}[arms]
        p.rod(f"M0 -108 L{hand_a[0]} {hand_a[1]} M0 -108 L{hand_b[0]} {hand_b[1]}", INK, LIMB - 1)
        p.disc(0, -130, 17, INK, ink=0)
        p.path("M4 -134 L16 -134 L16 -128 L4 -128 Z", WHITE, ink=0)
        head_gear(p, kit, team)
        weapon(p, kit, hand_a, hand_b)


def head_gear(p, kit, team):
    if kit == "miner":
        p.path("M-19 -134 Q-18 -158 2 -158 Q22 -158 21 -134 Z", GOLD, ink=3.5)
        p.rect(-23, -137, 48, 6, GOLD, 3, ink=3)
    elif kit == "spear":
        p.path("M-18 -132 Q-18 -156 2 -156 Q20 -156 19 -132 Z", GOLD, ink=3.5)
        p.path("M-4 -156 Q-30 -176 -40 -150 Q-22 -158 -10 -146 Z", team, ink=3)
    elif kit == "king":
        p.path("M-17 -144 L-17 -164 L-8 -154 L0 -168 L8 -154 L17 -164 L17 -144 Z", GOLD, ink=3.5)
    else:
        p.rect(-19, -142, 38, 8, team, 3, ink=3)
        p.path("M-17 -139 Q-34 -146 -38 -132 Q-28 -138 -18 -134 Z", team, ink=2.5)


def weapon(p, kit, hand, other):
    x, y = hand
    if kit in ("sword", "king"):
        with p.at(x, y, -35):
            p.path("M-4 -2 L-4 -62 L0 -72 L4 -62 L4 -2 Z", STEEL, ink=3.5)
            p.rect(-12, -4, 24, 7, GOLD, 3, ink=3)
        if kit == "sword":
            p.disc(other[0], other[1], 15, BLUE if False else GOLD, ink=3.5)
            p.disc(other[0], other[1], 6, STEEL, ink=2.5)
    elif kit == "miner":
        with p.at(x, y, -20):
            p.rod("M0 10 L0 -58", WOOD[1], 6)
            p.path("M-34 -50 Q0 -74 34 -50 Q0 -62 -34 -50 Z", STEEL, ink=3.5)
        p.path(f"M{other[0] - 16} {other[1] - 4} Q{other[0] - 22} {other[1] + 26} {other[0]} {other[1] + 28} "
               f"Q{other[0] + 22} {other[1] + 26} {other[0] + 14} {other[1] - 4} Z", ("#d8b07a", "#a8794a"), ink=3.5)
    elif kit == "spear":
        p.rod(f"M{x - 8} {y + 50} L{x + 10} {y - 90}", WOOD[0], 5)
        with p.at(x + 10, y - 90, 7):
            p.path("M-6 0 L0 -26 L6 0 Z", STEEL, ink=3)
    elif kit == "bow":
        p.line(f"M{x - 4} {y - 40} Q{x + 26} {y} {x - 4} {y + 40}", WOOD[1], 5)
        p.line(f"M{x - 4} {y - 40} L{x - 4} {y + 40}", "#ffffffb0", 1.5)
    elif kit == "torch":
        p.rod(f"M{x} {y} L{x + 6} {y - 44}", WOOD[1], 5)
        p.glow(x + 6, y - 54, 46, EMBER, 0.9)
        p.path(f"M{x - 4} {y - 48} Q{x + 6} {y - 78} {x + 14} {y - 48} Z", ("#fff2a8", "#ff8a2a"), ink=0)


def carved(p, x, y, size, kit="sword", facing=-1, stride=0.6):
    """One of the Hollow King's carved soldiers: grey stone under a red rag."""
    soldier(p, x, y, size, RED, kit, facing, stride)


def shadow(p, x, y, half):
    p.oval(x, y, half, half * 0.16, "#1b162640", ink=0)


# --- Statues

def plinth(p, colors=STONE, emblem=BLUE):
    p.path("M-96 0 L-96 -30 L-76 -40 L76 -40 L96 -30 L96 0 Z", colors, ink=5)
    p.rect(-66, -104, 132, 66, colors, 8, ink=5)
    p.path("M0 -98 L24 -88 L20 -60 L0 -46 L-20 -60 L-24 -88 Z", emblem, ink=4)
    p.disc(0, -74, 7, GOLD, ink=3)


def stone_king(p, colors=STONE, sword_up=True):
    """The statue's hero on top of its plinth, at (0, -104)."""
    with p.at(0, -104):
        p.rod("M-6 -80 L-26 0 M6 -80 L24 0", colors[2], 20)
        p.rod("M-6 -80 L-26 0 M6 -80 L24 0", colors[1], 12)
        p.path("M-26 -150 L26 -150 L20 -74 L-20 -74 Z", colors, ink=5)
        p.path("M-24 -148 Q-70 -110 -62 -40 L-26 -80 Z", colors, ink=5)
        p.disc(0, -178, 26, colors, ink=5)
        p.path("M-24 -196 L-24 -222 L-12 -208 L0 -228 L12 -208 L24 -222 L24 -196 Z", GOLD, ink=4)
        if sword_up:
            p.rod("M20 -140 L52 -176", colors[2], 18)
            p.rod("M20 -140 L52 -176", colors[1], 10)
            with p.at(52, -180, 12):
                p.path("M-7 0 L-7 -110 L0 -126 L7 -110 L7 0 Z", STEEL, ink=4)
                p.rect(-20, -4, 40, 10, GOLD, 3, ink=3.5)
        p.disc(-36, -112, 30, colors, ink=5)
        p.disc(-36, -112, 11, GOLD, ink=3)


def our_statue(p, x, y, size=1.0):
    with p.at(x, y, scale=size):
        shadow(p, 0, 0, 120)
        plinth(p)
        stone_king(p)


# --- Pieces of scenery

def sky(p, colors, top=0, bottom=750):
    p.rect(-10, top - 10, 1020, bottom - top + 20, colors, ink=0)


def hills(p, rng, y, swell, colors, left=-40, right=1040):
    d = f"M{left} 800 L{left} {y}"
    for x in range(left, right, 160):
        d += f" Q{x + 80} {y - rng.uniform(0.4, 1) * swell:.0f} {x + 160} {y + rng.uniform(-10, 10):.0f}"
    p.flat(d + f" L{right} 800 Z", colors)


def firs(p, rng, y, color, count=26, spread=(0.5, 1.0)):
    for x in sorted(rng.uniform(-20, 1020) for _ in range(count)):
        with p.at(x, y + rng.uniform(-6, 6), scale=rng.uniform(*spread)):
            with bare(p):
                landscape.fir_crest(p, color)


def tufts(p, rng, top, bottom, color, count=40):
    for _ in range(count):
        with p.at(rng.uniform(0, 1000), rng.uniform(top, bottom), scale=0.8):
            with bare(p):
                props.tuft(p, rng, color)


def clouds(p, rng, places, colors):
    for x, y, size in places:
        with p.at(x, y, scale=size), bare(p):
            landscape.cloud(p, rng, colors)


def mountains(p, rng, places, colors, cap, y=440):
    for x, size in places:
        with p.at(x, y, scale=size), bare(p):
            landscape.mountain(p, rng, colors, cap)


def frame(p):
    p.rect(3, 3, 994, 744, "none", 24, ink=8)


def banner(p, x, y, colors, height=170, flip=1):
    p.rod(f"M{x} {y} L{x} {y - height}", WOOD[1], 7)
    p.path(f"M{x} {y - height + 6} Q{x + 50 * flip} {y - height - 8} {x + 96 * flip} {y - height + 18} "
           f"L{x + 72 * flip} {y - height + 44} L{x + 96 * flip} {y - height + 72} Q{x + 50 * flip} {y - height + 58} "
           f"{x} {y - height + 70} Z", colors, ink=4)
    p.disc(x, y - height - 4, 7, GOLD, ink=3)


# --- The pages

def page_1(p):
    """Night at the gates: our statue and its guard against the Hollow King's army, and the king himself beyond."""
    rng = random.Random(4)
    sky(p, ("#141432", "#2a2f6a", "#5a4a8c", "#b0668a"))
    with p.at(800, 130, scale=0.55):
        with bare(p):
            landscape.moon(p, "#f6f1ff", "#cfd8ff")
    for _ in range(70):
        p.disc(rng.uniform(0, 1000), rng.uniform(0, 380), rng.uniform(1, 2.6), WHITE + rng.choice(("50", "90", "d0")), ink=0)
    # The Hollow King, a mountain of stone with an empty face and a crown.
    with p.at(690, 470, scale=1.15):
        p.flat("M-230 40 Q-220 -150 -120 -200 Q-70 -330 0 -330 Q70 -330 120 -200 Q220 -150 230 40 Z",
               ("#3b3460", "#2a2448"))
        p.flat("M-64 -250 L-40 -250 L-30 -226 L-62 -226 Z M40 -250 L64 -250 L62 -226 L30 -226 Z", "#ff5a48")
        p.glow(-48, -238, 40, "#ff5a48", 0.7)
        p.glow(48, -238, 40, "#ff5a48", 0.7)
        p.flat("M-74 -282 L-74 -332 L-42 -302 L-14 -358 L14 -358 L42 -302 L74 -332 L74 -282 Z",
               ("#8c6a3a", "#5a4426"))
        p.flat("M-30 -180 L-10 -150 L-26 -120 L-6 -90", "none")
        p.line("M-20 -190 L-4 -160 L-18 -128 L2 -96", "#1b162680", 5)
    hills(p, rng, 470, 60, ("#3d3a70", "#2a2850"))
    firs(p, rng, 478, "#23214a", 30, (0.5, 0.8))
    hills(p, rng, 540, 40, ("#4f6a5a", "#2e4438"))
    # Torches of the carved army along the far ridge.
    for i in range(14):
        x = 520 + i * 34 + rng.uniform(-8, 8)
        yy = 548 + rng.uniform(-8, 8)
        carved(p, x, yy, 0.42, "torch" if i % 3 == 0 else "sword", stride=0.4)
    p.flat("M-10 600 Q300 570 600 590 Q850 600 1010 580 L1010 760 L-10 760 Z", ("#5d7a4a", "#34502e"))
    tufts(p, rng, 610, 740, "#2a4426", 36)
    our_statue(p, 190, 640, 1.05)
    for x, kit, arms in ((340, "spear", "ready"), (410, "sword", "ready"), (470, "bow", "aim"), (300, "torch", "carry")):
        soldier(p, x, 700, 0.95, BLUE, kit, 1, 0.7, arms)
    for x in (700, 770, 850, 920):
        carved(p, x, 705 + rng.uniform(-6, 6), 0.9, "sword" if x % 20 else "spear")
    frame(p)


def broken_statue(p):
    """A plinth whose hero has fallen and broken beside it."""
    shadow(p, 0, 0, 150)
    plinth(p, ("#d9d2e2", "#9a92ae", "#6a6282"))
    p.path("M-40 -104 L-30 -130 L-10 -122 L4 -140 L22 -118 L40 -104 Z", ("#d9d2e2", "#9a92ae"), ink=5)
    with p.at(118, -16, 84, 0.72):
        stone_king(p, ("#d9d2e2", "#9a92ae", "#6a6282"), sword_up=False)
    for x, y, r in ((-120, -6, 14), (96, -8, 10), (230, -10, 16), (60, -4, 8)):
        p.path(polygon([(x - r, y), (x - r * 0.4, y - r * 1.2), (x + r, y - r * 0.6), (x + r * 0.8, y)]),
               ("#d9d2e2", "#9a92ae"), ink=4)


def page_2(p):
    """Morning after the fall: the broken statue behind, a few of us walking into the meadows with the stone's chip."""
    rng = random.Random(9)
    sky(p, ("#5a5aa8", "#c07aa8", "#ffb38a", "#ffe6a8"))
    with p.at(720, 430, scale=0.9):
        with bare(p):
            landscape.sun(p, "#fff6d0", "#ffd89a")
    clouds(p, rng, ((160, 120, 0.55), (560, 80, 0.45), (880, 190, 0.5)), ("#fff4e8c0", "#ffd8c060"))
    mountains(p, rng, ((120, 0.5), (520, 0.42), (900, 0.55)), ("#8a6a9c", "#c08aa8"), "#f4e6f0")
    hills(p, rng, 455, 70, ("#7a9a5a", "#4e7040"))
    # The bandits' idol on the hill ahead, with its red flag.
    with p.at(850, 458, scale=0.5):
        plinth(p, ("#c0a890", "#8a7060", "#5a4840"), RED)
        stone_king(p, ("#c0a890", "#8a7060", "#5a4840"))
    banner(p, 920, 458, RED, 110)
    firs(p, rng, 470, "#3c5a34", 22, (0.45, 0.7))
    p.flat("M-10 520 Q320 490 640 510 Q860 520 1010 500 L1010 760 L-10 760 Z", ("#9cc45a", "#5f8a3a"))
    # The road that leads away from the ruins.
    p.flat("M120 760 Q300 640 520 590 Q700 550 860 520 L880 526 Q720 566 560 610 Q360 670 300 760 Z",
           ("#e8d29a", "#c8a86a"))
    tufts(p, rng, 540, 740, "#4a7030", 40)
    for _ in range(10):
        with p.at(rng.uniform(0, 1000), rng.uniform(560, 740)):
            with bare(p):
                props.flowers(p, rng, "#4a7030", rng.choice(("#ffffff", "#ffd84a", "#ff8aa8")))
    with p.at(130, 610, scale=0.85):
        broken_statue(p)
    # Smoke still rises from the ruin.
    for x, y, r, alpha in ((126, 500, 22, "a0"), (140, 462, 30, "88"), (124, 418, 38, "70"), (146, 368, 46, "50")):
        p.disc(x, y, r, "#6a6282" + alpha, ink=0)
    # The survivors, and the chip of the old stone that glows in the miner's hand.
    soldier(p, 560, 690, 1.0, BLUE, "sword", 1, 1.0)
    soldier(p, 660, 650, 0.92, BLUE, "miner", 1, 1.0, "carry")
    p.glow(680, 578, 60, "#9fe8ff", 1.0)
    p.path("M672 568 L688 562 L696 576 L684 590 L670 582 Z", ("#eafcff", "#7fd0f0"), ink=3.5)
    soldier(p, 470, 716, 0.9, BLUE, "spear", 1, 0.9)
    frame(p)


def page_endless(p):
    """The Endless Road: milestones into the fog, and carved armies marching out of it without end."""
    rng = random.Random(21)
    sky(p, ("#20204a", "#4a3a7a", "#9a5a8a", "#f0a07a"))
    for _ in range(50):
        p.disc(rng.uniform(0, 1000), rng.uniform(0, 260), rng.uniform(1, 2.4), WHITE + rng.choice(("50", "a0")), ink=0)
    mountains(p, rng, ((200, 0.5), (640, 0.62), (960, 0.45)), ("#4a3c70", "#7a5a8a"), "#c0a8d0", y=400)
    hills(p, rng, 420, 40, ("#5a4a7a", "#3c3258"))
    # The road narrows to a point in the fog.
    p.flat("M200 760 Q420 560 500 420 L520 420 Q620 560 880 760 Z", ("#b8a27a", "#e8d29a"))
    p.line("M540 760 Q510 600 510 430", "#ffffff40", 5)
    for t in (0.15, 0.3, 0.5, 0.75):
        y = 420 + 340 * t
        x = 500 - 300 * t ** 1.1
        with p.at(x, y, scale=0.3 + t):
            p.path("M-22 0 L-22 -60 Q0 -80 22 -60 L22 0 Z", DARK_STONE, ink=4)
            p.line("M-10 -40 L10 -40", "#ffffff60", 3)
    # Columns of carved soldiers, smaller and fainter towards the fog.
    for row in range(6):
        t = row / 5
        y = 440 + 260 * t ** 1.4
        size = 0.18 + 0.55 * t ** 1.3
        spread = 30 + 160 * t
        for i in range(3 + row):
            x = 520 + (i - (2 + row) / 2) * spread / (1.5 + row * 0.3) + 80 * t
            carved(p, x, y, size, "spear" if (i + row) % 3 == 0 else "sword", stride=0.5)
    for y, alpha in ((432, "c0"), (460, "80"), (500, "40")):
        p.flat(f"M-10 {y - 30} Q500 {y - 60} 1010 {y - 30} L1010 {y + 20} Q500 {y} -10 {y + 20} Z",
               ("#f0d8e8" + alpha, "#f0d8e800"))
    # Our banner at the last milestone that we hold.
    p.flat("M-10 640 Q200 610 340 640 L300 760 L-10 760 Z", ("#4a6a4a", "#2a402e"))
    p.flat("M1010 640 Q820 610 700 650 L760 760 L1010 760 Z", ("#4a6a4a", "#2a402e"))
    with p.at(130, 700, scale=1.3):
        p.path("M-30 0 L-30 -80 Q0 -106 30 -80 L30 0 Z", STONE, ink=5)
        p.line("M-14 -54 L14 -54 M-14 -38 L14 -38", "#7d749680", 4)
    banner(p, 150, 600, BLUE, 200)
    soldier(p, 250, 730, 1.0, BLUE, "spear", 1, 0.8)
    soldier(p, 860, 740, 1.05, BLUE, "sword", -1, 0.8)
    frame(p)


def fallen_king(p):
    """The Hollow King in pieces: his crown rolled aside, his empty face cracked."""
    p.flat("M-260 0 Q-250 -60 -180 -80 L180 -80 Q250 -60 260 0 Z", "#1b162640")
    for x, y, w, h, turn in ((-170, -40, 150, 80, -8), (10, -52, 170, 104, 6), (180, -30, 120, 60, 14)):
        with p.at(x, y, turn):
            p.path(polygon([(-w / 2, h / 2), (-w / 2 + 14, -h / 2), (w / 2 - 20, -h / 2 - 8), (w / 2, h / 2)]),
                   DARK_STONE, ink=5)
    with p.at(20, -100, -14):
        p.path("M-70 30 Q-80 -60 0 -70 Q80 -60 70 30 Z", DARK_STONE, ink=5)
        p.path("M-40 -22 L-18 -22 L-14 -4 L-40 -4 Z M18 -22 L40 -22 L40 -4 L14 -4 Z", "#1b1626", ink=0)
        p.line("M-6 -66 L6 -40 L-8 -14 L6 14", INK, 4)
    with p.at(230, -40, 28):
        p.path("M-50 0 L-50 -40 L-26 -20 L0 -54 L26 -20 L50 -40 L50 0 Z", ("#c8a060", "#7a5a2a"), ink=4.5)
        p.line("M-20 -20 L-6 -2", INK, 3)


def page_ending(p):
    """Morning over the last battlefield: the Hollow King broken, our statue standing, our soldiers cheering."""
    rng = random.Random(33)
    sky(p, ("#3a8ad6", "#8fd0f0", "#ffe6a8"))
    with p.at(500, 380):
        for i in range(14):
            a = i * math.tau / 14
            p.flat(polygon([(0, 0), (700 * math.cos(a - 0.09), 700 * math.sin(a - 0.09)),
                            (700 * math.cos(a + 0.09), 700 * math.sin(a + 0.09))]), "#ffffff22")
        with bare(p):
            landscape.sun(p, "#fff8d8", "#ffe8a0")
    clouds(p, rng, ((140, 110, 0.6), (820, 90, 0.55)), ("#ffffffe0", "#e8f0ff90"))
    mountains(p, rng, ((80, 0.5), (420, 0.4), (960, 0.55)), ("#6a8ac0", "#a8c8e8"), "#ffffff")
    hills(p, rng, 450, 60, ("#7ab05a", "#4e8040"))
    firs(p, rng, 462, "#3a6a34", 24, (0.45, 0.7))
    p.flat("M-10 520 Q300 490 600 515 Q850 530 1010 505 L1010 760 L-10 760 Z", ("#a8d060", "#68a040"))
    tufts(p, rng, 540, 740, "#4a8030", 40)
    with p.at(700, 640, scale=1.0):
        fallen_king(p)
    with p.at(240, 600):
        for x, height, colors in ((-140, 200, BLUE), (150, 190, BLUE)):
            banner(p, x, 0, colors, height, 1 if x > 0 else -1)
        our_statue(p, 0, 0, 1.1)
    for x, y, kit in ((380, 700, "sword"), (450, 720, "spear"), (520, 700, "miner"), (130, 720, "bow"),
                      (80, 700, "sword")):
        soldier(p, x, y, 0.9, BLUE, kit, 1, 0.6, "raised")
    for _ in range(60):
        x, y = rng.uniform(20, 980), rng.uniform(40, 520)
        with p.at(x, y, rng.uniform(0, 90)):
            p.rect(-6, -3, 12, 6, rng.choice(("#ffd84a", "#6cc4ff", "#ff8a66", "#9be15d", "#ffffff")), 1, ink=0)
    for x, y, s in ((160, 120, 1), (820, 200, 0.8), (560, 90, 0.7)):
        p.path(star(5, 26 * s, 11 * s, x, y), GOLD, ink=3)
    frame(p)


def topple(p):
    """The goal of a battle: the enemy's statue cracked and tipping over."""
    with p.at(10, 90, 14, 0.62):
        shadow(p, 0, 0, 110)
        plinth(p, ("#f0e6e6", "#c0a8a8", "#8a6a70"), RED)
        stone_king(p, ("#f0e6e6", "#c0a8a8", "#8a6a70"))
        p.line("M-30 -200 L-10 -160 L-30 -130 L-6 -96", INK, 5)
    with p.at(-60, 40, -30):
        p.path("M-5 0 L-5 -80 L0 -92 L5 -80 L5 0 Z", STEEL, ink=4)
        p.rect(-16, -4, 32, 9, GOLD, 3, ink=3.5)
        p.rod("M0 4 L0 26", WOOD[1], 8)
    for x, y in ((70, -80), (84, -40), (-24, -120)):
        p.path(star(4, 16, 5, x, y), ("#ffffff", "#ffe680"), ink=2.5)


def box_arrow(p):
    """The arrow under a hint box, pointing down at its control."""
    p.path("M-18 -30 L18 -30 L18 0 L36 0 L0 36 L-36 0 L-18 0 Z", GOLD, ink=6)


def draw():
    image("story/page_1", page_1, ink=5, page=PAGE)
    image("story/page_2", page_2, ink=5, page=PAGE)
    image("story/endless", page_endless, ink=5, page=PAGE)
    image("story/ending", page_ending, ink=5, page=PAGE)
    image("story/topple", topple, ink=5, page=(-110, -110, 220, 220))
    image("story/box_arrow", box_arrow, ink=6, page=(-44, -38, 88, 80))
