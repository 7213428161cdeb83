"""The coats of arms, ribbons and fireworks that end a battle."""
import json

from .svg import IMAGES, INK, circle, group, icon, inked_line, line, path, rect, save, star

SHIELD = "M0,-128Q56,-96 112,-98Q122,66 0,136Q-122,66 -112,-98Q-56,-96 0,-128Z"
CRACK = "L-14,76L16,36L-20,-6L14,-52L-10,-88Z"
SHIELD_HALF = "M0,-128Q-56,-96 -112,-98Q-122,66 0,136"
OTHER_HALF = "M0,-128Q56,-96 112,-98Q122,66 0,136"


def write(folder, name, document):
    file = IMAGES.parent / folder / "results" / f"{name}.json"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(json.dumps(document, separators=(",", ":")) + "\n")


def part(name, reach, *shapes):
    """A square picture that turns about its middle."""
    save(f"results/{name}", 2 * reach, 2 * reach, *shapes, origin=(reach, reach))


def skeleton(name, parts, animations):
    """`parts` are (name, image, set-up pose), back to front; each has a bone of its own. An animation is its length
    and the tracks of each part, of which "color" goes to the slot."""
    def animation(duration, tracks):
        return {"duration": duration,
                "bones": {bone: {kind: keys for kind, keys in track.items() if kind != "color"}
                          for bone, track in tracks.items()},
                "slots": {slot: {"color": track["color"]} for slot, track in tracks.items() if "color" in track}}

    write("skeletons", name, {
        "pixelsPerUnit": 100,
        "bones": [{"name": "root"}] + [{"name": bone, "parent": "root", **pose} for bone, _, pose in parts],
        "slots": [{"name": bone, "bone": bone} for bone, _, _ in parts],
        "skins": {"default": {bone: {"image": image} for bone, image, _ in parts}},
        "animations": {key: animation(*value) for key, value in animations.items()}})


def appear(at):
    return [[0, "#ffffff00"], [at, "#ffffff00"], [at + 0.1, "#ffffffff"]]


def pop(at, seconds=0.35):
    return {"scale": [[at, 0, 0, "OutBack"], [at + seconds, 1, 1]]}


def slam(at):
    return {"scale": [[at, 2.4, 2.4, "InQuad"], [at + 0.22, 0.9, 0.9, "OutBack"], [at + 0.5, 1, 1]], "color": appear(at)}


def arrive(at, x, y, seconds=0.3, ease="OutBack"):
    return {"move": [[at, x, y, ease], [at + seconds, 0, 0]], "color": appear(at)}


def unfold(at, degrees):
    return {**pop(at, 0.5), "rotate": [[at, degrees, "OutBack"], [at + 0.7, 0]]}


def sway(seconds, degrees):
    return {"rotate": [[0, 0, "InOutSine"], [seconds / 2, degrees, "InOutSine"], [seconds, 0]]}


def bob(seconds, height):
    return {"move": [[0, 0, 0, "InOutSine"], [seconds / 2, 0, height, "InOutSine"], [seconds, 0, 0]]}


def twinkle(at):
    return {"scale": [[at, 1, 1, "OutQuad"], [at + 0.2, 1.3, 1.3, "InQuad"], [at + 0.5, 1, 1]]}


def wing():
    """Spreads to the right from its shoulder."""
    def feather(length, degrees, fill):
        return group(path(f"M0,-16Q{length * 0.7},-46 {length},-14Q{length * 0.8},34 0,18Z", fill, 7)
                     + line(f"M{length * 0.3},0Q{length * 0.6},-2 {length * 0.8},-9", INK, 3, 0.22), rotate=degrees)

    return ("".join(feather(230 + 26 * i, 12 - 11 * i, "white") for i in range(5))
            + "".join(feather(135 + 14 * i, 10 - 14 * i, "blue") for i in range(4)))


def long_sword():
    return (path("M0,-262L21,-222V110H-21V-222Z", "steel", 7) + line("M0,-214V100", "#9fb0c4", 5)
            + rect(-11, 120, 22, 70, 6, "wood", 7) + rect(-58, 104, 116, 24, 12, "gold", 7) + circle(0, 198, 17, "gold", 7))


def crown(fill):
    tips = ((-74, -34), (0, -56), (74, -34))
    return (path("M-62,36L-74,-30L-32,2L0,-52L32,2L74,-30L62,36Z", fill, 7) + rect(-68, 26, 136, 24, 10, fill, 7)
            + "".join(circle(x, y, 11, fill) for x, y in tips) + path("M0,-12L12,4L0,20L-12,4Z", "red", 4))


def flag(fill, torn=False):
    """Its pole stands on the pivot, and the cloth flies to the right."""
    fly = "L150,-262L176,-238L128,-226L160,-196L112,-190L124,-168" if torn else "L158,-238L196,-176"
    return (rect(-8, -320, 16, 330, 6, "wood") + path(f"M8,-304Q60,-326 104,-304T192,-300{fly}Q90,-160 8,-184Z", fill, 7)
            + path(star(78, -242, 32, 15), "#fff", 0, opacity=0.3 if torn else 0.85)
            + path("M0,-362L15,-330L0,-312L-15,-330Z", "steel"))


