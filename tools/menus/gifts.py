"""The lucky wheel, the gift boxes, the heaps of gold and gems, and the missions' icons."""
from .icons import coin, gem
from .svg import INK, circle, ellipse, group, icon, inked_line, line, path, polar, polygon, rect, save, star

SLOT_COLORS = ("#f5b02e", "#3f8ae6", "#e5503c", "#56b847", "#b04fe6", "#22b0a8", "#ef7424", "#5b64d8")
WRAPPINGS = (("red", "gold"), ("blue", "white"), ("purple", "gold"), ("green", "red"))


def sector(radius, start, end):
    (x0, y0), (x1, y1) = polar(0, 0, radius, start), polar(0, 0, radius, end)
    return f"M0,0L{x0:.1f},{y0:.1f}A{radius},{radius} 0 {int(end - start > 180)} 1 {x1:.1f},{y1:.1f}Z"


def slots(radius, outline):
    return "".join(path(sector(radius, i * 45 - 112.5, i * 45 - 67.5), color, outline) for i, color in enumerate(SLOT_COLORS))


def sparkle(x, y, size):
    return path(star(x, y, size, size * 0.28, 4), "#fff", 0)


def draw_wheel():
    def layer(name, *shapes):
        save(f"wheel/{name}", 780, 780, *shapes, origin=(390, 390))

    lamps = [polar(0, 0, 358, i * 22.5 - 90) for i in range(16)]
    layer("disc", slots(345, 6), circle(0, 0, 246, "none", 140, "#fff", 0.16), circle(0, 0, 118, INK, 0, opacity=0.18),
          *(circle(*polar(0, 0, 314, i * 45 + 22.5), 10, "steel", 5) for i in range(8)))
    layer("winner", path(sector(345, -67.5, 247.5), INK, 0, opacity=0.5), line(sector(328, -112.5, -67.5), "#fff6d0", 10))
    layer("rim", circle(0, 0, 326, "none", 14, INK, 0.22), circle(0, 0, 358, "none", 62), circle(0, 0, 358, "none", 50, "#f5b02e"),
          circle(0, 0, 358, "none", 32, "#a8362a"), circle(0, 0, 380, "none", 4, "#ffe680"),
          *(circle(x, y, 11, "paper", 4) for x, y in lamps),
          circle(0, 0, 74, "gold", 7), circle(0, 0, 54, "red", 5), path(star(0, 2, 40, 19), "gold", 5))
    layer("lamps", *(circle(x, y, 28, "#fff3a0", 0, opacity=0.45) + circle(x, y, 14, "#fff", 0) for x, y in lamps))
    icon("wheel/pointer", path("M0,58L-29,-10A33,33 0 1 1 29,-10Z", "red", 7), circle(0, -26, 14, "gold", 5),
         line("M-22,-32Q-18,-46 -6,-49", "#fff", 5, 0.7))


def stack(x, y, coins):
    shapes = [path(f"M{x - 36},{top}v14a36,13 0 0 0 72,0v-14Z", "#e39a22", 5) + ellipse(x, top, 36, 13, "#ffe680", 5)
              for top in range(y, y - 15 * coins, -15)]
    return "".join(shapes) + ellipse(x, y - 15 * (coins - 1), 20, 6, "none", 3, "#c9791a")


def scatter(piece, places):
    return "".join(group(piece, x=x, y=y, rotate=turn, scale=scale) for x, y, turn, scale in places)


def sack(cloth, contents):
    return (ellipse(0, -44, 56, 16, "#5a3418") + contents
            + path("M-58,-44Q0,-20 58,-44Q56,-22 42,-12Q92,26 78,66Q70,86 0,86Q-70,86 -78,66Q-92,26 -42,-12Q-56,-22 -58,-44Z", cloth, 7)
            + line("M-56,22Q-66,42 -60,60", "#fff", 6, 0.4) + inked_line("M-42,-11Q0,4 42,-11", "#ffe680", 6))


def chest(contents):
    return (path("M-76,-4L-86,-62Q-84,-88 -56,-88H56Q84,-88 86,-62L76,-4Z", "gold", 7)
            + path("M-62,-6L-70,-58Q-68,-73 -52,-73H52Q68,-73 70,-58L62,-6Z", "#5a3418", 4) + contents
            + rect(-84, 4, 168, 82, 10, "wood", 7) + line("M-82,42H82M-82,64H82", "#6b3d1d", 3)
            + rect(-72, 8, 20, 78, 3, "gold", 5) + rect(52, 8, 20, 78, 3, "gold", 5) + rect(-90, 0, 180, 20, 7, "gold")
            + path("M-18,10H18V38Q0,56 -18,38Z", "steel", 5) + circle(0, 28, 6, INK, 0))


def draw_heaps():
    brim = ((0, -62, 0, 0.5), (-28, -46, -20, 0.48), (28, -46, 20, 0.48), (0, -34, 8, 0.46))
    hoard = ((-22, -44, -12, 0.5), (24, -42, 14, 0.5), (-52, -12, -20, 0.5), (52, -12, 20, 0.5), (-16, -8, 6, 0.52), (18, -6, -8, 0.5))
    mixed = scatter(coin(), hoard[0::3] + hoard[2:3]) + scatter(gem(), hoard[1::3]) + scatter(coin(), hoard[5:])
    heaps = {
        "gold_0": stack(-8, 30, 6) + stack(-50, 54, 3) + scatter(coin(), [(40, 34, 12, 0.8)]),
        "gold_1": sack("wood", scatter(coin(), brim)) + scatter(coin(), [(0, 42, 0, 0.52), (68, 66, 14, 0.42)]),
        "gold_2": chest(scatter(coin(), hoard)),
        "gem_0": scatter(gem(), [(-50, 34, -22, 0.66), (52, 36, 22, 0.62), (0, 8, 0, 1.1)]),
        "gem_1": sack("teal", scatter(gem(), brim)) + scatter(gem(), [(0, 42, 0, 0.55), (68, 66, 18, 0.42)]),
        "gem_2": chest(scatter(gem(), hoard)),
        "chest": chest(mixed),
    }
    for name, shapes in heaps.items():
        save(f"gifts/{name}", 200, 200, shapes, sparkle(-70, -52, 17), sparkle(72, -34, 13), origin=(100, 100))


