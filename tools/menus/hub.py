"""The icons of the hub's and the map's buttons."""
from .icons import coin, cup, gem, sword
from .svg import INK, circle, ellipse, group, icon, inked_line, line, path, polar, polygon, rect, star


def shine(data, width=5):
    return line(data, "#fff", width, 0.7)


def sparkle(x, y, size):
    return path(star(x, y, size, size * 0.35, 4), "#fff6c0", 3)


def campaign():
    return (path("M-56,-38L-20,-50L20,-38L56,-50V40L20,52L-20,40L-56,52Z", "paper")
            + path("M-20,-47L20,-35V49L-20,37Z", "#b98a4a", 0, opacity=0.3)
            + path("M-48,-6L-36,-28L-24,-6Z", "#5aa34a", 3) + path("M14,38L30,14L46,34Z", "grey", 3)
            + line("M-42,34L-34,28M-23,22L-14,22M-4,16L1,8M8,-1L16,-6", "#c22f2a", 6)
            + inked_line("M28,-8V-54", "#c98a4b", 1) + path("M28,-58H60L51,-45L60,-32H28Z", "red", 5))


def helmet(plume, metal):
    return (path("M-30,-22Q-34,-60 6,-60Q40,-58 54,-26L30,-20Z", plume)
            + line("M-14,-34L-18,-50M4,-36L6,-54M20,-32L30,-46", INK, 3, 0.4)
            + path("M-38,4Q-38,-36 0,-36Q38,-36 38,4L42,44L12,56V16H-12V56L-42,44Z", metal)
            + path("M-28,2L-5,8V-2H5V8L28,2L26,16L12,22V48H-12V22L-26,16Z", INK, 0) + shine("M-27,-10Q-22,-24 -8,-27"))


def duel():
    def fighter(x, cloth, flip):
        head = (path("M-20,-8L-40,-16L-34,-2L-42,10L-20,2Z", cloth, 4) + circle(0, 0, 26, "#3a3152", 5)
                + path("M-24,-13L23,-15L26,-4L-26,-1Z", cloth, 4) + path("M4,4L20,6L17,13L7,12Z", "#fff", 0))
        return f'<g transform="translate({x},28) scale({flip * 0.86},0.86)">{head}</g>'
    return (group(sword(), y=-10, rotate=-36, scale=0.8) + group(sword(), y=-10, rotate=36, scale=0.8)
            + fighter(-25, "blue", 1) + fighter(25, "gold", -1))


def tower():
    return (path("M-28,-16H28L36,56H-36Z", "grey") + line("M-28,8H-8M10,22H30M-30,34H-16", INK, 3, 0.4)
            + inked_line("M0,-40V-57", "#c98a4b", 0) + path("M2,-61H30L22,-52L30,-43H2Z", "blue", 4)
            + path("M-40,-40H-22V-30H-9V-40H9V-30H22V-40H40V-10H-40Z", "steel")
            + path("M-11,56V36Q0,20 11,36V56Z", "wood", 4) + rect(-6, -1, 12, 18, 6, "gold", 4))


def challenges():
    rings = "".join(circle(-4, 6, r, fill, 6 if r == 50 else 0) for r, fill in ((50, "white"), (38, "blue"), (26, "white"), (14, "red")))
    return rings + inked_line("M-2,4L42,-40", "#c98a4b", 3) + path("M32,-30L32,-48L46,-60L48,-46L60,-44L50,-30Z", "gold", 4)


def anvil():
    return (path("M-58,-2H46V18Q22,20 20,36L38,46V56H-32V46L-14,36Q-14,22 -30,20Q-50,16 -58,-2Z", "steel") + shine("M-40,6H34", 4)
            + path("M-10,-8V-28H-26L6,-60L38,-28H22V-8Z", "green") + sparkle(-42, -30, 14))


def flask():
    body = "M-14,-44H14V-16L46,36Q52,56 30,56H-30Q-52,56 -46,36L-14,-16Z"
    return (path(body, "#e8f6ff", 0) + path("M-28,8Q-10,0 2,8T29,8L46,36Q52,56 30,56H-30Q-52,56 -46,36Z", "green", 0) + line(body)
            + rect(-22, -56, 44, 14, 6, "steel", 5) + circle(-10, 36, 7, "#fff", 0, opacity=0.7)
            + circle(14, 26, 5, "#fff", 0, opacity=0.7) + circle(2, -8, 5, "green", 3) + sparkle(42, -28, 15))


def boosters():
    return (rect(-13, -44, 26, 26, 3, "#e8f6ff") + circle(0, 16, 42, "purple") + rect(-17, -58, 34, 18, 5, "wood", 5)
            + path("M8,-14L-18,22H-2L-8,48L20,8H3Z", "gold", 4) + shine("M-30,8Q-27,-8 -14,-14"))


def shop():
    stripes = "".join(path(f"M{-44 + i * 17.6:.1f},-50h17.6L{-58 + (i + 1) * 23.2:.1f},-14q-11.6,18 -23.2,0Z",
                           "white" if i % 2 else "red", 5) for i in range(5))
    return (rect(-44, -20, 88, 60, 0, "panel") + group(coin(), x=-17, y=14, scale=0.36) + group(gem(), x=18, y=12, scale=0.36)
            + rect(-52, 28, 104, 28, 5, "wood") + stripes)


