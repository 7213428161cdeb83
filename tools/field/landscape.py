"""The soft, unoutlined distance: skies, ridges, skylines and the ground itself."""

import math

from .canvas import Across, polar, polygon, rounded
from .colors import WHITE, darker, lighter, mix

TILE = 960
"""The period of a strip. Strips are drawn a little wider, so that neighbours overlap and no seam shows."""
OVERLAP = 8


def undulation(rng, height):
    """A smooth random curve that repeats with each tile."""
    waves = [(count, rng.uniform(0, math.tau), height / count) for count in (1, 2, 3, 5)]
    return lambda x: sum(size * math.sin(count * math.tau * x / TILE + phase) for count, phase, size in waves) / 1.5


def edge(curve, y):
    return [(x, y + curve(x)) for x in range(-16, TILE + 32, 16)]


def wash(p, colors):
    p.rect(-4, -1, 24, 258, colors)


def ridge(p, rng, height, swell, colors, crest=None):
    """A strip of hills. `crest(picture)` draws what grows along the top."""
    curve = undulation(rng, swell)
    if crest:
        for x in range(0, TILE, 40):
            x, size = x + rng.uniform(0, 30), rng.uniform(0.55, 1)
            for copy in (x - TILE, x, x + TILE):
                if -80 < copy < TILE + 80:
                    with p.at(copy, curve(x) - height + 6, scale=size):
                        crest(p, colors[0])
    p.flat(polygon([*edge(curve, -height), (TILE + 16, 60), (-16, 60)]), (colors[0], *colors))


def band(p, rng, height, swell, fill, rim):
    """A road or a river: a strip with two wavy banks, hanging from the pivot."""
    top, bottom = undulation(rng, swell), undulation(rng, swell)
    p.flat(polygon(edge(top, -7) + edge(bottom, height + 7)[::-1]), rim)
    p.flat(polygon(edge(top, 0) + edge(bottom, height)[::-1]), fill)


