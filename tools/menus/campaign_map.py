"""The campaign map: a long island that runs through the seven themes, and assets/campaign_map.json, which lays it out.

Lengths are pixels with y down until they are written, as world units with y up.
"""
import math
import random

from ..field.canvas import Across, polygon
from ..field.colors import GOLD, INK, WOOD, darker, lighter
from ..field.output import document, image
from . import map_pieces

LEFT, TILE, TILES, HALF_HEIGHT = -1000, 1100, 7, 500
STOPS = [(-380 + 405 * i, y) for i, y in
         enumerate((60, -90, 110, -70, 120, -60, 130, -50, 110, -80, 120, -50, 130, -70, 110, -60, 90))]
STATUE_STOPS = (2, 7, 13, 15)
WEST, EAST = -900, 6640
# For each theme: its first level, its ground, the river on its western border, and what grows in it, with the scale.
REGIONS = (
    (0, "#9ccb58", None, (("themes/0/oak0", .36), ("themes/0/oak1", .32), ("themes/0/oak2", .3), ("themes/0/bush0", .4),
                          ("themes/0/flowers0", .7), ("themes/0/flowers0", .7), ("themes/0/rocks0", .3))),
    (3, "#4c9a55", "#62bfe0", (("map/pine", .42), ("map/pine", .5), ("map/pine", .36), ("map/dark_oak", .38),
                               ("map/dark_oak", .32), ("themes/1/mushrooms0", .4))),
    (5, "#edc878", "#62bfe0", (("themes/2/cactus0", .42), ("themes/2/palm0", .34), ("themes/2/rocks0", .36),
                               ("themes/2/ripples0", .8), ("themes/2/ripples0", .7), ("themes/2/column0", .3))),
    (8, "#e4f0fa", "#8fd8f0", (("themes/3/fir0", .4), ("themes/3/fir0", .33), ("themes/3/fir0", .46),
                               ("themes/3/crystals0", .32), ("themes/3/rocks0", .32))),
    (10, "#66805a", "#4f9a94", (("themes/4/dead_tree0", .4), ("themes/4/reeds0", .45), ("themes/4/reeds1", .45),
                                ("themes/4/pool0", .55), ("themes/4/pool1", .5), ("themes/4/mushrooms0", .36))),
    (12, "#63454c", "#ff8a30", (("themes/5/basalt0", .36), ("themes/5/basalt1", .3), ("themes/5/pool0", .55),
                                ("themes/5/fissure0", .7), ("themes/5/crystals0", .32), ("themes/5/rocks0", .34))),
    (15, "#584c7c", "#2a2145", (("themes/6/dead_tree0", .38), ("themes/6/graves0", .42), ("themes/6/crystals0", .32),
                                ("themes/6/war_banner0", .34), ("themes/6/column0", .3))),
)
# Image, place, scale, and how far around it nothing grows.
LANDMARKS = (
    ("camp/great_tent", -690, -40, .5, 120), ("camp/tent", -760, 110, .42, 80), ("camp/watchtower", -540, -130, .36, 60),
    ("themes/0/windmill0", -210, -170, .5, 80), ("map/cottage", 20, 190, .9, 80), ("map/cottage", 140, 235, .75, 60),
    ("map/field", -200, 220, 1, 130), ("map/field", 390, -170, 1, 130), ("themes/1/old_tree0", 1200, -130, .3, 110),
    ("themes/1/standing_stone0", 880, 200, .45, 50), ("map/pyramid", 2020, -150, 1, 170), ("map/pyramid", 2210, -230, .6, 90),
    ("themes/2/ribcage0", 1680, 190, .55, 90), ("map/oasis", 2450, 200, 1, 130), ("map/peak", 2900, -180, 1, 130),
    ("map/peak", 3070, -250, .75, 100), ("map/peak", 3250, 250, .75, 110), ("themes/4/stilt_hut0", 3690, -130, .55, 90),
    ("themes/4/stilt_hut0", 4080, 220, .45, 80), ("map/volcano", 4570, -140, 1, 170), ("map/volcano", 5250, -160, .9, 160),
    ("themes/5/ribcage0", 4890, 200, .55, 90), ("map/citadel", 6330, -20, 1, 250),
)
FIRES = ((4570, -322), (5250, -324))


def inland(x):
    """1 along the island, falling to 0 at its two ends."""
    return max(min(1, (x - WEST) / 260, (EAST - x) / 200), 0) ** 0.4


def north(x):
    return (-345 + 26 * math.sin(x / 210) + 15 * math.sin(x / 83 + 1) + 6 * math.sin(x / 31)) * inland(x)


