"""The twenty boosters' medallions, their copies for running text, and the frame of a booster's tile."""
from .icons import coin, shard, shield, sword
from .svg import INK, circle, ellipse, group, icon, inked_line, line, path, polar, polygon, rect, save, star

SKIN = "#2a2338"
DARK_GOLD = "#c9791a"
FIRST_INLINE = 4
# The shard has the inline number that would be Forced March's, which therefore comes after the last booster.
SHARD_INLINE, SPARE_INLINE = 19, 24


def medallion(fill):
    rays = "".join(polygon([(0, 0), polar(0, 0, 53, turn), polar(0, 0, 53, turn + 18)]) for turn in range(6, 360, 36))
    return circle(0, 0, 56, fill, 0) + path(rays, "#fff", 0, opacity=0.16) + circle(0, 0, 56, "none", 6)


def sparkle(x, y, size, color="#fff"):
    return path(star(x, y, size, size * 0.32, 4), color, 3)


def flame(outer="orange", inner="#fff3a8"):
    return (path("M0,50Q-44,48 -42,8Q-41,-10 -30,-24Q-27,-10 -19,-8Q-24,-38 2,-58Q0,-34 18,-22Q22,-30 31,-36"
                 "Q30,-20 38,-6Q56,46 0,50Z", outer, 5)
            + path("M0,44Q-26,40 -22,14Q-14,20 -9,16Q-12,-6 2,-20Q6,2 20,12Q30,42 0,44Z", inner, 0))


def cross(x, y, size, fill="white"):
    arms = "M-1,-3H1V-1H3V1H1V3H-1V1H-3V-1H-1Z"
    return group(path(arms, fill, 15 / size), x=x, y=y, scale=size / 3)


def pickaxe():
    return (rect(-5, -40, 10, 92, 4, "wood", 5) + path("M-48,-16Q-30,-48 0,-48Q30,-48 48,-16Q26,-32 0,-30Q-26,-32 -48,-16Z", "steel", 5)
            + rect(-9, -52, 18, 26, 4, "gold", 5))


def nugget(x, y, size):
    return group(path("M-16,10L-19,-4L-6,-15L12,-12L19,4L10,14Z", "gold", 5 / size) + line("M-10,-3L-4,-8L6,-7", "#fff", 3, 0.8),
                 x=x, y=y, scale=size)


def arrow():
    return (inked_line("M0,-34V26", "#e0a868", 2) + path("M0,46L-11,22H11Z", "steel", 5)
            + path("M0,-22L-10,-32V-48L0,-39L10,-48V-32Z", "red", 4))


def spear():
    return rect(-4, -36, 8, 100, 3, "wood", 5) + path("M0,-70Q16,-46 5,-34H-5Q-16,-46 0,-70Z", "steel", 5)


def bolt():
    return path("M-4,-30H26L9,-2H28L-16,60L-4,16H-24Z", "#ffe94a", 5) + line("M2,-22L-12,9", "#fff", 4)


def cloud(fill):
    return path("M-36,14Q-56,12 -54,-5Q-52,-19 -36,-19Q-32,-40 -10,-38Q8,-48 22,-28Q44,-34 46,-14Q60,-6 52,7Q48,14 36,14Z", fill, 5)


def eye(x, y):
    return path(f"M{x},{y}l17,4l-14,7Z", "#fff", 0)


def bust(width=30):
    """Head and golden shoulders, looking to the right."""
    return (path(f"M{-width},52Q{-width},20 0,20Q{width},20 {width},52Q0,62 {-width},52Z", "gold", 5)
            + circle(0, -2, 24, SKIN, 5) + eye(3, -3))


def swordsman():
    return (bust() + path("M-22,-16L-46,-28L-41,-12L-48,0Z", "gold", 4) + path("M-24,-8Q-26,-30 0,-30Q24,-30 24,-10Z", "gold", 5)
            + line("M-14,-20Q-8,-25 2,-24", "#fff", 4))


def archer():
    return bust() + inked_line("M-4,-34Q-14,-54 -32,-50", "#fff", 2) + path("M-34,-6L0,-42L34,-10Q0,-16 -34,-6Z", "gold", 5)


def spearman():
    return (path("M-38,4Q-46,-50 2,-52Q22,-52 26,-36L4,-24Z", "red", 5) + bust()
            + path("M-26,20Q-34,-32 0,-31Q26,-30 26,-9H-2V22Z", "gold", 5) + line("M-16,-12Q-12,-23 0,-24", "#fff", 4))


