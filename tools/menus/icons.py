"""The icons that many screens share."""
from .svg import INK, circle, group, icon, inked_line, line, path, polar, polygon, rect, star


def coin():
    return (circle(0, 0, 54, "gold", 8) + circle(0, 0, 36, "none", 6, "#c9791a")
            + path(star(0, 1, 23, 11), "#c9791a", 3, "#c9791a") + line("M-38,-20Q-28,-40 -6,-43", "#fff", 6, 0.85))


def gem():
    outline = "M-30,-44H30L57,-12L0,54L-57,-12Z"
    return (path(outline, "purple", 0) + path("M22,-12H57L0,54Z", "#7a22b8", 0, opacity=0.55)
            + path("M0,-44L22,-12H-22Z", "#fff", 0, opacity=0.45) + path("M-30,-44L-22,-12H-57Z", "#fff", 0, opacity=0.3)
            + line("M-55,-12H55M-22,-12L0,50L22,-12", "#fff", 3, 0.55) + line(outline, INK, 8))


def cup():
    return (inked_line("M-30,-36H-50Q-52,-2 -22,2M30,-36H50Q52,-2 22,2", "#f5b02e", 7) + rect(-9, 10, 18, 30, 3, "#c9791a", 7)
            + path("M-35,-52H35Q37,16 0,20Q-37,16 -35,-52Z", "gold", 7) + rect(-30, 36, 60, 20, 6, "wood", 7)
            + path(star(0, -20, 17, 8), "#fff6d0", 0))


def shard():
    outline = "M8,-58L40,-14L26,42L-10,58L-38,16L-24,-30Z"
    return (path(outline, "teal", 0) + path("M8,-58L2,-4L-38,16L-24,-30Z", "#fff", 0, opacity=0.4)
            + path("M2,-4L40,-14L26,42L-10,58Z", "#0d6470", 0, opacity=0.35) + line(outline, INK, 7))


def gear():
    teeth = [polar(0, 0, radius, tooth * 45 + turn) for tooth in range(8)
             for radius, turn in ((40, -14), (55, -9), (55, 9), (40, 14))]
    return path(polygon(teeth), "steel", 8) + circle(0, 0, 17, "#4a3f68", 7)


def sword():
    return (path("M0,-72L12,-56V26H-12V-56Z", "steel") + line("M0,-52V22", "#9fb0c4", 3) + rect(-6, 30, 12, 26, 3, "wood")
            + rect(-24, 22, 48, 12, 6, "gold") + circle(0, 60, 8, "gold"))


def shield():
    return (path("M0,-56Q24,-42 48,-42Q52,30 0,58Q-52,30 -48,-42Q-24,-42 0,-56Z", "steel", 7)
            + path("M0,-41Q18,-31 36,-30Q36,22 0,43Q-36,22 -36,-30Q-18,-31 0,-41Z", "blue", 4)
            + path("M0,-39V41Q34,21 34,-28Q18,-29 0,-39Z", INK, 0, opacity=0.15))


def draw():
    arrow = path("M-50,-18H2V-46L54,0L2,46V18H-50Z", "white", 9)
    icons = {
        "gold": coin(), "gem": gem(), "cup": cup(), "shard": shard(), "settings": gear(), "shield": shield(),
        "sword": group(sword(), rotate=45),
        "swords": group(sword(), rotate=-42, scale=0.95) + group(sword(), rotate=42, scale=0.95),
        "star": path(star(0, 5, 60, 31), "gold", 8) + line("M-34,-8L-13,-12L-2,-33", "#fff", 5, 0.7),
        "star_empty": path(star(0, 5, 60, 31), "#5b5082", 8),
        "close": inked_line("M-34,-34L34,34M34,-34L-34,34", width=22),
        "plus": inked_line("M0,-38V38M-38,0H38", width=24),
        "check": inked_line("M-40,4L-12,34L42,-32", "#9be15d", 22),
        "next": arrow, "back": group(arrow, rotate=180),
        "up": group(path("M-50,-20H2V-46L54,0L2,46V20H-50Z", "green", 8), rotate=-90),
        "play": path("M-32,-48L50,0L-32,48Z", "white", 9),
        "info": inked_line("M-12,-8H2V40M-14,42H18", width=18) + circle(0, -42, 15, "#fff"),
        "home": path("M0,-54L56,0H40V50H13V16H-13V50H-40V0H-56Z", "white", 9),
        "lock": inked_line("M-24,-4V-24A24,24 0 0 1 24,-24V-4", "#c9d3df", 11) + rect(-43, -10, 86, 66, 13, "gold", 7)
                + circle(0, 16, 9, INK, 0) + line("M0,18V36", INK, 8),
        "clock": circle(0, 0, 54, "blue", 7) + circle(0, 0, 40, "white", 5) + line("M0,-26V0L18,13", INK, 8),
        "heart": path("M0,52Q-58,12 -54,-22Q-50,-48 -26,-48Q-8,-48 0,-28Q8,-48 26,-48Q50,-48 54,-22Q58,12 0,52Z", "red", 8)
                 + line("M-38,-18Q-36,-32 -24,-33", "#fff", 6, 0.7),
        "advert": rect(-56, -42, 112, 84, 16, "panel", 7) + rect(-32, -32, 64, 64, 8, "blue", 0)
                  + "".join(rect(x, y, 10, 12, 3, "#fff", 0) for x in (-48, 38) for y in (-28, -6, 16))
                  + path("M-12,-20L20,0L-12,20Z", "#fff", 5),
    }
    for name, shapes in icons.items():
        icon(f"icons/{name}", shapes)
    for index, name in ((0, "gold"), (1, "gem"), (2, "star"), (3, "cup")):
        icon(f"inline/{index}", icons[name])