def south(x):
    return (300 + 22 * math.sin(x / 260 + 2) + 13 * math.sin(x / 71) + 5 * math.sin(x / 29)) * inland(x)


def road(x):
    for (x0, y0), (x1, y1) in zip(STOPS, STOPS[1:]):
        if x <= x1:
            share = max(x - x0, 0) / (x1 - x0)
            return y0 + (y1 - y0) * (1 - math.cos(share * math.pi)) / 2
    return STOPS[-1][1]


def crossing(region):
    """Where the road enters a region."""
    first = REGIONS[region][0]
    return (STOPS[first - 1][0] + STOPS[first][0]) / 2


def border(region, y):
    """The x of a region's western border, which meets the road squarely."""
    if region in (0, len(REGIONS)):
        return EAST if region else WEST
    x = crossing(region)
    lean = math.copysign(1, road(x - 9) - road(x + 9))
    return x + lean * 62 * math.sin((y - road(x)) / 85)


def border_line(region):
    points = ((border(region, y), y) for y in range(-420, 420, 6))
    return [(x, y) for x, y in points if north(x) <= y <= south(x)] or [(border(region, 0), 0)]


def region_at(x, y):
    return max(region for region in range(len(REGIONS)) if region == 0 or x >= border(region, y))


def span(start, end):
    return [start + (end - start) * i / 110 for i in range(111)]


def stroke(points):
    return polygon(points)[:-2]


def shores(region):
    west, east = border_line(region), border_line(region + 1)
    return ([(x, north(x)) for x in span(west[0][0], east[0][0])], east,
            [(x, south(x)) for x in span(east[-1][0], west[-1][0])], west[::-1])


def river(p, course, water):
    """Runs from the north shore to a fall over the southern cliff."""
    def bank(side):
        (first_x, _), (last_x, _) = course[0], course[-1]
        head, foot = first_x + side * 25, last_x + side * 25
        return ([(head, north(head) - 3)] + [(x + side * 25, y) for x, y in course[2:-2]]
                + [(foot, south(foot)), (foot, south(foot) + 44)])

    p.flat(polygon(bank(-1) + bank(1)[::-1]), water)
    for side in (-1, 1):
        p.line(stroke(bank(side)), INK, 4.5)
    for start in range(6, len(course) - 8, 13):
        p.line(stroke([(x + start % 3 * 9 - 9, y) for x, y in course[start:start + 6]]), lighter(water, 0.5), 5)
    x, y = course[-1]
    p.line(" ".join(f"M{x + dx:.0f} {y + 6} L{x + dx:.0f} {y + 36}" for dx in (-12, 0, 12)), lighter(water, 0.5), 4)
    for dx in (-27, -9, 9, 27):
        p.disc(x + dx, y + 48, 16 - abs(dx) / 7, lighter(water, 0.8))


def ground(p, left):
    """The part of the sea, the island and the road that shows from `left` on."""
    def is_near(x, reach=200):
        return left - reach < x < left + TILE + reach

    p.rect(LEFT - 20, -HALF_HEIGHT - 9, TILE * TILES + 40, 2 * HALF_HEIGHT + 18,
           Across(("#3f9bd6", "#3f9bd6", "#38a6cc", "#4a8cc4", "#35648c", "#3a3a6e", "#2a2450")))
    rng = random.Random(5)
    for _ in range(150):
        x, y = rng.uniform(LEFT, EAST), rng.choice((-1, 1)) * rng.uniform(400, 490)
        if is_near(x):
            p.line(f"M{x:.0f} {y:.0f} Q{x + 11:.0f} {y + 9:.0f} {x + 22:.0f} {y:.0f} Q{x + 33:.0f} {y + 9:.0f} {x + 44:.0f} {y:.0f}",
                   "#ffffff50", 3)
    xs = [x for x in range(WEST, EAST + 1, 10) if is_near(x)]
    coast = polygon([(x, north(x)) for x in xs] + [(x, south(x) + 40) for x in reversed(xs)])
    p.line(coast, "#ffffff22", 76)
    p.line(coast, "#ffffff70", 26)

    near = [region for region in range(len(REGIONS)) if border(region, 0) < left + TILE + 200 and border(region + 1, 0) > left - 200]
    for region in near:
        color = REGIONS[region][1]
        top, east, bottom, west = shores(region)
        foot = [(x, y + 40) for x, y in bottom]
        p.path(polygon(bottom + foot[::-1]), darker(color, 0.3) if region > 2 else "#a06c40", ink=5)
        for x, y in bottom[2::4]:
            p.line(f"M{x:.0f} {y:.0f} L{x + 2:.0f} {y + 18 + x % 17:.0f}", INK + "40", 4)
        p.flat(polygon(top + east + bottom + west), (lighter(color, 0.1), darker(color, 0.08)))
        for edge in (top, bottom):
            p.line(stroke(edge), INK, 5)
    for _ in range(260):
        x, y, size = rng.uniform(WEST + 260, EAST - 220), rng.uniform(-260, 220), rng.uniform(30, 80)
        if is_near(x):
            p.oval(x, y, size, size * 0.34, "#ffffff16" if size > 55 else INK + "10")
    for region in near:
        if water := REGIONS[region][2]:
            river(p, border_line(region), water)

    way = stroke([(x, road(x)) for x in xs if STOPS[0][0] <= x <= STOPS[-1][0]])
    p.line(way, INK + "55", 58)
    p.line(way, "#ecd6a4", 48)
    for region in near:
        if region:
            x = crossing(region)
            with p.at(x, road(x), math.degrees(math.atan2(road(x + 1) - road(x - 1), 2))):
                p.rect(-52, -32, 104, 64, WOOD, 4, ink=4)
                p.line(" ".join(f"M{plank} -30 L{plank} 30" for plank in range(-35, 36, 17)), "#5c3c24", 2.5)
                for y in (-38, 28):
                    p.rect(-58, y, 116, 10, GOLD[2], 5, ink=4)