def shield_half(outline, rim, face):
    return path(outline, rim, 0) + group(path(outline, face, 5), scale=0.8) + line(outline, INK, 8)


def ribbon(name, face, tail):
    end = path("M170,48H10L56,110L10,174H170Z", tail, 8) + path("M104,146L170,174V146Z", INK, 6, opacity=0.75)
    save(f"results/ribbon_{name}", 960, 180, end, f'<g transform="translate(960,0) scale(-1,1)">{end}</g>',
         rect(100, 5, 760, 144, 22, face, 8), rect(114, 17, 732, 44, 14, "#fff", 0, opacity=0.16),
         rect(116, 19, 728, 116, 12, "none", 4, "#ffe680" if name != "defeat" else "#8d82b5", 0.85))


def draw_parts():
    part("wing", 350, wing())
    part("sword", 270, long_sword())
    part("crown", 92, crown("gold"))
    part("crown_fallen", 92, crown("grey"))
    part("shield_victory", 144, path(SHIELD, "gold", 8), group(path(SHIELD, "blue", 7), scale=0.8),
         group(path(OTHER_HALF + "Z", INK, 0, opacity=0.14), scale=0.8), path(star(0, -4, 62, 30), "gold", 7),
         line("M-72,-56Q-72,-10 -60,20", "#fff", 7, 0.6))
    part("shield_tie", 144, shield_half(SHIELD_HALF + "Z", "steel", "blue"), shield_half(OTHER_HALF + "Z", "steel", "red"),
         circle(0, -4, 46, "gold", 7), line("M-20,-17H20M-20,9H20", INK, 11))
    part("shield_left", 144, shield_half(SHIELD_HALF + CRACK, "grey", "#48628f"), line("M-70,-40L-44,-14M-58,24L-40,30", INK, 5, 0.5))
    part("shield_right", 144, shield_half(OTHER_HALF + CRACK, "grey", "#3c527a"), line("M72,-48L50,-30L58,-8", INK, 5, 0.5))
    part("arrow", 130, inked_line("M0,0V-104", "#c98a4b", 6), path("M0,-74L20,-92V-122L0,-104L-20,-122V-92Z", "red", 5))
    for name, shapes in (("blue", flag("blue")), ("red", flag("red")), ("torn", flag("#48628f", torn=True))):
        save(f"results/flag_{name}", 230, 390, shapes, origin=(24, 372))
    save("results/confetti", 24, 16, rect(2, 2, 20, 12, 3, "#fff", 0), origin=(12, 8))
    icon("results/again", inked_line("M30,-28A42,42 0 1 0 42,8", width=18), path("M52,-52L54,-4L6,-12Z", "white", 7))
    ribbon("victory", "red", "#a82a26")
    ribbon("defeat", "panel", "#2e2745")
    ribbon("tie", "blue", "#1f55a3")


def crossed_swords():
    return [("sword_l", "results/sword", {"y": 22, "rotation": 42}), ("sword_r", "results/sword", {"y": 22, "rotation": -42})]


def swords_clash(at):
    return {"sword_l": arrive(at, 240, -260), "sword_r": arrive(at, -240, -260)}


def victory():
    skeleton("victory", [
        ("wing_l", "results/wing", {"x": -70, "y": -34, "scaleX": -1}), ("wing_r", "results/wing", {"x": 70, "y": -34}),
        *crossed_swords(), ("shield", "results/shield_victory", {"y": 18}), ("crown", "results/crown", {"y": 178}),
        ("star_l", "icons/star", {"x": -190, "y": -34, "rotation": 16, "scaleX": 0.8, "scaleY": 0.8}),
        ("star_r", "icons/star", {"x": 190, "y": -34, "rotation": -16, "scaleX": 0.8, "scaleY": 0.8}),
    ], {"intro": (2.4, {"shield": slam(0.05), **swords_clash(0.3), "wing_l": unfold(0.5, 50), "wing_r": unfold(0.5, -50),
                        "crown": arrive(0.85, 0, 200, 0.6, "OutBounce"), "star_l": slam(1.3), "star_r": slam(1.55)}),
        "loop": (2.4, {"wing_l": sway(2.4, -7), "wing_r": sway(2.4, 7), "crown": bob(2.4, 10), "shield": bob(2.4, 4),
                       "star_l": twinkle(0.4), "star_r": twinkle(0.7)})})


