"""The pictures of the account, the leaderboards, the news, the lobby and the tournament."""
import random

from .icons import cup, shield, sword
from .svg import GRADIENTS, INK, circle, ellipse, group, icon, inked_line, line, path, rect, save, star

CLOUD = "M-30,34A25,25 0 0 1 -35,-15A33,33 0 0 1 27,-19A27,27 0 0 1 32,34Z"
DIGITS = {1: "M-8,-8L2,-16V16", 2: "M-10,-8Q-8,-17 1,-17Q16,-14 6,0L-10,16H11",
          3: "M-9,-16H9L-1,-3Q13,-2 11,8Q6,22 -10,13"}
METALS = {1: "gold", 2: "steel", 3: "wood"}


def cloud(fill):
    return path(CLOUD, fill, 7) + line("M-24,-16Q-18,-34 -2,-35", "#fff", 5, 0.7)


def phone():
    return (rect(-36, -58, 72, 116, 14, "panel", 7) + rect(-27, -44, 54, 80, 5, "sky", 0)
            + path("M-27,36V22Q0,10 27,22V36Z", "green", 0) + group(shield(), y=-10, scale=0.36)
            + circle(0, 46, 4, "#bdb3dd", 0))


def calendar():
    days = "".join(rect(-36 + 26 * (i % 3), -6 + 24 * (i // 3), 20, 18, 4, "#f5b02e" if i == 4 else "#cbb98c", 0)
                   for i in range(6))
    return (rect(-50, -44, 100, 96, 14, "paper", 7) + path("M-50,-16V-30Q-50,-44 -36,-44H36Q50,-44 50,-30V-16Z", "red", 7)
            + days + inked_line("M-24,-52V-36M24,-52V-36", "#f4f8fb", 5))


def numeral(rank):
    return line(DIGITS[rank], INK, 15) + line(DIGITS[rank], "#fff", 7)


def medal(rank):
    return (path("M-28,10L-44,54L-24,48L-12,60L0,20Z", "red", 5) + path("M28,10L44,54L24,48L12,60L0,20Z", "blue", 5)
            + path(star(0, -10, 50, 42, 12), METALS[rank], 6) + circle(0, -10, 32, INK, 0, opacity=0.16)
            + group(numeral(rank), y=-10, scale=1.1))


def podium():
    def step(x, top, rank):
        return (rect(x - 68, top, 136, 290 - top, 10, "plum", 7) + rect(x - 76, top - 8, 152, 24, 9, METALS[rank], 6)
                + group(numeral(rank), x=x, y=(top + 304) / 2, scale=1.4))
    return (ellipse(240, 290, 236, 18, "#000", 0, opacity=0.25) + step(100, 185, 2) + step(380, 210, 3) + step(240, 140, 1)
            + group(cup(), x=240, y=70, scale=1.1))


def herald():
    page = (rect(-74, -84, 148, 172, 4, "white", 7) + line("M-48,-46H48", "#d6362f", 12)
            + line("M-48,-16H48M-48,6H48M-48,28H4", "#9a8fb8", 8)
            + "".join(rect(-100, y + 8, 200, 12, 6, "gold", 6) + rect(-86, y, 172, 28, 13, "wood", 7) for y in (-108, 76))
            + path(star(42, 46, 25, 20, 9), "red", 5) + path(star(42, 47, 12, 5), "#ffe680", 0))
    sparkles = "".join(path(star(x, y, r, r * 0.35, 4), "gold", 4) for x, y, r in ((-116, -44, 20), (116, 30, 17), (104, -112, 13)))
    return circle(0, 0, 134, "#f5b02e", 0, opacity=0.25) + group(page, rotate=-7) + sparkles


def arena():
    """Stands full of spectators at dusk, above a floor of sand. It is dim, to stay behind the cards."""
    chance = random.Random(5)
    shapes = [rect(3, 3, 1694, 614, 26, "#2b2550", 0)]
    shapes += [circle(chance.uniform(30, 1670), chance.uniform(16, 110), chance.uniform(1.2, 2.6), "#fff", 0, opacity=0.5)
               for _ in range(50)]

    def sag(x):
        return 200 * (x / 1700) * (1 - x / 1700)

    def tier(top, color):
        return path(f"M3,{top}Q850,{top + 100} 1697,{top}V591Q1697,617 1671,617H29Q3,617 3,591Z", color, 0)

    for top, color in ((120, "#3a3163"), (190, "#41376c"), (260, "#483d75")):
        for x in range(24, 1690, 33):
            tint = chance.choice(("#55488a", "#4a5a9c", "#7a4a7c", "#5d5194"))
            y = top + sag(x) - chance.uniform(20, 28)
            shapes += [circle(x, round(y), 9, tint, 0), rect(x - 12, round(y) + 9, 24, 26, 9, tint, 0)]
        shapes.append(tier(top, color))
    shapes.append(tier(290, "#554880"))
    for index, x in enumerate(range(85, 1700, 170)):
        y = round(330 + sag(x))
        shapes.append(path(f"M{x - 40},{y + 130}V{y + 40}A40,40 0 0 1 {x + 40},{y + 40}V{y + 130}Z", "#332b58", 0))
        if x < 1600:
            shapes.append(path(f"M{x + 67},{y - 34}h36v78l-18,-14l-18,14Z", ("#8c4468", "#44609f")[index % 2], 0))
    shapes += [tier(440, "#7a5f6e"), ellipse(850, 556, 640, 48, "#95757a", 0, opacity=0.6), rect(3, 3, 1694, 614, 26, "none", 6)]
    return shapes


def banner(fill):
    return (path("M20,22H264V470L142,534L20,470Z", fill, 7) + path("M20,22H264V470L142,534L20,470Z", INK, 0, opacity=0.14)
            + line("M32,30V462L142,520L252,462V30", "#ffd45e", 4, 0.85) + rect(12, 12, 260, 20, 9, "wood", 6)
            + circle(15, 22, 12, "gold", 5) + circle(269, 22, 12, "gold", 5))


def versus():
    letters = "M-36,-18L-22,20L-7,-18M33,-14Q22,-24 13,-15Q8,-6 22,0Q38,7 31,17Q20,26 9,14"
    return path(star(0, 0, 60, 46, 10), "red", 6) + line(letters, INK, 21) + line(letters, "#ffe680", 10)


def white_flag():
    return group(inked_line("M-28,54V-48", "#c98a4b", 5)
                 + path("M-24,-46Q-6,-56 10,-44Q26,-34 46,-42L38,-20L46,4Q26,12 10,2Q-6,-8 -24,2Z", "white", 5)
                 + circle(-28, -52, 6, "gold", 4), rotate=12)


def skull():
    return (inked_line("M-46,-30L46,46M46,-30L-46,46", "#ecd6a4", 9)
            + path("M-22,44V26Q-42,18 -42,-8Q-42,-48 0,-48Q42,-48 42,-8Q42,18 22,26V44Z", "white", 7)
            + circle(-17, -6, 11, INK, 0) + circle(17, -6, 11, INK, 0) + path("M0,8L6,20H-6Z", INK, 0)
            + line("M-8,32V42M8,32V42", INK, 4))


def trophy():
    leaves = "".join(group(ellipse(0, -50, 10, 5, "green", 2.5), y=2, rotate=side * turn)
                     for side in (-1, 1) for turn in (88, 106, 124, 142))
    return leaves + group(cup(), scale=0.88)


def plate(name, fill, rim):
    save(f"online/{name}", 96, 108, rect(3, 3, 90, 102, 22, fill, 6), rect(8, 8, 80, 92, 17, "none", 4, rim), borders=(30,) * 4)


def draw():
    icons = {
        "cloud": cloud("blue") + inked_line("M0,20V-8M-13,3L0,-10L13,3", width=7),
        "cloud_broken": group(cloud("grey"), y=-14) + path("M6,-10L-18,26H-2L-10,58L22,14H6L18,-10Z", "orange", 6),
        "device": phone(), "week": calendar(), "versus": versus(), "white_flag": white_flag(), "skull": skull(),
        "trophy": trophy(),
        "frame": rect(-57, -57, 114, 114, 17, "none", 13) + rect(-57, -57, 114, 114, 17, "none", 6, "#fff"),
        "highlight": rect(-58, -58, 116, 116, 15, "none", 10, "#fff"),
        "unknown": rect(-62, -62, 124, 124, 18, "#2e2745", 0) + path("M-42,62Q-40,24 0,24Q40,24 42,62Z", "#5b5082", 0)
                   + circle(0, -10, 30, "#5b5082", 0),
        **{f"medal_{rank}": medal(rank) for rank in METALS},
    }
    for name, shapes in icons.items():
        icon(f"online/{name}", shapes)
    save("online/news", 280, 280, herald(), origin=(140, 140))
    save("online/podium", 480, 312, podium())
    save("online/gap", 120, 36, *(circle(x, 18, 8, "#bdb3dd", 0) for x in (28, 60, 92)))
    save("online/arena", 1700, 620, *arena())
    for hue in ("blue", "red", "grey"):
        save(f"online/banner_{hue}", 284, 540, banner(hue))
    for name, fill in {0: "#9084bd", **METALS, "own": "blue"}.items():
        save(f"online/row_{name}", 96, 112, rect(3, 3, 90, 106, 22, fill, 5), line("M24,11H72", "#fff", 4, 0.3), borders=(30,) * 4)
    plate("slot_unknown", "#3b3358", "#5b5082")
    plate("slot_player", "#23487f", GRADIENTS["blue"][0])
    plate("slot_opponent", "#5e2238", GRADIENTS["red"][1])
    save("online/slot_glow", 128, 128, *(rect(i, i, 128 - 2 * i, 128 - 2 * i, 42 - i, "#fff", 0, opacity=0.16)
                                         for i in range(2, 20, 3)), borders=(48,) * 4)

    icon("notifications/small_icon", path("M0,-56Q24,-42 48,-42Q52,30 0,58Q-52,30 -48,-42Q-24,-42 0,-56Z", "#fff", 0))
    icon("notifications/large_icon", group(sword(), rotate=-42), group(sword(), rotate=42), group(shield(), scale=0.7))
