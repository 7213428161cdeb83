"""The seven battlefields. Soldiers are black, so the ground and the horizon behind them stay light in every one."""

from . import landscape as far
from . import props
from .colors import ROCK
from .stage import HORIZON, TOP, Stage

# The heights between which things are scattered.
BACK = (-0.55, -0.25)
ROAD = (-3.4, -1.1)
FRONT = (-9, -4.1)
NEAR = (-8.6, -5.2)

LARGE = (1.1, 1.5)
STATUES = (-16.25, 16.25)


def road(s, fill, rim, marks):
    s.band("road", -0.85, 225, 12, fill, rim)
    s.scatter(s.variants(props.patch, rim + "48", count=2, name="rut"), 3, ROAD, (0.5, 1.1))
    s.scatter(marks, 1.7, ROAD)


def roadside(s, pictures, gap, sizes, landmarks=()):
    s.scatter(pictures, gap, BACK, sizes, clear_of=(*STATUES, *landmarks))


def meadow(s, patches, marks, gap=0.7):
    s.scatter(s.variants(props.patch, patches, count=2), 2.2, FRONT, (0.9, 1.8))
    s.scatter(marks, gap, FRONT, (0.9, 1.4))


def greenmarch(s):
    s.sky("#3a78c4", "#5c9fdc", "#a4d4ec", "#fff0c4")
    s.put(s.draw("sun", far.sun, "#fffbe0", "#fff3b0"), 4.6, 3.3, 0.85)
    s.skyline(0.1, s.variants(far.mountain, ("#8ca4d8", "#cfdfe4"), "#f4f6ff", count=3), 5.5, (0.6, 1))
    s.drift(0.004, s.variants(far.cloud, ("#ffffff", "#f4faff", "#cfe4f4"), count=3), (3, 7), (0.55, 1))
    s.ridge(0.25, 105, 42, ("#86b8a8", "#bcd8b8"), scale=1.6)
    s.ridge(0.45, 52, 26, ("#5c9c80", "#8fbf88"), far.fir_crest, scale=1.1)
    s.ridge(0.7, 26, 18, ("#8fbe60", "#9cc45c"), scale=1.5)
    s.ground("#b5d464", "#8fba50", "#689c44", "#4c8040")
    road(s, ("#dccb8c", "#cdb678"), "#a8a858", s.variants(props.pebbles, "#c0ac80", count=2))
    grass = s.variants(props.tuft, "#558c3c", count=2)
    meadow(s, "#b5d46438", grass * 2 + s.variants(props.flowers, "#4c8040", "#ffffff")
           + s.variants(props.flowers, "#4c8040", "#ffb0c8", name="clover"), 0.45)
    leaves = ("#9bd65d", "#4a9a48")
    low = s.prop(props.bush, leaves, "#ff6a5a") + s.prop(props.rocks, ("#d4cec4", "#948c90"))
    mill, mills = s.prop(props.windmill)[0], (-30, -4.5, 27)
    roadside(s, s.prop(props.oak, leaves, count=3) + s.prop(props.fence) + low, 3.6, (0.7, 1), landmarks=mills)
    for x in mills:
        s.put(mill, x, -0.3, 0.85)
    s.scatter(low, 6, NEAR, LARGE)
    s.save("petals", birds=True)


