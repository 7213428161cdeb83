"""The goods of the shop, and the stage of the skins screen. Goods are drawn around (0, 0) in a 256-pixel square."""
from .icons import coin, gem, shield, sword
from .svg import INK, circle, ellipse, group, icon, inked_line, line, path, rect, save, star


def sparkles(*places):
    return "".join(path(star(x, y, size, size * 0.28, 4), "#fff", 0) for x, y, size in places)


def heap(item, x, y, columns, size=0.5, rows=None):
    """A pyramid whose bottom row of `columns` items is centred on (x, y)."""
    step = 88 * size
    shapes = []
    for row in reversed(range(rows or columns)):
        count = columns - row
        for i in sorted(range(count), key=lambda i: -abs(i - (count - 1) / 2)):
            tilt = (i * 37 + row * 53 + columns * 11) % 44 - 22
            shapes.append(group(item, x=x + (i - (count - 1) / 2) * step, y=y - row * step * 0.68, rotate=tilt, scale=size))
    return "".join(shapes)


def shadow(width, y=92):
    return ellipse(0, y, width, 14, INK, 0, opacity=0.3)


def handful(item):
    return shadow(80, 78) + heap(item, 0, 44, 2, 0.72)


def mound(item):
    return shadow(112, 84) + heap(item, 0, 54, 4, 0.58)


def sack(item):
    return (shadow(96) + ellipse(0, -32, 58, 16, "#4a2a18") + heap(item, 0, -42, 3, 0.42, 2)
            + path("M-44,-12Q-92,30 -78,70Q-68,94 0,94Q68,94 78,70Q92,30 44,-12Z", "wood")
            + path("M-64,-36Q0,-14 64,-36Q62,-16 44,-8Q0,6 -44,-8Q-62,-16 -64,-36Z", "wood")
            + inked_line("M-42,-4Q0,10 42,-4", "#d6362f", 7) + line("M-56,26Q-68,46 -62,64", "#fff", 6, 0.35)
            + group(item, y=52, scale=0.46) + group(item, x=82, y=76, rotate=18, scale=0.4))


def bucket(item):
    return (shadow(92) + inked_line("M-70,-8Q-84,-92 0,-92Q84,-92 70,-8", "#9fb0c4", 5) + heap(item, 0, -18, 3, 0.52)
            + path("M-72,-4L-56,84Q0,100 56,84L72,-4Z", "wood") + line("M-36,4L-28,88M0,6V92M36,4L28,88", "#5c3418", 3)
            + path("M-64,52Q0,68 64,52L61,70Q0,86 -61,70Z", "steel", 5)
            + path("M-76,-10Q0,6 76,-10L73,12Q0,28 -73,12Z", "steel", 5) + group(item, x=-80, y=76, rotate=-20, scale=0.4))


def barrel(item):
    return (shadow(116) + heap(item, 0, -42, 4, 0.42, 2)
            + path("M-68,-34Q-94,28 -66,86Q0,102 66,86Q94,28 68,-34Q0,-20 -68,-34Z", "wood")
            + line("M-36,-26Q-48,30 -34,92M0,-26V94M36,-26Q48,30 34,92", "#5c3418", 3)
            + path("M-75,-18Q0,-2 75,-18L80,0Q0,16 -80,0Z", "steel", 5)
            + path("M-79,52Q0,68 79,52L74,70Q0,86 -74,70Z", "steel", 5) + heap(item, -82, 80, 2, 0.38)
            + group(item, x=88, y=78, rotate=22, scale=0.42))


def chest(contents, body="wood", trim="gold"):
    return (shadow(112) + path("M-84,8L-96,-62Q-94,-90 -66,-90H66Q94,-90 96,-62L84,8Z", body)
            + path("M-70,8L-79,-56Q-78,-73 -60,-73H60Q78,-73 79,-56L70,8Z", "#3a2233", 4) + contents
            + rect(-92, 14, 184, 78, 10, body) + line("M-88,48H88M-88,70H88", INK, 3, 0.3)
            + rect(-78, 14, 22, 78, 3, trim, 5) + rect(56, 14, 22, 78, 3, trim, 5) + rect(-98, 6, 196, 22, 7, trim)
            + path("M-20,16H20V48Q0,68 -20,48Z", trim, 5) + circle(0, 34, 6, INK, 0) + line("M0,36V46", INK, 5))


def cart(item):
    wheel = circle(0, 0, 26, "grey") + line("M-22,0H22M0,-22V22", INK, 4) + circle(0, 0, 9, "gold", 4)
    rivets = "".join(circle(x, 4, 3.5, INK, 0) for x in range(-90, 91, 36))
    return (shadow(112, 98) + heap(item, 0, -16, 5, 0.46, 3) + path("M-104,4L-84,72H84L104,4Z", "wood")
            + line("M-96,30H96M-90,52H90", "#5c3418", 3) + rect(-112, -6, 224, 22, 7, "steel") + rivets
            + group(wheel, x=-54, y=74) + group(wheel, x=54, y=74))


def potion(fill):
    return (rect(-11, -58, 22, 18, 4, "wood", 5) + path("M-12,-42H12V-22A34,34 0 1 1 -12,-22Z", fill)
            + line("M-20,4Q-20,-6 -11,-11", "#fff", 5, 0.8))


def mixed(y=-2):
    return (heap(coin(), -38, y, 2, 0.44) + heap(gem(), 40, y, 2, 0.44))