def missions():
    rows = "".join(line(f"M-4,{y}H26", "#a5814a", 6) + line(f"M-28,{y}l6,6l10,-13", "#2a8a2e", 6) for y in (-20, 2, 24))
    return rect(-40, -46, 80, 92, 4, "paper") + rows + rect(-50, -58, 100, 18, 9, "wood") + rect(-50, 40, 100, 18, 9, "wood")


def gift():
    return (path("M0,-28Q-20,-66 -36,-48Q-42,-28 0,-28Q42,-28 36,-48Q20,-66 0,-28Z", "gold") + rect(-42, -8, 84, 62, 6, "red")
            + rect(-50, -28, 100, 26, 6, "red") + rect(-10, -28, 20, 82, 0, "gold", 5))


def hourglass():
    glass = "M-30,-44H30Q32,-14 7,0Q32,14 30,44H-30Q-32,14 -7,0Q-32,-14 -30,-44Z"
    return (path(glass, "#d6f0ff", 0) + path("M-24,-24H24Q16,-8 2,0V20Q24,28 28,44H-28Q-24,28 -2,20V0Q-16,-8 -24,-24Z", "orange", 0)
            + line(glass) + rect(-42, -57, 84, 16, 7, "wood") + rect(-42, 41, 84, 16, 7, "wood"))


def calendar():
    return (rect(-48, -44, 96, 98, 12, "white") + path("M-48,-16V-32Q-48,-44 -36,-44H36Q48,-44 48,-32V-16Z", "red")
            + rect(-30, -57, 12, 26, 6, "steel", 4) + rect(18, -57, 12, 26, 6, "steel", 4)
            + path("M-22,-4H24V7L4,44H-13L6,10H-22Z", "gold", 5))


def wheel():
    fills = ("red", "gold", "blue", "green")
    slices = "".join(path(polygon([(0, 4)] + [polar(0, 4, 46, i * 45 + turn) for turn in (0, 15, 30, 45)]), fills[i % 4], 3)
                     for i in range(8))
    return circle(0, 4, 54, "gold") + slices + circle(0, 4, 11, "white", 5) + path("M-13,-60H13L0,-32Z", "white", 5)


def chest():
    return (rect(-50, -2, 100, 52, 6, "purple") + path("M-50,2V-14Q-50,-42 -22,-42H22Q50,-42 50,-14V2Z", "purple")
            + rect(-36, -40, 14, 90, 2, "gold", 4) + rect(22, -40, 14, 90, 2, "gold", 4) + rect(-12, -8, 24, 28, 7, "gold", 5)
            + circle(0, 5, 4, INK, 0))


def sack():
    return (group(coin(), x=-14, y=-38, scale=0.38) + group(gem(), x=18, y=-40, scale=0.4)
            + path("M-34,-30H34L22,-12Q56,14 48,42Q44,56 0,56Q-44,56 -48,42Q-56,14 -22,-12Z", "wood")
            + rect(-27, -18, 54, 11, 5, "red", 4) + path(star(0, 25, 23, 11), "gold", 4))


def news():
    return (inked_line("M-26,18L-18,46", "#c98a4b", 10) + path("M-46,-12Q0,-16 28,-48V44Q0,14 -46,16Z", "gold")
            + rect(-56, -16, 18, 36, 7, "red") + ellipse(28, -2, 13, 46, "#c9791a") + inked_line("M50,-22L56,-28M52,-2H57M50,18L56,24", width=2))


def wrench():
    jaw = "M-10,-56V-34L0,-28L10,-34V-56Q34,-46 28,-22Q24,-12 10,-6V50Q0,62 -10,50V-6Q-24,-12 -28,-22Q-34,-46 -10,-56Z"
    return group(path(jaw, "steel"), rotate=40)


def profile():
    return (rect(-62, -62, 124, 124, 12, "sky", 4) + path("M-44,62Q-42,24 0,24Q42,24 44,62Z", "blue", 5)
            + path("M-28,-20L-54,-30L-46,-14L-56,0L-28,-8Z", "blue", 4) + circle(2, -8, 36, "#3a3152", 5)
            + path("M-31,-26L33,-29L38,-14L-34,-10Z", "blue", 4) + path("M8,-3L29,-1L26,8L12,7Z", "#fff", 0))


def draw():
    icons = {
        "campaign": campaign(), "pvp": duel(), "endless": tower(), "challenges": challenges(), "upgrade": anvil(),
        "technology": flask(), "skins": helmet("red", "gold"), "army": helmet("blue", "steel"),
        "boosters": boosters(), "shop": shop(),
        "missions": missions(), "daily_gift": gift(), "hour_gift": hourglass(), "weekly_gift": calendar(), "wheel": wheel(),
        "limited_pack": chest() + sparkle(46, -44, 16), "starter_pack": sack(), "news": news(), "ranking": cup(),
        "progress": group(campaign(), y=4, scale=0.9) + path(star(-36, 36, 25, 12), "gold", 5), "cheats": wrench(), "profile": profile(),
        "medallion": circle(0, 0, 60, "panel", 5) + circle(0, 0, 53, "none", 3, "#d9a441"),
        "absent": circle(0, 0, 48, "none", 14, "#3b3355") + line("M-33,33L33,-33", "#3b3355", 14),
    }
    for name, shapes in icons.items():
        icon(f"hub/{name}", shapes)