def tie():
    skeleton("tie", [
        ("flag_l", "results/flag_blue", {"x": -110, "y": -140, "rotation": 26, "scaleX": -1}),
        ("flag_r", "results/flag_red", {"x": 110, "y": -140, "rotation": -26}),
        *crossed_swords(), ("shield", "results/shield_tie", {"y": 22}),
    ], {"intro": (2.4, {**swords_clash(0.1), "flag_l": unfold(0.7, -26), "flag_r": unfold(0.7, 26),
                        "shield": {**slam(0.35), "rotate": [[1.1, 0, "InOutSine"], [1.4, 12, "InOutSine"],
                                                            [1.8, -9, "InOutSine"], [2.1, 4, "InOutSine"], [2.4, 0]]}}),
        "loop": (2.6, {"flag_l": sway(2.6, 4), "flag_r": sway(2.6, -4), "shield": bob(2.6, 6)})})


def defeat():
    def split(side):
        return {**slam(0), "move": [[0.6, -34 * side, 14, "OutBounce"], [1.1, 0, 0]],
                "rotate": [[0.6, 13 * side, "OutBounce"], [1.1, 0]]}

    skeleton("defeat", [
        ("flag", "results/flag_torn", {"x": 120, "y": -100, "rotation": -12}),
        ("sword", "results/sword", {"x": -210, "y": -20, "rotation": 204, "scaleX": 0.85, "scaleY": 0.85}),
        ("arrow_l", "results/arrow", {"x": -80, "y": 86, "rotation": 24}),
        ("arrow_r", "results/arrow", {"x": 76, "y": 84, "rotation": -8}),
        ("half_l", "results/shield_left", {"x": -34, "y": 14, "rotation": 13}),
        ("half_r", "results/shield_right", {"x": 34, "y": 14, "rotation": -13}),
        ("crown", "results/crown_fallen", {"x": 282, "y": -46, "rotation": -20, "scaleX": 0.8, "scaleY": 0.8}),
    ], {"intro": (1.333, {"half_l": split(-1), "half_r": split(1), "arrow_l": arrive(0.45, -110, 250, 0.15, "Linear"),
                          "arrow_r": arrive(0.5, 40, 270, 0.15, "Linear"), "sword": arrive(0.25, -110, 250, 0.2, "InQuad"),
                          "flag": {"rotate": [[0.6, 20, "OutBounce"], [1.3, 0]], "color": appear(0.1)},
                          "crown": arrive(0.65, -90, 240, 0.65, "OutBounce")}),
        "loop": (3.2, {"flag": sway(3.2, -4), "arrow_l": sway(3.2, 3), "half_l": sway(3.2, 1.5), "half_r": sway(3.2, -1.5)})})


def firework(colors, delay):
    emitters = []
    for index, (color, offset) in enumerate(zip(colors, ([0, 0.6], [0.9, -1.8], [-0.9, -0.4]))):
        timing = {"delay": delay + 0.7 * index, "duration": 2.1, "loop": True, "offset": offset, "local": True}
        emitters += [
            {"images": ["fx/glow"], "burst": 1, "life": 0.45, "size": 4, "colors": [color + "b0", color + "00"], **timing},
            {"images": ["fx/spark"], "burst": 44, "life": [0.8, 1.3], "speed": [2.4, 5.2], "direction": [0, 360], "drag": 2,
             "gravity": 1.4, "align": True, "size": 1.2, "sizeOverLife": [1, 0.9, 0],
             "colors": ["#ffffffff", color + "ff", color + "ff"], **timing}]
    return {"emitters": emitters}


def draw_particles():
    write("particles", "fire1", firework(["#ffd23e", "#6cc4ff", "#ff8a66"], 0))
    write("particles", "fire2", firework(["#f7a8ff", "#9be15d", "#ffd23e"], 0.35))
    tumbling = {"rotation": [0, 360], "spin": [-260, 260], "local": True}
    write("particles", "coins", {"emitters": [
        {"images": ["icons/gold"], "duration": 1.2, "burst": 26, "rate": 26, "life": 2.4, "speed": [7, 12],
         "direction": [25, 155], "gravity": 13, "size": [0.35, 0.62], "sizeOverLife": [1, 1, 1, 1, 0], **tumbling},
        *({"images": ["results/confetti"], "duration": 1, "loop": True, "rate": 4, "offset": [0, 4.6], "area": [24, 0.5],
           "life": 6, "speed": [1.8, 3], "direction": [255, 285], "size": [0.8, 1.4],
           "colors": [color + "ff"] * 3 + [color + "00"], **tumbling} for color in ("#ffd23e", "#6cc4ff", "#ff8a66", "#9be15d"))]})
    write("particles", "ashes", {"emitters": [
        {"images": ["fx/dot"], "duration": 1, "loop": True, "rate": 14, "area": [24, 12], "life": [2.5, 4], "speed": [0.3, 0.9],
         "direction": [50, 100], "size": [0.3, 0.7], "colors": ["#ff8a6600", "#ff8a66c0", "#77718a00"], "local": True}]})


def draw():
    draw_parts()
    victory()
    tie()
    defeat()
    draw_particles()
