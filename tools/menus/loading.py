"""The game's logo and the loading screen's two pictures."""
import random

from ..field import landscape, props
from ..field.canvas import polygon
from ..field.colors import GOLD, INK, STEEL, WOOD, darker, lighter
from ..field.output import image

STONE = ("#fffaf0", "#d9d2e2", "#978daf")
# Chiselled capitals, 100 high: each is a width and its outlines, of which a second one is a hole.
LETTERS = {
    "S": (72, [[(16, 0), (70, 0), (70, 25), (28, 25), (28, 38), (56, 38), (72, 52), (72, 85), (56, 100), (2, 100), (2, 75),
                (44, 75), (44, 62), (16, 62), (0, 48), (0, 15)]]),
    "T": (76, [[(0, 0), (76, 0), (76, 27), (53, 27), (53, 100), (23, 100), (23, 27), (0, 27)]]),
    "A": (86, [[(24, 0), (62, 0), (86, 100), (57, 100), (53, 82), (33, 82), (29, 100), (0, 100)],
               [(43, 30), (36, 60), (50, 60)]]),
    "U": (78, [[(0, 0), (29, 0), (29, 74), (49, 74), (49, 0), (78, 0), (78, 84), (62, 100), (16, 100), (0, 84)]]),
    "E": (66, [[(0, 0), (66, 0), (66, 25), (29, 25), (29, 38), (58, 38), (58, 62), (29, 62), (29, 75), (66, 75), (66, 100),
                (0, 100)]]),
    "F": (66, [[(0, 0), (66, 0), (66, 26), (29, 26), (29, 42), (58, 42), (58, 67), (29, 67), (29, 100), (0, 100)]]),
    "L": (62, [[(0, 0), (30, 0), (30, 73), (62, 73), (62, 100), (0, 100)]]),
}


def letter(p, character, face, side, crack):
    outline = " ".join(polygon(ring) for ring in LETTERS[character][1])
    for depth in range(12, -1, -3):
        with p.at(y=depth):
            p.path(outline, INK, ink=13)
    for depth in (11, 7, 3):
        with p.at(y=depth):
            p.flat(outline, side)
    p.flat(outline, face)
    p.line(outline, "#ffffff90", 1.6)
    if crack:
        p.line(crack, side, 2.4)


def word(p, text, face, side, cracks, falls):
    """Centred on the pivot. `falls` drops and turns single letters."""
    x = -sum(LETTERS[character][0] + 10 for character in text) / 2
    for index, character in enumerate(text):
        width = LETTERS[character][0]
        shift, drop, turn = falls.get(index, (0, 0, 0))
        with p.at(x + width + shift, 100 + drop, turn), p.at(-width, -100):
            letter(p, character, face, side, cracks.get(index))
        x += width + 10


def crest(p):
    for turn in (-62, 62):
        with p.at(0, -10, turn):
            p.path("M0 -215 L15 -188 L15 20 L-15 20 L-15 -188 Z", STEEL)
            p.line("M0 -186 L0 0", "#9fb0c4", 3)
    p.path("M-62 -8 L-78 -96 L-36 -62 L0 -118 L36 -62 L78 -96 L62 -8 Z", GOLD)
    for x, y in ((-78, -98), (0, -120), (78, -98)):
        p.disc(x, y, 10, GOLD)
    p.path("M0 -68 L14 -48 L0 -28 L-14 -48 Z", ("#6cc4ff", "#2a73d6"), ink=4)


def logo(p):
    with p.at(scale=1.8):
        crest(p)
        for side in (-1, 1):
            with p.at(scale=side):
                p.path("M150 140 L290 140 L264 178 L290 216 L150 216 Z", ("#d6362f", "#9c2226"))
        p.path("M-226 96 L226 96 L226 196 L0 258 L-226 196 Z", ("#ff7a58", "#c92f2c"))
        p.line("M-213 100 L-213 186 L0 244 L213 186 L213 100", "#ffd77a", 3)
        with p.at(4, -14):
            word(p, "STATUE", STONE, "#5d5478", {1: "M30 0 L38 14 L31 24 L40 38", 3: "M53 64 L40 70 L43 82 L32 90",
                                                 5: "M0 52 L12 47 L20 57"}, {})
        with p.at(-8, 108):
            word(p, "FALL", GOLD, "#9a5412", {3: "M30 30 L16 38 L22 48 L8 56"}, {2: (0, 2, 4), 3: (8, 12, 17)})
        for x, y, turn, size in ((204, 222, 20, 1), (226, 240, -25, 0.7), (188, 248, 50, 0.55)):
            with p.at(x, y, turn, size):
                p.path("M-11 -8 L7 -12 L13 5 L-4 12 Z", GOLD, ink=4.5)