def whisperwood(s):
    s.sky("#1f5c58", "#4c9c80", "#a8dca0", "#ecf8b8")
    s.skyline(0.1, s.variants(far.trunk, ("#4c9480", "#b4dca4"), count=3, name="far_trunk"), 2.3, (0.95, 1.05))
    s.ridge(0.2, 90, 30, ("#88c498", "#b8e0a0"), far.bush_crest)
    s.drift(0.003, s.variants(far.mist, ("#f0ffd0",), count=2), (0.8, 3), (1, 1.5))
    s.skyline(0.35, s.variants(far.trunk, ("#2a6460", "#70b088"), count=3), 5, (1.05, 1.35))
    s.scatter([s.draw("sunbeam", far.sunbeam)], 5.5, (-0.5, 0), (1, 1.3), mirror=False)
    s.ridge(0.55, 36, 18, ("#549c70", "#78b470"), far.bush_crest)
    s.strip("canopy", far.canopy, s.rng, ("#3c8868", "#2a6c58", "#1c5048"), y=TOP, rows=(0, 460), scale=1.35)
    s.ground("#8cc468", "#60a058", "#3c7c50", "#285c48")
    road(s, ("#c4b480", "#ac9868"), "#7c9050",
         s.variants(props.pebbles, "#a09070") + s.variants(props.patch, "#fbffc838", name="dapple"))
    meadow(s, "#1c504830", s.variants(props.tuft, "#2c6c48", count=2) + s.variants(props.flowers, "#2c6c48", "#b8e4ff"),
           0.55)
    roadside(s, s.prop(props.old_tree, ("#5c4438", "#9c7450"), ("#68b858", "#287050"), count=2), 11.5, (0.85, 1.05))
    low = (s.prop(props.mushrooms, ("#ff8a66", "#d6362f")) + s.prop(props.fern, ("#9bdc68", "#388c50"))
           + s.prop(props.mushrooms, ("#9ff0ff", "#4a88dc"), name="glowcaps"))
    s.scatter(low + s.prop(props.standing_stone, ("#b8c4b0", "#708478"), "#c8ffe8"), 3.6, (-0.7, -0.55), (0.6, 0.9))
    s.scatter(low + low[1:2], 3.6, NEAR, LARGE)
    s.save("leaves", birds=True)


def sunscar(s):
    s.sky("#3c88b8", "#78b8c8", "#ffdca0", "#ffb878")
    s.put(s.draw("sun", far.sun, "#fffdf0", "#fff0b0"), -2.5, 3.1, 1.25)
    s.drift(0.005, s.variants(far.mist, ("#fff8e8",), count=3), (3, 7), (0.9, 1.4))
    s.skyline(0.1, s.variants(far.mesa, ("#d88c78", "#f8c090"), count=3), 7, (0.65, 1.05))
    s.ridge(0.2, 70, 36, ("#f0b880", "#f8d098"), scale=1.7)
    s.skyline(0.3, s.variants(far.pyramid, ("#e8a860", "#d89860")), 15, (0.7, 1.05))
    s.ridge(0.45, 50, 36, ("#e4a460", "#f0c480"), scale=1.5)
    s.ridge(0.7, 22, 20, ("#f8d490", "#ecbc74"), scale=1.3)
    s.ground("#fadc9c", "#ecc078", "#dca060", "#c48450")
    road(s, ("#e8bc80", "#e0ac70"), "#d49c60",
         s.variants(props.pebbles, "#d0a070") + s.variants(props.fissure, "#c8905830", "#b8804c"))
    meadow(s, "#ffe8b040", s.variants(props.ripples, "#c4884c") * 2 + s.variants(props.tuft, "#a88840"), 0.9)
    sandstone = ("#f8dcb0", "#c48c60")
    low = s.prop(props.cactus) + s.prop(props.rocks, ("#e8a878", "#a86450")) + s.prop(props.ribcage)
    roadside(s, low + s.prop(props.palm) * 2 + s.prop(props.column, sandstone, count=2), 4.2, (0.7, 1.05))
    s.scatter(low, 6.5, (-8.6, -5.8), (0.9, 1.2))
    s.save("sand", birds=True)