def wizard_hat(fill):
    return (path("M-22,0Q-16,-34 -28,-46Q14,-44 24,-2Z", fill, 5) + path("M-38,6Q0,-14 38,0Q0,14 -38,6Z", fill, 5)
            + path(star(1, -18, 8, 3.5), "#fff", 0))


def mage():
    return bust() + path("M-4,12Q12,6 24,10Q24,36 10,46Q-2,32 -4,12Z", "white", 4) + group(wizard_hat("gold"), y=-14)


def giant():
    horn = "M{0},-18Q{1},-22 {2},-54Q{3},-36 {4},-36Z"
    return (bust(44) + circle(0, 2, 29, SKIN, 5) + eye(4, 0) + path("M-6,0l-17,4l14,7Z", "#fff", 0)
            + "".join(path(horn.format(*(side * x for x in (24, 52, 44, 36, 16))), "paper", 5) for side in (-1, 1))
            + path("M-31,-6Q-30,-38 0,-38Q30,-38 31,-6Z", "gold", 5) + rect(-33, -13, 66, 10, 4, DARK_GOLD, 4)
            + "".join(path(f"M{x - 4},25L{x},15L{x + 4},25Z", "#fff", 0) for x in (-11, 11)))


def minion(x, y):
    return group(path("M-15,26Q-15,8 0,8Q15,8 15,26Z", "blue", 4), circle(0, 0, 14, SKIN, 4),
                 circle(-5, 0, 3.5, "#9dffd8", 0), circle(6, 0, 3.5, "#9dffd8", 0), x=x, y=y)


def club():
    return (path("M-6,56L-20,-30Q-20,-54 0,-54Q20,-54 20,-30L6,56Z", "wood") + line("M-18,-24H18M-14,-4H14", "#dfe7f0", 6)
            + "".join(path(f"M{20 * side},-40L{33 * side},-31L{19 * side},-22Z", "steel", 4) for side in (-1, 1)))


def statue():
    return (rect(-28, 30, 56, 18, 4, "grey", 5) + path("M-17,30Q-20,-4 0,-4Q20,-4 17,30Z", "steel", 5)
            + circle(0, -14, 14, "steel", 5) + path("M-14,-22L-17,-42L-7,-33L0,-45L7,-33L17,-42L14,-22Z", "gold", 4))


def heart():
    return (path("M0,46Q-50,12 -47,-17Q-44,-40 -23,-40Q-7,-40 0,-23Q7,-40 23,-40Q44,-40 47,-17Q50,12 0,46Z", "red")
            + line("M-35,-16Q-33,-28 -22,-29", "#fff", 5, 0.7))


def potion():
    flask = "M-11,-34V-16Q-35,-6 -35,18Q-33,48 0,48Q33,48 35,18Q35,-6 11,-16V-34Z"
    return (path(flask, "#e6f7ff", 0) + path("M-34,10Q-16,2 0,10Q18,18 34,10Q38,46 0,48Q-38,46 -34,10Z", "green", 0) + line(flask)
            + rect(-10, -54, 20, 16, 4, "wood", 5) + rect(-17, -42, 34, 10, 5, "white", 5) + cross(0, 28, 12))


def boot():
    return (path("M-12,-38H18V4Q48,10 48,32H-14Z", "wood") + rect(-18, 28, 68, 12, 5, "#5a3a22", 5) + rect(-17, -46, 40, 16, 6, "gold", 5)
            + path("M2,0Q-16,-34 -56,-38Q-54,-24 -42,-20Q-50,-10 -32,-4Q-34,10 -6,10Z", "white", 5)
            + line("M-50,18H-28M-42,32H-28", "#fff", 5))


def snowflake():
    arms = [group(line("M0,0V-44M-13,-38L0,-26L13,-38", color, width), rotate=turn)
            for color, width in ((INK, 17), ("#fff", 7)) for turn in range(0, 360, 60)]
    return "".join(arms) + circle(0, 0, 19, "white", 5) + line("M0,-10V0L8,6", "#2a73d6", 5)


def skull():
    return (path("M-22,6Q-30,-26 0,-26Q30,-26 22,6L13,11V22H-13V11Z", "white", 5) + circle(-10, -3, 6.5, INK, 0)
            + circle(10, -3, 6.5, INK, 0) + line("M-4,14V21M4,14V21", INK, 3))


