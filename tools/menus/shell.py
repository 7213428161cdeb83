"""The pictures of the settings, the common popups, the currency bar and the curtain."""
from .icons import shield, sword
from .svg import INK, circle, ellipse, group, icon, inked_line, line, path, polar, rect, save, star

FLAG_WIDTH, FLAG_HEIGHT = 96, 64


def speaker():
    return (path("M-54,-18H-32L0,-46V46L-32,18H-54Z", "blue", 7)
            + inked_line("M20,-18Q32,0 20,18M36,-36Q62,0 36,36", "#ffe680", 7))


def notes():
    return (inked_line("M-18,34V-30M40,22V-42", "#c76bf0", 7) + path("M-24,-42L46,-56V-30L-24,-16Z", "purple", 6)
            + ellipse(-33, 38, 21, 17, "purple") + ellipse(25, 26, 21, 17, "purple"))


def shaking_phone():
    phone = rect(-26, -48, 52, 96, 11, "steel", 7) + rect(-17, -35, 34, 60, 4, "teal", 4) + circle(0, 36, 4, INK, 0)
    return (group(phone, rotate=8)
            + inked_line("M-46,-28L-53,-14L-45,0L-53,14M46,28L53,14L45,0L53,-14", "#ffe680", 4))


def globe():
    land = ("M-38,-34Q-20,-48 -4,-44Q2,-30 -12,-22Q-8,-8 -22,-4Q-6,4 -6,18Q-10,34 -22,40Q-30,24 -30,8Q-48,-6 -38,-34Z"
            "M18,-44Q42,-34 49,-8Q50,14 36,32Q24,26 26,10Q8,4 12,-12Q26,-18 16,-28Z")
    return (circle(0, 0, 53, "blue", 0) + path(land, "green", 4) + circle(0, 0, 53, "none", 7))


def bell():
    return (circle(0, -48, 9, "gold") + circle(0, 42, 14, "orange")
            + path("M0,-44Q36,-44 37,0Q38,20 52,30V38H-52V30Q-38,20 -37,0Q-36,-44 0,-44Z", "gold", 7)
            + line("M-24,-4Q-24,-28 -8,-32", "#fff", 6, 0.8) + line("M-40,24H40", "#c9791a", 5))


def warning():
    return (path("M-9,-48Q0,-60 9,-48L56,36Q61,50 46,51H-46Q-61,50 -56,36Z", "orange", 7)
            + path("M-8,-24H8L5,14H-5Z", INK, 4) + circle(0, 32, 8, INK, 0))


def spinner():
    beads = 10
    return "".join(circle(*polar(0, 0, 48, i * 360 / beads), 4.5 + i * 0.75, "gold", 3.5) for i in range(beads))


def no_adverts():
    screen = rect(-38, -28, 76, 56, 10, "blue", 6) + path("M-9,-15L16,0L-9,15Z", "#fff", 4)
    ban = "M-36,-36A51,51 0 1 1 36,36A51,51 0 1 1 -36,-36L36,36"
    return screen + inked_line(ban, "#e8493a", 9)


def crossed_swords():
    return group(sword(), rotate=-42, scale=0.95) + group(sword(), rotate=42, scale=0.95)


def flags():
    def field(color, x=0, y=0, width=FLAG_WIDTH, height=FLAG_HEIGHT):
        return rect(x, y, width, height, 0, color, 0)

    saltire = "M3,2L93,62M93,2L3,62"
    return {
        "en": field("#24418f") + line(saltire, "#fff", 9) + line(saltire, "#d6362f", 3.5)
              + field("#fff", x=38, width=20) + field("#fff", y=22, height=20)
              + field("#d6362f", x=42, width=12) + field("#d6362f", y=26, height=12),
        "id": field("#fff") + field("#e0332e", height=32),
        "br": field("#2fa14a") + path("M48,8L87,32L48,56L9,32Z", "#ffd83e", 0) + circle(48, 32, 14, "#24418f", 0)
              + line("M36,28Q49,26 60,36", "#fff", 3),
        "mx": field("#fff") + field("#1d7a4c", width=32) + field("#d6362f", x=64, width=32)
              + line("M38,34Q48,50 58,34", "#1d7a4c", 3) + path("M42,24L48,27L54,21L55,31L49,39L43,33Z", "#84502a", 0),
        "vi": field("#e0332e") + path(star(48, 34, 21, 8), "#ffe23e", 0),
    }


def draw():
    icons = {"sound": speaker(), "music": notes(), "vibrate": shaking_phone(), "language": globe(), "notice": bell(),
             "warning": warning(), "spinner": spinner(), "no_adverts": no_adverts(),
             "add": rect(-52, -52, 104, 104, 30, "green", 9) + inked_line("M0,-24V24M-24,0H24", width=17)}
    for name, shapes in icons.items():
        icon(f"shell/{name}", shapes)
    icon("inline/30", crossed_swords())
    for code, shapes in flags().items():
        frame = rect(0, 0, FLAG_WIDTH, FLAG_HEIGHT, 5, "none", 7)
        save(f"shell/flag_{code}", FLAG_WIDTH + 8, FLAG_HEIGHT + 8, shapes, frame, origin=(4, 4))
    save("shell/crest", 400, 400, circle(0, 0, 190, "none", 4, "#4a3f68"), circle(0, 0, 172, "#2e2745", 0),
         group(crossed_swords(), scale=2.5), group(shield(), scale=1.35), origin=(200, 200))