def frostfang(s):
    s.sky("#1c2c68", "#3c5ca8", "#90b8e8", "#ffe0e4")
    s.scatter(s.variants(far.stars), 9, (6, 7))
    s.scatter([s.draw("aurora", far.aurora)], 10, (3.4, 5), (1.2, 1.6))
    s.skyline(0.08, s.variants(far.mountain, ("#8ca0dc", "#dcdcf4"), "#f8f0ff", count=2, name="far_mountain"), 4.6,
              (0.6, 0.85))
    s.drift(0.005, s.variants(far.mist, ("#ffffff",), count=2), (1.2, 3), (1, 1.5))
    s.skyline(0.2, s.variants(far.mountain, ("#5c7cc0", "#bcd4f0"), "#ffffff", count=3), 10, (0.75, 1.05))
    s.ridge(0.4, 56, 28, ("#7ca4cc", "#c0dcf0"), far.fir_crest, scale=1.1)
    s.ridge(0.7, 26, 22, ("#f4faff", "#c8dcf4"), scale=1.4)
    s.ground("#f8fcff", "#dcecfc", "#b8d0f0", "#94b0e0")
    road(s, ("#cfe0f4", "#bcd2ec"), "#aac2e4",
         s.variants(props.pebbles, "#c8d8f0") + s.variants(props.ripples, "#ffffff90"))
    meadow(s, "#ffffff68", s.variants(props.tuft, "#7c94b8") + s.variants(props.pebbles, "#e4f0ff", name="snowballs"),
           1.1)
    s.scatter(s.variants(props.pool, "#ffffff", ("#78c0ec", "#c0f0ff"), "#ffffffa0", count=2), 8, (-7, -4.5), LARGE)
    low = s.prop(props.crystals, ("#d8faff", "#58a8ec"), count=2) + s.prop(props.rocks,
                                                                           ("#ffffff", "#9cacd0", "#6c78a0"))
    roadside(s, low + s.prop(props.fir, ("#4c9c98", "#286470"), True) * 4
             + s.prop(props.standing_stone, ("#b4c0dc", "#68749c"), "#b8f8ff"), 3, (0.65, 1.1))
    s.scatter(low, 7, (-8.6, -5.8), (0.9, 1.3))
    s.save("snow", birds=True)


def mirefen(s):
    s.sky("#283c48", "#48686c", "#98ac84", "#dce0a0")
    s.put(s.draw("moon", far.moon, "#f0f4c8", "#d8e8a8"), 3.5, 3.6, 0.9)
    s.skyline(0.1, s.variants(far.willow, ("#7c9880", "#b8c898"), count=2, name="far_willow"), 4.2, (0.45, 0.7))
    s.ridge(0.2, 50, 14, ("#94ac84", "#b8c894"), far.bush_crest)
    s.skyline(0.35, s.variants(far.willow, ("#3c6058", "#4c7064", "#6c9074"), count=3), 9, (0.8, 1.15))
    s.band("mere", HORIZON + 0.9, 100, 3, ("#c8dcb0", "#6ca498"), "#7c9c7c")
    s.drift(0.004, s.variants(far.mist, ("#e4f0c8",), count=3), (0.5, 2.4), (1.1, 1.7))
    s.ridge(0.7, 2, 8, ("#648858", "#7c9858"), far.reed_crest, scale=0.9)
    s.ground("#98ac64", "#708c54", "#4c6c4c", "#34504c")
    road(s, ("#b0a478", "#988c64"), "#6c7448",
         s.variants(props.pebbles, "#948868") + s.variants(props.patch, "#7ca89860", name="puddle"))
    meadow(s, "#283c4828", s.variants(props.tuft, "#3c5c40", count=2), 0.7)
    s.scatter(s.variants(props.pool, "#44583c", ("#3c7470", "#80b8a0"), "#a8d068", count=3), 4.2, (-8, -4.4), (1, 1.8))
    low = s.prop(props.reeds, count=2) + s.prop(props.mushrooms, ("#e0a8ff", "#8a48b8"))
    roadside(s, low + s.prop(props.dead_tree, ("#7c6c58", "#4c4440"), "#9cb868") * 2 + s.prop(props.stilt_hut), 3.8,
             (0.75, 1.1))
    s.scatter(low, 4, NEAR, (1, 1.3))
    s.save("wisps", birds=True)