def paving(p, rng, color):
    p.rect(-16, 0, TILE + 32, 372, darker(color, 0.2))
    y = 4
    for row, (height, width) in enumerate(((36, 96), (44, 120), (52, 120), (62, 160), (72, 160), (82, 192))):
        shades = [mix(color, rng.choice((WHITE, "#5d5478")), rng.uniform(0, 0.14)) for _ in range(TILE // width)]
        for index in range(-1, len(shades) + 1):
            p.rect(index * width + row % 2 * width / 2, y, width - 4, height, shades[index % len(shades)], 7)
        y += height + 3


def rampart(p, colors):
    for x in range(0, TILE + 1, 80):
        p.rect(x - 24, -236, 48, 40, colors[0], 3)
    p.rect(-16, -204, TILE + 32, 264, colors)
    p.rect(-16, -186, TILE + 32, 10, darker(colors[0], 0.12))
    for x in range(120, TILE, 240):
        p.flat(f"M{x - 52} 60 L{x - 52} -80 Q{x - 50} -134 {x} -156 Q{x + 50} -134 {x + 52} -80 L{x + 52} 60 Z",
               (darker(colors[0], 0.2), colors[1]))


def canopy(p, rng, colors):
    """Leaves that hang from the top of the view."""
    for depth, color in zip((330, 250, 170), colors):
        curve = undulation(rng, 50)
        p.flat(polygon([*edge(curve, depth), (TILE + 16, -4), (-16, -4)]), color)
        sizes = [rng.uniform(36, 66) for _ in range(TILE // 64)]
        for index in range(-1, len(sizes) + 2):
            size = sizes[index % len(sizes)]
            p.oval(index * 64, depth + curve(index * 64), size, size * 0.75, color)


def cave_roof(p, rng, colors):
    for depth, color in zip((220, 150), colors):
        drops = [rng.uniform(40, 250) for _ in range(TILE // 80)]
        teeth = []
        for index in range(-1, len(drops) + 1):
            x, drop = index * 80, drops[index % len(drops)]
            teeth += [(x, depth), (x + 22, depth + drop * 0.4), (x + 38, depth + drop), (x + 58, depth + drop * 0.25)]
        p.flat(polygon([*teeth, (TILE + 80, -4), (-80, -4)]), color)


def sun(p, color, halo):
    p.glow(0, 0, 340, halo, 0.75)
    p.disc(0, 0, 128, halo + "40")
    p.disc(0, 0, 92, color)


def moon(p, color, halo):
    sun(p, color, halo)
    for x, y, radius in ((-34, -28, 20), (30, 22, 26), (-26, 44, 11), (36, -42, 10)):
        p.disc(x, y, radius, darker(color, 0.09))


def stars(p, rng):
    for _ in range(60):
        p.disc(rng.uniform(-470, 470), rng.uniform(-300, 300), rng.uniform(1.2, 3),
               WHITE + rng.choice(("60", "a0", "e0")))


def aurora(p):
    for y, color in ((0, "#7dffc8"), (-70, "#9fb8ff")):
        p.flat(f"M-480 {y - 60} C-240 {y - 260} 120 {y + 20} 480 {y - 200} C200 {y + 170} -220 {y - 90} -480 {y - 60} Z",
               Across((color + "00", color + "70", color + "50", color + "00")))


def sunbeam(p):
    p.flat("M-40 -760 L60 -760 L330 0 L110 0 Z", ("#fbffc800", "#fbffc848", "#fbffc800"))


def cloud(p, rng, colors):
    x, d = -220, "M-220 0"
    for width, rise in ((80, 44), (110, 96), (120, 78), (80, 36), (60, 0)):
        y = -rise * rng.uniform(0.8, 1.15)
        d += f" C{x - 14} {y - width * 0.5:.0f} {x + width * 0.9:.0f} {y - width * 0.55:.0f} {x + width} {y:.0f}"
        x += width
    p.flat(d + " Q0 16 -220 0 Z", colors)


def mist(p, rng, colors):
    for _ in range(3):
        p.glow(rng.uniform(-140, 140), rng.uniform(-30, 30), rng.uniform(220, 330), colors[0], 0.5, squash=0.2)


def mountain(p, rng, colors, cap):
    height = rng.uniform(430, 520)
    left = [(-470 * t + rng.uniform(-22, 22), -height * (1 - t) ** 1.2) for t in (0.14, 0.3, 0.42, 0.7)]
    right = [(470 * t + rng.uniform(-22, 22), -height * (1 - t) ** 1.2) for t in (0.16, 0.3, 0.5, 0.72)]
    peak = (0, -height)
    p.flat(polygon([(-480, 40), *left[::-1], peak, *right, (480, 40)]), colors)
    y = left[1][1]
    p.flat(polygon([peak, *left[:2], (-80, y - 24), (-52, y + 34), (-10, y - 22), (36, y + 44), (76, y - 18),
                    *right[1::-1]]), cap)
    shadow = darker(colors[0], 0.35)
    p.flat(polygon([(-480, 40), *left[::-1], peak, (-24, -height * 0.74), (22, -height * 0.56), (-50, -height * 0.3),
                    (10, 40)]),
           (shadow + "48", shadow + "00"))


def volcano(p, rng, colors):
    top = -rng.uniform(380, 450)
    p.glow(0, top, 210, "#ff8a30", 0.75)
    p.flat(f"M-480 40 Q-170 -120 -72 {top:.0f} L-30 {top + 14:.0f} L20 {top + 4:.0f} L70 {top + 10:.0f} Q180 -120 480 40 Z", colors)
    for x in (-40, 4, 44):
        end = top * rng.uniform(0.1, 0.45)
        p.flat(f"M{x - 16} {top + 10:.0f} Q{x * 1.2 - 26:.0f} {top * 0.7:.0f} {x * 1.6:.0f} {top * 0.6:.0f} "
               f"L{x * 3} {end:.0f} "
               f"L{x * 1.6 + 16:.0f} {top * 0.62:.0f} Q{x:.0f} {top * 0.75:.0f} {x + 18} {top + 10:.0f} Z",
               ("#ffe070", "#ff6a2a"))


def mesa(p, rng, colors):
    half, height = rng.uniform(90, 220), rng.uniform(260, 380)
    side = [(half + 190, 40), (half + 44, -height * 0.42), (half + 26, -height * 0.74), (half + 8, -height * 0.78),
            (half, -height)]
    p.flat(polygon(side + [(-x, y * 0.96) for x, y in side[::-1]]), colors)
    p.flat(polygon(side + [(half * 0.5, -height * 0.99), (half * 0.6, 40)]), ("#8a3c4038", "#8a3c4000"))
    for share in (0.5, 0.64, 0.86):
        p.line(f"M{-half:.0f} {-height * share:.0f} L{half * rng.uniform(0.2, 1):.0f} {-height * share:.0f}",
               "#ffffff22", 8)


def pyramid(p, _rng, colors):
    for step in range(7):
        half = 250 - step * 34
        p.rect(-half, -step * 44 - 45, 2 * half, 46 if step else 100, mix(colors[1], colors[0], step / 7))
        p.rect(half * 0.4, -step * 44 - 45, half * 0.6, 45, "#8a3c4026")
    p.flat("M-44 0 L-14 -308 L14 -308 L44 0 Z", "#ffffff2a")


def spire(p, x, half, height, colors, window):
    p.rect(x - half, -height, 2 * half, height + 40, colors)
    p.rect(x - half - 9, -height - 4, 2 * half + 18, 20, colors[0])
    p.flat(polygon([(x - half - 4, -height), (x, -height - half * 3.4), (x + half + 4, -height)]),
           darker(colors[0], 0.12))
    for y in range(int(-height + 50), -110, 96):
        p.flat(f"M{x - 7} {y + 30} L{x - 7} {y + 8} L{x} {y} L{x + 7} {y + 8} L{x + 7} {y + 30} Z", window)


def citadel(p, rng, colors):
    p.rect(-290, -220, 580, 260, colors)
    for x, half, height in ((-290, 30, 260), (290, 32, 280), (-180, 36, 350), (170, 34, 380), (-80, 26, 440),
                            (20, 52, 480)):
        spire(p, x, half, height * rng.uniform(0.85, 1.08), colors, "#b8ffdc")


def trunk(p, rng, colors):
    lean = rng.uniform(-40, 40)
    p.flat(f"M-110 40 Q-44 -20 -42 -200 Q-50 -560 {lean - 36:.0f} -930 L{lean + 36:.0f} -930 Q34 -560 44 -200 Q48 -20 116 40 Z", colors)
    for side in (-1, 1):
        with p.at(0, -rng.uniform(300, 520), scale=side):
            p.flat("M20 0 Q150 -70 190 -380 L170 -380 Q130 -120 20 -64 Z", mix(colors[0], colors[1], 0.35))


def willow(p, rng, colors):
    p.flat("M-90 40 Q-20 -60 -30 -200 Q-60 -300 -120 -350 L0 -290 L110 -370 Q40 -290 26 -190 Q24 -60 96 40 Z", colors)
    p.flat(rounded([polar(rng.uniform(190, 250), angle, 0, -330) for angle in range(0, 181, 20)]
                   + [(-120, -280), (120, -280)]), colors[0])
    for x in range(-190, 191, 26):
        p.line(f"M{x} -370 Q{x * 1.12:.0f} -300 {x * 1.08:.0f} {-rng.uniform(130, 290):.0f}", colors[0],
               rng.uniform(8, 17))


def crag(p, rng, colors):
    height = rng.uniform(260, 420)
    p.flat(polygon([(-150, 40), (-96, -height * 0.4), (-66, -height * 0.34), (-20, -height), (26, -height * 0.62),
                    (54, -height * 0.72), (96, -height * 0.2), (160, 40)]), colors)
    p.flat(polygon([(-20, -height), (26, -height * 0.62), (20, 0), (-6, -height * 0.5)]),
           lighter(colors[1], 0.1) + "40")


def fir_crest(p, color):
    p.flat("M0 -84 L16 -50 L9 -50 L24 -22 L15 -22 L30 8 L-30 8 L-15 -22 L-24 -22 L-9 -50 L-16 -50 Z", color)


def bush_crest(p, color):
    p.disc(0, -6, 38, color)


def reed_crest(p, color):
    p.line("M0 8 Q-2 -30 -12 -60 M8 8 Q8 -40 14 -76 M16 8 Q20 -20 30 -44", color, 5)