def recruit(figure, weapon):
    return group(figure, x=-8) + weapon + sparkle(-44, 30, 11)


def medallions():
    """In the order of the boosters' ids: the disc's colour, and what is on it."""
    bow = line("M22,-34V50", "#fff", 3) + inked_line("M22,-34Q72,8 22,50", "#ffd23e", 5)
    staff = rect(34, -18, 8, 72, 3, "wood", 5) + circle(38, -26, 13, "teal", 5) + circle(34, -30, 4, "#fff", 0)
    return [
        ("teal", group(pickaxe(), x=-2, y=-4, rotate=32) + nugget(30, 32, 1.2) + nugget(4, 44, 0.8) + sparkle(-38, 8, 12)),
        ("#8c1f2c", flame() + group(sword(), y=4, rotate=24, scale=0.85)),
        ("sky", "".join(group(arrow(), x=x, y=y, rotate=-22) for x, y in ((-31, 4), (0, 8), (29, -8)))),
        ("orange", group(spear(), rotate=-40) + group(spear(), rotate=40) + group(shield(), y=10, scale=0.68)),
        ("#7a3fc0", group(wizard_hat("blue"), y=-6, scale=1.15) + minion(-22, 26) + minion(22, 26) + sparkle(38, -32, 12)),
        ("#2f8a54", group(club(), x=-6, rotate=24) + cross(32, 28, 20, "green") + cross(-36, -20, 12, "green")),
        ("#27407e", path("M-48,46V-4A48,52 0 0 1 48,-4V46Z", "#8fe0ff", 0, opacity=0.7) + statue()
         + inked_line("M-48,46V-4A48,52 0 0 1 48,-4V46", "#c8f2ff", 2) + group(shield(), x=34, y=34, scale=0.42)),
        ("green", heart() + cross(0, 2, 20) + cross(42, 36, 12) + cross(-44, 34, 10)),
        ("#e8789c", potion() + sparkle(38, -26, 12)),
        ("blue", recruit(swordsman(), group(sword(), x=36, y=2, rotate=12, scale=0.72))),
        ("green", recruit(archer(), bow)),
        ("teal", recruit(spearman(), group(spear(), x=36, y=6, rotate=8, scale=0.85))),
        ("#452a78", ellipse(0, -4, 36, 52, "purple", 5) + ellipse(0, -4, 24, 40, "#fbe6ff", 0)
         + group(archer(), x=-33, y=14, scale=0.6) + group(swordsman(), x=35, y=14, scale=0.6) + group(spearman(), y=18, scale=0.72)),
        ("purple", recruit(mage(), staff)),
        ("red", giant() + sparkle(46, 14, 11)),
        ("blue", boot()),
        ("sky", "".join(group(coin(), x=x, y=y, scale=size) for x, y, size in ((-32, 18, 0.32), (32, 16, 0.32), (0, 36, 0.42)))
         + group(cloud("white"), y=-16, scale=0.95)),
        ("#3aa8dc", snowflake()),
        ("#3d3570", bolt() + group(cloud("grey"), y=-18) + sparkle(-34, 26, 10, "#ffe94a") + sparkle(36, 28, 8, "#ffe94a")),
        ("#6e1a2c", path("M-16,-40H16L38,42Q0,66 -38,42Z", "#ffe680", 0) + path("M-8,-40H8L20,50Q0,56 -20,50Z", "#fff", 0)
         + group(cloud("gold"), y=-32, scale=0.7) + group(skull(), y=24, scale=1.1)),
    ]


def draw():
    for number, (fill, emblem) in enumerate(medallions()):
        inline = number + FIRST_INLINE
        for name in (f"boosters/{number}", f"inline/{SPARE_INLINE if inline == SHARD_INLINE else inline}"):
            icon(name, medallion(fill), emblem)
    icon(f"inline/{SHARD_INLINE}", shard())
    # Grey, for the rank's colour to be multiplied in.
    save("boosters/frame", 96, 96, rect(3, 3, 90, 90, 22, "#c4c4c4", 5), rect(11, 11, 74, 74, 15, "#484848", 3),
         line("M26,7.5H70", "#fff", 3), borders=(30,) * 4)
    save("boosters/mask", 96, 96, rect(0, 0, 96, 96, 12, INK, 0, opacity=0.58))
