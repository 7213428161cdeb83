"""The treasure chest: its three pictures, and the skeleton that rattles and bursts open."""
from .icons import coin, gem
from .results import appear, part, pop, skeleton
from .svg import INK, circle, group, line, path, rect

LID = "M-186,-4V-50Q-186,-150 -96,-150H96Q186,-150 186,-50V-4Z"
STRAPS = (-140, 96)


def rivets(*heights):
    return "".join(circle(x + 22, y, 6, "#fff6d0", 4) for x in STRAPS for y in heights)


def box(wood, metal):
    return (path("M-180,-4H180L166,160H-166Z", wood, 11) + line("M-172,56H172M-168,108H168", INK, 5, 0.35)
            + "".join(rect(x, 0, 44, 160, 4, metal, 8) for x in STRAPS) + rivets(62, 108)
            + rect(-192, -12, 384, 36, 10, metal, 9) + rect(-178, 140, 356, 32, 10, metal, 9)
            + path("M-44,0H44V56Q44,86 0,102Q-44,86 -44,56Z", metal, 9) + circle(0, 40, 13, INK, 0) + line("M0,44V70", INK, 11))


def lid(wood, metal):
    return (path(LID, wood, 11) + line("M-182,-58H182M-166,-108H166", INK, 5, 0.35) + line("M-76,-128H76", "#fff", 9, 0.3)
            + path("M-140,-4V-140Q-120,-152 -96,-154V-4ZM140,-4V-140Q120,-152 96,-154V-4Z", metal, 8) + rivets(-66, -112)
            + rect(-194, -40, 388, 34, 10, metal, 9) + rect(-30, -54, 60, 58, 14, metal, 8))


def raised_lid():
    return (path("M-176,-50L-196,-150Q-196,-196 -140,-196H140Q196,-196 196,-150L176,-50Z", "gold", 11)
            + path("M-150,-56L-166,-146Q-166,-168 -134,-168H134Q166,-168 166,-146L150,-56Z", "#8e2434", 7)
            + path("M-176,-54H176L186,0H-186Z", "#3a1c1c", 10))


def loot():
    coins = [(-40, -84), (26, -92), (-100, -52), (88, -58), (-8, -52), (-140, -20), (-66, -22), (56, -24), (136, -22), (0, -12)]
    return ("".join(group(coin(), x=x, y=y, rotate=x, scale=0.66) for x, y in coins)
            + group(gem(), x=-76, y=-72, rotate=-18, scale=0.6) + group(gem(), x=104, y=-44, rotate=16, scale=0.55))


def rattle(start, degrees):
    return [[start + 0.07 * i, degrees * turn] for i, turn in enumerate((0, 1, -1, 1, -0.7, 0.4, 0))]


def draw():
    part("chest_closed", 206, box("wood", "gold"), lid("wood", "gold"))
    part("chest_locked", 206, box("plum", "grey"), lid("plum", "grey"))
    part("chest_empty", 206, raised_lid(), box("wood", "gold"))
    part("chest_box", 206, box("wood", "gold"))
    part("chest_lid", 206, lid("wood", "gold"))
    part("chest_lid_raised", 206, raised_lid())
    part("chest_loot", 206, loot())

    hidden = {"color": [[0, "#ffffff00"]]}
    shake = {"rotate": rattle(0.75, 4) + rattle(1.45, 7)}
    crouch = {"scale": [[0, 1, 1, "OutQuad"], [0.2, 1.14, 0.82, "OutQuad"], [0.34, 0.94, 1.1, "OutBack"], [0.7, 1, 1]]}
    skeleton("chest", [("raised", "results/chest_lid_raised", {}), ("loot", "results/chest_loot", {}),
                       ("box", "results/chest_box", {}), ("lid", "results/chest_lid", {})],
             {"idle": (2, {"raised": hidden, "loot": hidden, "box": shake,
                           "lid": {**shake, "move": [[1.45, 0, 0], [1.55, 0, 14, "OutBounce"], [1.9, 0, 0]]}}),
              "open": (0.7, {"box": crouch, "raised": {**crouch, "color": appear(0.18)}, "loot": pop(0.26, 0.4),
                             "lid": {**crouch, "move": [[0.2, 0, 0], [0.32, 0, 90]],
                                     "color": [[0.24, "#ffffffff"], [0.32, "#ffffff00"]]}})})
