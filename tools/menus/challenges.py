"""The small landscapes on the challenge cards. The game stands its figures on them, 44 pixels above the lower edge."""
from .icons import cup, sword
from .svg import INK, circle, ellipse, group, line, path, rect, save, star

WIDTH, HEIGHT = 350, 400


def card(name, sky, ground, *scenery):
    stops = "".join(f'<stop offset="{i}" stop-color="{color}"/>' for i, color in enumerate(sky))
    save(f"challenges/{name}", WIDTH, HEIGHT,
         f'<defs><linearGradient id="air" x1="0%" y1="0%" x2="0%" y2="100%">{stops}</linearGradient></defs>',
         rect(3, 3, WIDTH - 6, 340, 18, "url(#air)", 0), *scenery,
         path("M3,326Q175,306 347,326V379Q347,397 329,397H21Q3,397 3,379Z", ground, 0),
         *(ellipse(x, y, 18, 4, INK, 0, opacity=0.14) for x, y in ((50, 376), (170, 384), (290, 374), (190, 338))),
         rect(3, 3, WIDTH - 6, HEIGHT - 6, 18, "none"))


def ridge(outline, color):
    return path(f"M3,340V{outline}V340Z", color, 0)


def cloud(x, y):
    return path(f"M{x},{y}a16,16 0 0 1 18,-18a22,22 0 0 1 42,2a14,14 0 0 1 16,16Z", "#fff", 0, opacity=0.75)


def tower(x, stone, flag):
    return (line(f"M{x + 30},150V104", "#3a2c4e", 4) + path(f"M{x + 30},104l32,11l-32,11Z", flag, 0)
            + path(f"M{x + 6},340V178l-6,-8V142h14v10h9v-10h14v10h9v-10h14V170l-6,8V340Z", stone, 0)
            + rect(x + 23, 192, 14, 26, 7, "#ffe680", 0, opacity=0.8))


def draw():
    card("combat", ("#4d8fd1", "#d9f0f0"), "#7fbf4d", circle(280, 130, 44, "#fff6d0", 0, opacity=0.4), circle(280, 130, 28, "#fff6d0", 0),
         cloud(30, 130), cloud(160, 168), ridge("250L70,176L130,240L200,190L270,250L347,200", "#8aa6cf"),
         path("M70,176L92,200L76,196L66,206L58,196L48,200Z", "#fff", 0), ridge("286Q90,236 180,282T347,270", "#5fa35c"))

    graves = (path(f"M{x},326v-34a14,14 0 0 1 28,0v34Z", "#55608c", 0) for x in (20, 140, 300))
    card("survival", ("#231c4a", "#5f9a9c"), "#4d7061", *(path(star(x, y, 6, 2, 4), "#fff", 0) for x, y in ((40, 110), (110, 150), (150, 96), (320, 100))),
         circle(226, 176, 84, "#e8ffd8", 0, opacity=0.16), circle(226, 176, 62, "#eefbd8", 0),
         *(circle(x, y, r, "#c9dcb8", 0) for x, y, r in ((204, 156, 12), (250, 186, 15), (214, 204, 7))),
         ridge("270Q80,230 170,276T347,256", "#39507a"), line("M52,260V170M52,216L22,186V164M52,198L84,170L90,148", "#2b3560", 9), *graves)

    card("pvp", ("#6a3fb0", "#ffb37a"), "#b98a5e", ridge("262L90,226L175,268L260,226L347,262", "#b06f96"),
         tower(14, "#5a62a8", "#6cc4ff"), tower(262, "#9c4a66", "#ff5a48"), circle(175, 146, 62, "#fff6d0", 0, opacity=0.22),
         group(group(sword(), rotate=-42), group(sword(), rotate=42), x=175, y=146, scale=0.8))

    arches = (path(f"M{x},{y}v-24a14,14 0 0 1 28,0v24Z", "#a8603a", 0) for x in range(18, 330, 48) for y in (246, 308))
    confetti = (group(rect(-6, -3, 12, 6, 1, ("#fff", "#6cc4ff", "#9be15d", "#ffe680")[i % 4], 0), x=24 + i * 67 % 305, y=84 + i * 41 % 96, rotate=i * 50)
                for i in range(18))
    card("tournament", ("#d6362f", "#ffd27a"), "#e8c27a", ridge("180Q175,206 347,180", "#d99558"), line("M4,258H346", "#b8743f", 6), *arches,
         *confetti, circle(246, 196, 84, "#fff6d0", 0, opacity=0.35), rect(204, 262, 84, 70, 4, "steel", 5), rect(194, 254, 104, 18, 5, "white", 5),
         group(cup(), x=246, y=184, scale=1.25))
