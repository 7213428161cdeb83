"""The battle's HUD: its plates, its icons and the pictures of the support offers."""
from .icons import coin, shield, sword
from .svg import INK, circle, ellipse, group, icon, inked_line, line, path, rect, save, star


def plate(name, fill):
    save(name, 96, 84, rect(3, 3, 90, 78, 24, fill), rect(9, 9, 78, 66, 18, "none", 3, "#fff", 0.18), borders=(32,) * 4)


def crest(name, fill):
    outline = "M38,4Q54,12 72,12Q76,58 38,76Q0,58 4,12Q22,12 38,4Z"
    save(name, 76, 80, path(outline, fill), line("M13,20Q26,19 38,13Q50,19 63,20", "#fff", 4, 0.5))


def bust(fill):
    return path("M-38,54Q-40,8 0,8Q40,8 38,54Z", fill, 8) + circle(0, -22, 28, fill, 8)


def arms():
    return (group(sword(), x=-6, y=-4, rotate=-42, scale=0.95) + group(sword(), x=6, y=-4, rotate=42, scale=0.95)
            + group(shield(), y=12, scale=0.74))


def potion():
    flask = "M-14,-40V-18Q-44,-6 -44,20Q-42,58 0,58Q42,58 44,20Q44,-6 14,-18V-40Z"
    return (path(flask, "white", 0) + path("M-42,8Q-20,-2 0,8Q22,18 42,8Q50,58 0,58Q-50,58 -42,8Z", "purple", 0)
            + line(flask, INK, 8) + rect(-20, -58, 40, 20, 6, "wood", 7) + path(star(2, 33, 17, 6, 4), "#fff", 0)
            + line("M-31,20Q-31,34 -22,42", "#fff", 5, 0.7))


def hourglass():
    glass = "M-30,-44Q-32,-12 -7,0Q-32,12 -30,44H30Q32,12 7,0Q32,-12 30,-44Z"
    return (path(glass, "#dff3ff", 0) + path("M-24,-24H24Q16,-8 2,-2V22Q22,26 28,44H-28Q-22,26 -2,22V-2Q-16,-8 -24,-24Z", "gold", 0)
            + line(glass, INK, 7) + rect(-42, -58, 84, 17, 7, "wood", 7) + rect(-42, 41, 84, 17, 7, "wood", 7))


def statue(fill):
    return (rect(-40, 34, 80, 22, 5, fill, 8) + path("M-24,34L-18,0H18L24,34Z", fill, 8) + circle(0, -16, 21, fill, 8)
            + path("M-22,-28L-26,-58L-11,-46L0,-60L11,-46L26,-58L22,-28Z", "gold", 7))


def flag(fill):
    return (path("M-30,-48Q-6,-60 12,-46Q32,-34 54,-44V12Q32,24 12,12Q-6,0 -30,12Z", fill, 8)
            + inked_line("M-36,-52V52", "#c98a4b", 9))


def plus_mark(x, y):
    return group(path("M-9,-26H9V-9H26V9H9V26H-9V9H-26V-9H-9Z", "green", 7), x=x, y=y)


def advantages():
    coins = "".join(group(coin(), x=x, y=y, scale=0.44) for x, y in ((-34, 34), (34, 34), (0, 36)))
    return group(sword(), y=-8, rotate=-36, scale=0.8) + group(sword(), y=-8, rotate=36, scale=0.8) + coins


def draw():
    plate("hud/plate", "panel")
    plate("hud/plate_red", "red")
    crest("hud/crest_blue", "blue")
    crest("hud/crest_red", "red")
    save("hud/map", 96, 60, rect(3, 3, 90, 54, 20, "panel"), rect(12, 12, 72, 36, 12, "#d9cf94", 0, opacity=0.3),
         borders=(28, 0, 28, 0))
    save("hud/map_dot", 16, 16, circle(8, 8, 6.5, "#fff", 2))
    save("hud/map_view", 64, 72, rect(6, 6, 52, 60, 12, "#fff", 0, opacity=0.16), rect(6, 6, 52, 60, 12, "none", 11),
         rect(6, 6, 52, 60, 12, "none", 5, "#ffe680"))
    save("hud/offer", 150, 170, rect(3, 3, 144, 164, 22, "gold"), rect(11, 11, 128, 112, 15, "sky", 4),
         path("M3,118H147V145Q147,167 125,167H25Q3,167 3,145Z", "panel"))

    icons = {
        "population": group(bust("#9fb0c4"), x=24, y=-6, scale=0.78) + group(bust("white"), x=-14, y=2),
        "pause": rect(-40, -48, 30, 96, 9, "white", 9) + rect(10, -48, 30, 96, 9, "white", 9),
        "help": inked_line("M-27,-22Q-25,-47 1,-47Q28,-46 28,-23Q27,-8 10,-1Q0,4 0,14", width=19) + circle(0, 47, 13, "#fff"),
        "retry": inked_line("M36,18A39,39 0 1 1 20,-31", width=18) + path("M8,-8L54,-6L42,-54Z", "#fff", 7),
        "off": inked_line("M-46,46L46,-46", "#e5483a", 10),
        "surrender": flag("white"), "wave": flag("red") + ellipse(10, -17, 12, 11, "#fff", 4),
        "troops": arms(), "boosters": potion(), "hourglass": hourglass(), "statue": statue("white"),
        "offer_heal": group(statue("steel"), x=-10) + plus_mark(34, 8),
        "offer_time": group(hourglass(), x=-12, scale=0.95) + plus_mark(34, 8),
        "offer_advantages": advantages(),
    }
    for name, shapes in icons.items():
        icon(f"hud/{name}", shapes)