def crown():
    return (path("M-46,30L-56,-28L-24,-2L0,-44L24,-2L56,-28L46,30Z", "gold") + rect(-48, 24, 96, 18, 6, "gold")
            + "".join(circle(x, y, 8, "red", 5) for x, y in ((-55, -32), (0, -48), (55, -32))))


def infinity():
    loop = "M0,0C-26,-44 -82,-40 -82,0C-82,40 -26,44 0,0C26,-44 82,-40 82,0C82,40 26,44 0,0Z"
    return (shadow(116, 108) + heap(coin(), 0, 88, 6, 0.42, 2)
            + group(inked_line(loop, "#a43be0", 26), line(loop, "#f7a8ff", 8, 0.9), y=8) + group(crown(), y=-70, scale=0.9))


def starter():
    return (group(sword(), x=-62, y=-42, rotate=-28, scale=1.05) + group(sword(), x=62, y=-42, rotate=28, scale=1.05)
            + group(chest(mixed() + group(potion("green"), y=-22, scale=0.8)), y=22, scale=0.9)
            + group(shield(), x=-80, y=74, rotate=-12, scale=0.62))


def no_adverts():
    ring = "M-92,0A92,92 0 1 0 92,0A92,92 0 1 0 -92,0Z"
    return (circle(0, 0, 92, "white", 0) + rect(-62, -46, 124, 92, 16, "blue") + path("M-18,-30L34,0L-18,30Z", "#fff", 5)
            + line(ring + "M-65,65L65,-65", INK, 28) + line(ring + "M-65,65L65,-65", "#d6362f", 16))


def stage():
    """A lit dais between drawn curtains."""
    stones = "".join(rect(x + (26 if row % 2 else 0), 150 + row * 44, 62, 30, 6, "#fff", 0, opacity=0.16)
                     for row in range(7) for x in range(40 + row * 37 % 60, 330, 124))
    boards = "".join(line(f"M{210 + i * 46},482L{210 + i * 66},627", "#5c3418", 3, 0.6) for i in range(-3, 4))
    curtain = (path("M3,100H84Q76,270 30,352Q58,430 54,500Q26,508 3,500Z", "red", 5)
               + line("M30,116Q32,250 16,340M58,116Q54,250 24,340M20,372Q30,430 26,494", "#a82a26", 4)
               + rect(3, 344, 36, 16, 7, "gold", 4))
    swags = "".join(f"Q{417 - (i + 0.5) * 82.8:g},146 {417 - (i + 1) * 82.8:g},112" for i in range(5))
    valance = f"M3,112V27Q3,3 27,3H393Q417,3 417,27V112{swags}Z"
    save("skins/stage", 420, 632, rect(3, 3, 414, 626, 24, "#b3a2d9", 0), stones,
         path("M3,480H417V605Q417,629 393,629H27Q3,629 3,605Z", "wood", 0), boards, line("M3,480H417", INK, 4, 0.6),
         path("M160,110H260L384,560H36Z", "#fff6d0", 0, opacity=0.4), path("M186,110H234L330,560H90Z", "#fff", 0, opacity=0.25),
         path("M66,556V578A144,34 0 0 0 354,578V556Z", "gold", 5), ellipse(210, 556, 144, 34, "paper", 5),
         ellipse(210, 556, 116, 24, "none", 3, "#d9a23a"),
         curtain, f'<g transform="translate(420,0) scale(-1,1)">{curtain}</g>', path(valance, "#a82a26", 5),
         line(f"M417,112{swags}", "#f5b02e", 6), rect(3, 3, 414, 626, 24, "none", 6))


def draw():
    glints = sparkles((-92, -48, 15), (98, -24, 11), (66, -78, 8))
    goods = {"infinity": infinity(), "starter": starter(), "no_adverts": no_adverts()}
    for name, item, tiers in (("gems", gem(), (handful, mound, bucket, barrel)), ("gold", coin(), (handful, mound, sack, barrel))):
        pictures = [tier(item) for tier in tiers] + [chest(heap(item, 0, -4, 4, 0.44, 3)), cart(item)]
        goods.update({f"{name}_{tier}": picture for tier, picture in enumerate(pictures)})
    goods["bundle_0"] = chest(mixed(), "green", "steel")
    goods["bundle_1"] = chest(group(potion("red"), y=-30, scale=0.85) + mixed(), "blue")
    goods["bundle_2"] = chest(mixed() + group(crown(), y=-50, scale=0.85), "red")
    for name, shapes in goods.items():
        save(f"shop/{name}", 256, 256, shapes, glints, origin=(128, 128))

    icon("shop/double_gold", group(coin(), x=20, y=-18, scale=0.74), group(coin(), x=-18, y=18, scale=0.74))
    icon("shop/talent_slot", rect(-52, -52, 104, 104, 22, "blue", 8), path(star(0, 3, 38, 19), "gold", 6))
    save("shop/highlight", 96, 96, rect(5, 5, 86, 86, 20, "none", 10, "#f5b02e"), borders=(30,) * 4)
    save("skins/price_strip", 64, 44, rect(0, 0, 64, 44, 16, INK, 0, opacity=0.72), borders=(18,) * 4)
    icon("skins/equipped", circle(0, 0, 54, "green", 9), inked_line("M-26,2L-8,22L28,-20", width=15))
    stage()