def draw_boxes():
    def layer(name, *shapes):
        save(f"gifts/{name}", 280, 280, *shapes, origin=(140, 140))

    layer("shadow", ellipse(0, 120, 128, 18, INK, 0, opacity=0.35))
    for index, (paper, ribbon) in enumerate(WRAPPINGS):
        dots = (path(star(x, y, 13, 6), "#fff", 0, opacity=0.4) for x, y in ((-70, 42), (-48, 88), (50, 50), (72, 92)))
        layer(f"box_{index}", path("M-96,-8L-78,-34H78L96,-8Z", "#2e2745", 7), ellipse(0, -16, 62, 11, "#ffe680", 0, opacity=0.8),
              rect(-96, -10, 192, 132, 12, paper, 7), *dots, rect(-21, -10, 42, 132, 2, ribbon, 6),
              rect(-93, -7, 186, 22, 4, INK, 0, opacity=0.18))
        loop = "M0,-56C{0}30,-132 {0}104,-124 {0}82,-76C{0}70,-54 {0}30,-52 0,-56Z"
        layer(f"lid_{index}", *(path(loop.format(side), ribbon, 7) + line(f"M{side}16,-64Q{side}42,-92 {side}62,-90", INK, 5, 0.4)
                                for side in ("-", "")),
              rect(-112, -54, 224, 56, 12, paper, 7), line("M-96,-40H-40M40,-40H70", "#fff", 6, 0.5),
              rect(-24, -54, 48, 56, 2, ribbon, 6), rect(-22, -80, 44, 34, 14, ribbon, 6))

    flags = "".join(path(f"M{x - 26},{y}h52l-26,50Z", SLOT_COLORS[i % 8], 0, opacity=0.55)
                    for i, (x, y) in enumerate((70 + i * 70, 18 + 26 * (1 - (i % 6 - 3) ** 2 / 9)) for i in range(19)))
    beams = "".join(path(polygon([(x - 40, 6), (x + 40, 6), (x + 150, 470), (x - 150, 470)]), "#fff6d0", 0, opacity=0.06)
                    for x in (205, 535, 865, 1195))
    save("gifts/stage", 1400, 640, rect(3, 3, 1394, 634, 26, "#2a2244", 0), beams, flags,
         path("M3,450H1397V611Q1397,637 1371,637H29Q3,637 3,611Z", "wood", 0), line("M3,450H1397", INK, 6),
         line("M3,486H1397", "#6b3d1d", 3), path("M3,524H1397V611Q1397,637 1371,637H29Q3,637 3,611Z", "#5a3418", 5),
         rect(3, 3, 1394, 634, 26, "none"))


def draw_mission_icons():
    wood = "#b0733c"
    icons = {
        "bow": group(line("M-12,-56V56", INK, 4), inked_line("M-12,-56Q52,0 -12,56", wood, 8), inked_line("M-48,0H44", "#fbf0d4", 3),
                     path("M66,0L40,-13V13Z", "steel", 5), path("M-36,0L-48,-12H-62L-54,0L-62,12H-48Z", "red", 4), rotate=-45),
        "spear": group(inked_line("M0,-30V70", wood, 7), path("M0,-80Q24,-44 0,-24Q-24,-44 0,-80Z", "steel"), rotate=45)
                 + circle(-4, 16, 34, "gold") + circle(-4, 16, 22, "blue", 4) + circle(-4, 16, 8, "steel", 4),
        "club": group(*(path(polygon([(side * 14, y - 10), (side * 42, y), (side * 14, y + 10)]), "steel", 5)
                        for side in (-1, 1) for y in (-44, -14)),
                      path("M-8,66L-26,-40Q-26,-68 0,-68Q26,-68 26,-40L8,66Z", "wood", 7), rect(-17, 14, 34, 12, 3, "steel", 5), rotate=40),
        "hat": ellipse(0, 36, 58, 18, "blue", 7) + path("M-32,32Q-20,-36 14,-58L42,-38L18,-34Q24,4 34,32Q0,46 -32,32Z", "blue", 7)
               + path("M-29,18Q0,30 30,18L34,32Q0,46 -32,32Z", "gold", 5) + path(star(0, -4, 13, 6), "#ffe680", 0),
        "pickaxe": group(inked_line("M0,-48V62", wood, 9), path("M-60,-18Q0,-90 60,-18Q0,-50 -60,-18Z", "steel"), rotate=40),
        "banner": inked_line("M-38,-46V56", wood, 7) + path("M-34,-44H54L34,-14L54,16H-34Z", "blue") + path(star(0, -13, 19, 9), "gold", 4)
                  + circle(-38, -51, 9, "gold", 5),
        "wheel": circle(0, 3, 55, "gold") + group(slots(43, 3), y=3) + circle(0, 3, 10, "gold", 4) + path("M-13,-60H13L0,-34Z", "red", 5),
    }
    for name, shapes in icons.items():
        icon(f"missions/{name}", shapes)


def draw():
    draw_wheel()
    draw_heaps()
    draw_boxes()
    draw_mission_icons()
