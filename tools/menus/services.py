"""The pictures of the local services' sheets: login, purchase and the house adverts."""
from .icons import coin, gem
from .svg import circle, ellipse, group, icon, inked_line, line, path, polar, polygon, rect, save, star


def no_picture():
    return (rect(-64, -64, 128, 128, 18, "plum", 0) + circle(0, -2, 52, "#fff", 0, opacity=0.12)
            + path("M-40,61Q-38,24 0,24Q38,24 40,61Z", "grey", 5) + circle(0, -10, 29, "grey", 5))


def shopping_bag():
    return (group(coin(), x=-20, y=-26, scale=0.38) + group(gem(), x=20, y=-30, rotate=14, scale=0.42)
            + path("M-44,-18H44L52,50Q52,58 44,58H-44Q-52,58 -52,50Z", "red", 6)
            + path("M-40,-14H40L42,0H-42Z", "#fff", 0, opacity=0.25)
            + inked_line("M-22,0Q-22,26 0,26Q22,26 22,0", "#fbf0d4", 5) + path(star(32, 40, 11, 5), "gold", 3))


def sunburst():
    rays = "".join(polygon([(0, 0), polar(0, 0, 256, turn), polar(0, 0, 256, turn + 11.25)])
                   for turn in (i * 22.5 for i in range(16)))
    return path(rays, "#fff", 0, opacity=0.11) + "".join(circle(0, 0, r, "#fff", 0, opacity=0.14) for r in (27, 21))


def podium():
    return (ellipse(310, 128, 304, 46, "#000", 0, opacity=0.22)
            + path("M40,50V112A270,44 0 0 0 580,112V50Z", "red", 7) + line("M46,96A270,44 0 0 0 574,96", "#ffd45e", 8)
            + ellipse(310, 50, 270, 44, "paper", 7))


def draw():
    icon("services/no_picture", no_picture())
    icon("services/purchase", shopping_bag())
    save("services/sunburst", 512, 512, sunburst(), origin=(256, 256))
    save("services/podium", 620, 180, podium())
    save("services/banner", 320, 54, rect(2, -14, 316, 66, 14, "panel", 4), line("M16,46H304", "#d9a13b", 2))