def bays():
    """Where the northern sea is widest, in each stretch of the shore."""
    return [max(range(start, start + 500, 10), key=north) for start in range(-500, 6000, 850)]


def vegetation():
    """Scatters each region's plants clear of the road, the rivers, the levels and each other."""
    rng = random.Random(8)
    taken = [(x, y - 30, reach) for _, x, y, _, reach in LANDMARKS] + [(x, y + drop, 135) for x, y in STOPS for drop in (-20, 50)]
    taken += [(STOPS[i][0] - 90, STOPS[i][1] - 60, 100) for i in STATUE_STOPS]
    taken += [(x, north(x) + 20, 110) for x in bays()]
    for _ in range(5200):
        x, y = rng.uniform(WEST + 60, EAST - 60), rng.uniform(-360, 330)
        region = region_at(x, y)
        is_on_road = STOPS[0][0] < x < STOPS[-1][0] and -62 < y - road(x) < 150
        if (is_on_road or not north(x) + 26 < y < south(x) - 24 or min(abs(x - border(region + i, y)) for i in (0, 1)) < 78
                or any(math.hypot(x - u, y - v) < reach + 18 for u, v, reach in taken)):
            continue
        taken.append((x, y, 34 if region == 1 else rng.uniform(40, 80)))
        name, scale = rng.choice(REGIONS[region][3])
        yield name, x, y, scale * rng.choice((-1, 1))


def place(x, y):
    return {"x": round(x / 100, 2), "y": round(-y / 100, 2)}


def footsteps(index):
    (x0, y0), steps = STOPS[index], []
    for step, x in enumerate(range(x0 + 92, x0 + 330, 28) if index + 1 < len(STOPS) else ()):
        heading, side = math.atan2(road(x + 1) - road(x - 1), 2), 9 if step % 2 else -9
        steps.append({**place(x - x0 - side * math.sin(heading), road(x) - y0 + side * math.cos(heading)),
                      "turn": round(-math.degrees(heading))})
    return steps


def draw():
    map_pieces.draw()
    lefts = [LEFT + TILE * tile for tile in range(TILES)]
    pieces = [(image(f"map/ground{tile}", ground, left, page=(left, -HALF_HEIGHT, TILE, 2 * HALF_HEIGHT)), 0, 0, 1)
              for tile, left in enumerate(lefts)]
    pieces += sorted([landmark[:4] for landmark in LANDMARKS] + list(vegetation()), key=lambda piece: piece[2])
    details = [f"map/{name}" for name in ("ship", "serpent", "whale", "islet") * 2]
    document("campaign_map", {
        "pieces": [{"image": name, **place(x, y), "scale": scale} for name, x, y, scale in pieces],
        "fires": [place(*fire) for fire in FIRES],
        "details": {"images": details, "places": [place(x, north(x) - 44) for x in bays()]},
        "stops": [{**place(*stop), "statue": i in STATUE_STOPS, "footsteps": footsteps(i)} for i, stop in enumerate(STOPS)],
    })