def emberdeep(s):
    s.sky("#24142c", "#5c2038", "#c04838", "#ffb050")
    s.skyline(0.1, s.variants(far.volcano, ("#48203c", "#7c3440", "#dc6840"), count=2), 9.5, (0.7, 1.05))
    s.drift(0.005, s.variants(far.mist, ("#381c30",), count=3), (3.4, 6), (1.1, 1.6))
    s.skyline(0.28, s.variants(far.crag, ("#7c3440", "#e87840"), count=3), 3.8, (0.4, 0.9))
    s.strip("roof", far.cave_roof, s.rng, ("#48203c", "#28162c"), y=TOP, rows=(0, 480), scale=1.4)
    s.ridge(0.45, 62, 14, ("#a04840", "#f08840"))
    s.band("lava", HORIZON + 0.5, 70, 5, ("#fff090", "#ffa030", "#f05828"), "#ff8a30")
    s.ground("#b07460", "#84585c", "#5c3c50", "#38243c")
    road(s, ("#bc9080", "#a07870"), "#74484c",
         s.variants(props.pebbles, "#8c6868") + s.variants(props.fissure, "#74484c30", "#74484c", name="crack"))
    meadow(s, "#24142c30", s.variants(props.fissure, "#f0582880", "#ffc850", count=3)
           + s.variants(props.pebbles, "#64485c", name="cinders"), 1.4)
    s.scatter(s.variants(props.pool, "#38203c", ("#f05828", "#ffc040"), "#fff0a0", count=2), 7.5, (-7.5, -4.5), LARGE)
    low = s.prop(props.crystals, ("#ffd060", "#e8402c")) + s.prop(props.rocks, ("#7c6478", "#48344c"))
    roadside(s, low + s.prop(props.basalt, count=2) + s.prop(props.ribcage), 4.4, (0.65, 1))
    s.scatter(low, 6, (-8.6, -5.8), (0.9, 1.3))
    s.save("embers", birds=False)


def hollow_citadel(s):
    s.sky("#18122c", "#443074", "#a870b8", "#ffc8c0")
    s.scatter(s.variants(far.stars), 9, (5, 6.5))
    s.put(s.draw("moon", far.moon, "#e4fff0", "#9dffd8"), -3, 3.7, 1.2)
    s.drift(0.006, s.variants(far.cloud, ("#7c64a8c0", "#48347880"), count=3), (3, 7), (0.6, 1.1))
    s.skyline(0.08, s.variants(far.crag, ("#70549c", "#c498c0"), count=3), 2.8, (0.6, 1))
    s.skyline(0.2, s.variants(far.citadel, ("#382860", "#584488", "#9474b0"), count=2), 12.5, (0.72, 0.9))
    s.layer(0.55)
    s.strip("rampart", far.rampart, ("#6c5c98", "#9c8cb8", "#b8a8cc"), y=HORIZON, rows=(-240, 58), scale=0.75)
    s.ground("#8c80a8", "#6c6490", "#4c4470", "#302850")
    s.strip("paving", far.paving, s.rng, "#aca4c0", y=-0.6, rows=(0, 372), scale=0.9)
    s.scatter(s.variants(props.fissure, "#5d547820", "#6c6490", count=2, name="crack"), 4, ROAD, (0.5, 0.9))
    meadow(s, "#18122c28", s.variants(props.tuft, "#383060") + s.variants(props.pebbles, "#7c74a0")
           + s.variants(props.fissure, "#58e8b040", "#9dffd8"), 1.1)
    low = s.prop(props.graves, ("#c4bcd8", "#7c74a0")) + s.prop(props.rocks, ROCK) + s.prop(props.crystals,
                                                                                            ("#c8ffe4", "#38a890"))
    brazier, braziers = s.prop(props.brazier)[0], range(-33, 34, 22)
    roadside(s, low[:1] + s.prop(props.war_banner) + s.prop(props.column, ("#ccc4dc", "#7c74a0"), count=2)
              + s.prop(props.dead_tree, ("#5d5478", "#39305a")), 3.6, (0.75, 1.05), landmarks=braziers)
    for x in braziers:
        s.effect("fx/fire", x, 0.7)
        s.put(brazier, x, -0.55)
    s.scatter(low, 5, (-8.6, -5.6), (1, 1.3))
    s.save("ash", birds=True)


THEMES = {"Greenmarch": greenmarch, "Whisperwood": whisperwood, "Sunscar": sunscar, "Frostfang": frostfang,
          "Mirefen": mirefen, "Emberdeep": emberdeep, "Hollow Citadel": hollow_citadel}


def build():
    for index, (name, compose) in enumerate(THEMES.items()):
        compose(Stage(index, name))
