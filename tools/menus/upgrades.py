"""The pictures of the upgrade screen, its talents and the research screen."""
from .icons import coin, shield, sword
from .svg import INK, circle, ellipse, group, icon, inked_line, line, path, polar, polygon, rect, save, star

DIM, DIM_OPACITY = "#120e1c", 0.68  # kDim in foundation/kit/palette.h


def heart():
    return (path("M0,52Q-58,12 -54,-22Q-50,-48 -26,-48Q-8,-48 0,-28Q8,-48 26,-48Q50,-48 54,-22Q58,12 0,52Z", "red", 8)
            + line("M-38,-18Q-36,-32 -24,-33", "#fff", 6, 0.7))


def bolt():
    return path("M14,-60L-38,10H-6L-16,60L40,-16H6Z", "gold", 8) + line("M4,-34L-20,0", "#fff", 5, 0.7)


def pickaxe():
    return group(rect(-7, -44, 14, 108, 6, "wood", 7),
                 path("M-60,-18Q-34,-58 0,-56Q34,-58 60,-18Q30,-36 0,-32Q-30,-36 -60,-18Z", "steel", 7),
                 rect(-11, -60, 22, 32, 5, "gold", 6), rotate=35, scale=0.92)


def bag():
    return (path("M-16,-26L-30,-54Q-14,-46 0,-56Q14,-46 30,-54L16,-26Z", "wood", 7)
            + path("M-16,-28Q-58,4 -50,36Q-44,56 0,56Q44,56 50,36Q58,4 16,-28Z", "wood", 7)
            + rect(-22, -34, 44, 12, 6, "red", 6) + line("M-34,8Q-40,22 -36,34", "#fff", 5, 0.45)
            + group(coin(), y=20, scale=0.46))


def price_tag():
    return group(path("M-58,0L-30,-34H54V34H-30Z", "paper", 8), circle(-30, 0, 7, INK, 0), group(coin(), x=18, scale=0.48),
                 rotate=-35, scale=0.95)


def banner():
    return (path("M-32,-48Q-8,-58 12,-46Q32,-36 56,-44L42,-16L56,12Q32,20 12,10Q-8,-2 -32,8Z", "red", 7)
            + path(star(4, -19, 16, 7), "#ffe680", 0) + rect(-44, -52, 12, 112, 5, "wood") + circle(-38, -56, 10, "gold"))


def medal():
    return (path("M-38,-58H-10L14,-6H-12Z", "blue") + path("M38,-58H10L-14,-6H12Z", "red") + circle(0, 22, 36, "gold", 7)
            + path(star(0, 23, 23, 11), "#fff6d0", 4, "#c9791a"))


def burning_sword():
    return (path("M0,58Q-52,54 -48,6Q-46,-14 -32,-30Q-30,-12 -20,-10Q-24,-44 4,-64Q4,-38 24,-26Q28,-34 28,-44Q54,-18 50,14"
                 "Q46,54 0,58Z", "orange", 7)
            + path("M0,48Q-30,44 -28,14Q-14,20 -10,-14Q30,4 28,24Q24,46 0,48Z", "#ffe680", 0)
            + group(sword(), y=6, scale=0.82))


def drum():
    return (inked_line("M-46,-56L-8,-22M46,-56L8,-22", "#ecd6a4", 6)
            + path("M-48,-14V36Q0,66 48,36V-14Z", "red", 7) + line("M-46,0L-26,44L0,8L26,44L46,0", "#ffe680", 5)
            + line("M-48,-14V36Q0,66 48,36V-14", INK, 7) + ellipse(0, -14, 48, 17, "paper", 7))


def crown():
    return (path("M-46,30L-56,-28L-24,-2L0,-44L24,-2L56,-28L46,30Z", "gold", 7) + rect(-48, 26, 96, 20, 6, "gold", 7)
            + "".join(circle(x, y, 8, "white", 5) for x, y in ((-55, -32), (0, -48), (55, -32)))
            + path("M0,-8L11,6L0,20L-11,6Z", "red", 4))


def flask():
    return (path("M-14,-46V-18Q-48,-4 -46,22Q-42,58 0,58Q42,58 46,22Q48,-4 14,-18V-46Z", "white", 7)
            + group(heart(), y=22, scale=0.56) + rect(-20, -60, 40, 18, 6, "wood"))


def chest():
    return ("".join(group(coin(), x=x, y=y, scale=0.42) for x, y in ((0, -34), (-28, -16), (28, -16), (0, -8)))
            + path("M-54,-4H54L48,50H-48Z", "wood", 7) + rect(-57, -8, 114, 17, 5, "gold")
            + line("M-32,12V47M32,12V47", "#f5b02e", 8) + rect(-11, 2, 22, 26, 6, "gold") + circle(0, 16, 4, INK, 0))


def hourglass():
    return (path("M-30,-46Q-32,-12 -7,0Q-32,12 -30,46H30Q32,12 7,0Q32,-12 30,-46Z", "white", 7)
            + path("M-20,-26H20Q14,-12 0,-6Q-14,-12 -20,-26ZM-24,42Q0,8 24,42Z", "#f5b02e", 0)
            + rect(-40, -58, 80, 14, 6, "wood") + rect(-40, 44, 80, 14, 6, "wood"))


def gift():
    return (inked_line("M0,-28Q-34,-66 -34,-38Q-30,-26 0,-28Q30,-26 34,-38Q34,-66 0,-28", "#ffe680", 7)
            + rect(-42, -10, 84, 64, 8, "purple", 7) + rect(-51, -28, 102, 26, 7, "purple", 7) + rect(-10, -28, 20, 82, 2, "gold"))