def hills(p, rng, y, swell, colors):
    curve = "".join(f" Q{x - 200} {y - rng.uniform(0.3, 1) * swell:.0f} {x} {y + rng.uniform(-12, 12):.0f}"
                    for x in range(-1000, 1401, 400))
    p.flat(f"M-1400 4 L-1400 {y}{curve} L1400 4 Z", colors)


def battlefield(p, sky, light, far, near, grass, is_night):
    """A valley before the enemy's citadel, standing on the middle of its bottom edge."""
    rng = random.Random(11)
    p.rect(-1330, -1610, 2660, 700, sky[0])
    p.rect(-1330, -1200, 2660, 880, sky)
    with p.at(-560, -540 - 230 * is_night, scale=1.25 - 0.45 * is_night):
        (landscape.moon if is_night else landscape.sun)(p, lighter(light, 0.6), light)
    for x in (-900, 0, 900) if is_night else ():
        with p.at(x, -1050, scale_y=1.4):
            landscape.stars(p, rng)
    for x, y, size in ((-980, -830, 1.1), (820, -900, 1.3), (-330, -1180, 0.9), (560, -1300, 1), (1150, -640, 0.8)):
        with p.at(x, y, scale=size):
            landscape.cloud(p, rng, (light + "70", light + "18"))
    for x, size in ((-1150, 0.8), (-190, 0.5), (250, 0.6), (1150, 0.85)):
        with p.at(x, -370, scale=size):
            landscape.mountain(p, rng, (far, sky[-2]), lighter(far, 0.45))
    with p.at(760, -380, scale=0.62):
        landscape.citadel(p, rng, (darker(near, 0.1), near))
    hills(p, rng, -385, 110, (near, darker(near, 0.3)))
    for x in range(-1320, 1320, 46):
        with p.at(x + rng.uniform(-14, 14), -322, scale=rng.uniform(0.5, 1.15)):
            landscape.fir_crest(p, darker(near, 0.35))
    hills(p, rng, -322, 36, grass)
    p.flat("M-1400 -240 Q-500 -290 200 -255 Q800 -230 1400 -270 L1400 -150 Q600 -110 -100 -140 Q-800 -165 -1400 -130 Z",
           (light + "58", light + "28"))
    for _ in range(70):
        with p.at(rng.uniform(-1300, 1300), rng.choice((rng.uniform(-310, -280), rng.uniform(-120, -10)))):
            props.tuft(p, rng, darker(grass[1], 0.25))
    for x in (-1180, 1130):
        with p.at(x, -230):
            props.rocks(p, rng, (lighter(near), near))
    p.ink = 4
    p.rod("M-905 -215 L-905 -560", WOOD[1], 9)
    p.path("M-900 -552 Q-820 -580 -730 -540 L-768 -500 L-722 -452 Q-820 -484 -900 -456 Z", ("#6cc4ff", "#2a73d6"))


def draw():
    image("loading/logo", logo, ink=6)
    page = (-1320, -1600, 2640, 1600)
    image("loading/sunset", battlefield, ("#3d3a86", "#9a579c", "#f5866e", "#ffd98c"), "#ffe2a0", "#8a5c9c", "#6a4a86",
          ("#8fa94c", "#33603a"), False, page=page)
    image("loading/night", battlefield, ("#141432", "#24306a", "#3f5c9c", "#86a6cc"), "#cfe4ff", "#44528c", "#343c70",
          ("#4a7a66", "#1c3840"), True, page=page)