def hand():
    """Points up."""
    return (path("M-22,40Q-38,24 -50,2Q-52,-12 -38,-10L-22,6V-48Q-22,-59 -11,-59Q0,-59 0,-48V-20Q14,-28 18,-14Q32,-20 35,-6"
                 "Q50,-10 50,6Q50,28 38,40Z", "white", 7)
            + line("M0,-20V-2M18,-14V2M35,-6V6", INK, 4) + rect(-28, 38, 72, 21, 6, "blue", 7))


def medallion(fill, emblem):
    return (circle(0, 0, 60, "gold", 5) + circle(0, 0, 51, fill, 4)
            + path("M-44,-14A46,46 0 0 1 44,-14Q0,-28 -44,-14Z", "#fff", 0, opacity=0.2) + group(emblem, scale=0.72))


def plaque(fill, emblem):
    def hexagon(radius):
        return polygon(polar(0, 0, radius, corner * 60 + 30) for corner in range(6))
    return path(hexagon(61), "steel", 5) + path(hexagon(52), fill, 4) + group(emblem, scale=0.7)


def pine(x, y, scale):
    return group(path("M0,-90L22,-50H12L32,-18H18L40,14H-40L-18,-18H-32L-12,-50H-22Z", "#4f8f6a", 0), x=x, y=y, scale=scale)


def cloud(x, y, scale):
    return group(path("M-60,0Q-60,-26 -32,-24Q-24,-52 6,-44Q26,-42 30,-22Q60,-26 60,0Z", "#fff", 0, opacity=0.6),
                 x=x, y=y, scale=scale)


def stage():
    """A meadow with a stone dais for the figure."""
    tufts = "".join(line(f"M{x - 8},{y - 10}L{x - 4},{y}M{x},{y - 15}V{y}M{x + 8},{y - 10}L{x + 4},{y}", "#3d8436", 3)
                    for x, y in ((34, 520), (388, 512), (52, 606), (372, 610), (110, 492), (322, 488)))
    save("upgrades/stage", 420, 632, rect(3, 3, 414, 626, 24, "sky", 0), cloud(84, 214, 1), cloud(346, 168, 0.8),
         path("M3,400L70,318L128,384L196,340L262,392L340,296L417,388V520H3Z", "#8fa9cf", 0),
         path("M70,318L92,343L74,338L62,348L50,342ZM340,296L366,327L346,320L332,334L316,326Z", "#fff", 0, opacity=0.7),
         path("M3,436Q110,392 230,432Q330,404 417,428V540H3Z", "#7db784", 0),
         pine(44, 452, 0.9), pine(88, 450, 0.6), pine(378, 452, 1), pine(336, 452, 0.55),
         path("M3,474Q210,436 417,474V605Q417,629 393,629H27Q3,629 3,605Z", "green", 0), tufts,
         path("M66,556V576A144,34 0 0 0 354,576V556Z", "#77718a", 5), ellipse(210, 556, 144, 34, "#cfcadb", 5),
         ellipse(210, 556, 116, 24, "none", 3, "#a9a3ba"), rect(3, 3, 414, 626, 24, "none", 6))


def frames():
    save("upgrades/shade", 96, 96, rect(3, 3, 90, 90, 22, INK, 0, opacity=0.68), borders=(30,) * 4)
    corners = "M0,0H26Q0,0 0,26ZM96,0V26Q96,0 70,0ZM96,96H70Q96,96 96,70ZM0,96V70Q0,96 26,96Z"
    save("upgrades/window", 96, 96, path(corners, DIM, 0, opacity=DIM_OPACITY),
         rect(3, 3, 90, 90, 21, "none", 6, "#ffe680"), borders=(32,) * 4)
    save("technology/border", 96, 96, rect(8, 8, 80, 80, 17, "none", 6, "#fff"), borders=(30,) * 4)


def draw():
    blade = group(sword(), rotate=45)
    talents = [("green", bag()), ("teal", heart()), ("red", blade), ("blue", bolt()), ("purple", shield()),
               ("sky", banner()), ("teal", medal()), ("panel", burning_sword()), ("green", drum()), ("purple", crown())]
    technologies = [("red", blade), ("green", flask()), ("purple", shield()), ("teal", price_tag()), ("blue", chest()),
                    ("orange", group(bolt(), x=-18, y=-10, scale=0.8) + group(blade, x=12, y=8, scale=0.9)),
                    ("sky", pickaxe()), ("green", bag()),
                    ("purple", group(hourglass(), x=-10) + group(coin(), x=32, y=28, scale=0.5))]
    for index, (fill, emblem) in enumerate(talents):
        icon(f"talents/{index}", medallion(fill, emblem))
    for index, (fill, emblem) in enumerate(technologies):
        icon(f"technology/{index}", plaque(fill, emblem))
    icon("talents/empty", circle(0, 0, 54, "#2a2340", 5), circle(0, 0, 44, "none", 3, "#675a8f"),
         path(star(0, 2, 30, 14), "#4a3f68", 4, "#4a3f68"))
    icon("talents/pack", gift())
    icon("technology/info", circle(0, 0, 56, "blue", 10), line("M0,-2V32", "#fff", 18), circle(0, -30, 11, "#fff", 0))
    icon("upgrades/pickaxe", pickaxe())
    icon("icons/hand", hand())
    stage()
    frames()
