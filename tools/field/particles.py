"""Particle effects: blows, statuses, auras, explosions and each theme's weather."""

from .output import document

UP = [80, 100]
AROUND = [0, 360]
FIRE = ["#fff6b0ff", "#ffb02eff", "#f0502aee", "#70283000"]
MAGIC = ["#ffffffff", "#d9a0ffff", "#8a48dcdd", "#452a7800"]
SMOKE = ["#6c648000", "#6c6480c0", "#8f879490", "#a59db000"]
DUST = ["#e8d9b8d0", "#d4c4a490", "#c4b49800"]
POP = [0.3, 1, 0.9, 0.6, 0]


def fading(color, alpha="ff"):
    return [color + alpha, color + alpha, color + "00"]


def passing(color, alpha="ff"):
    return [color + "00", color + alpha, color + alpha, color + "00"]


def burst(picture, count, life, colors, **more):
    return {"images": [f"fx/{picture}"], "duration": 0.1, "burst": count, "life": life, "colors": colors, **more}


def stream(picture, rate, life, colors, **more):
    return {"images": [f"fx/{picture}"], "duration": 1, "loop": True, "rate": rate, "life": life, "colors": colors,
            **more}


def flash(color, size, **more):
    return burst("flash", 1, 0.16, fading(color), size=size, sizeOverLife=[0.5, 1, 0.7], rotation=AROUND, **more)


def wave(color, size, picture="ring", life=0.35, **more):
    return burst(picture, 1, life, fading(color), size=size, sizeOverLife=[0.15, 0.7, 0.92, 1], **more)


def sparks(color, count, speed, life=(0.25, 0.45), **more):
    return burst("spark", count, life, ["#ffffffff", color + "ff", color + "ff"], speed=[speed / 2, speed],
                 direction=AROUND,
                 drag=2, align=True, sizeOverLife=[1, 0.9, 0], **more)


def clouds(colors, count, size, speed, life=(0.4, 0.7), direction=AROUND, **more):
    return burst("puff", count, life, colors, size=[size * 0.6, size], sizeOverLife=[0.4, 0.9, 1, 1],
                 speed=[speed / 3, speed],
                 direction=direction, drag=3, gravity=-1, rotation=[-40, 40], spin=[-60, 60], **more)


def chips(count, speed, size, color="#b9b1b4"):
    return burst("chip", count, [0.5, 0.75], [color + "ff"] * 4 + [color + "00"], size=[size / 2, size],
                 speed=[speed / 2, speed], direction=[35, 145], gravity=14, rotation=AROUND, spin=[-400, 400])


def blood(count, speed, size, **more):
    return burst("drop", count, [0.3, 0.5], fading("#d62f35"), size=[size / 2, size], sizeOverLife=[1, 1, 0.4],
                 speed=[speed / 2, speed], direction=[25, 155], gravity=12, align=True, **more)


def explosion(colors, size):
    return [clouds(SMOKE, 6, size, 2.5 * size, life=(0.7, 1)), wave(colors[1][:7], 1.3 * size),
            clouds(colors, 10, 0.75 * size, 4 * size, life=(0.35, 0.55)), sparks(colors[1][:7], 12, 8 * size),
            burst("glow", 1, 0.45, fading("#fff6c8"), size=2.2 * size, sizeOverLife=[0.6, 1, 0.5]),
            flash("#fffbe0", 1.4 * size)]


def flames(size, width, **more):
    return [stream("glow", 4, 0.7, passing("#ff9a3c", "50"), size=3 * size, **more),
            stream("flame", 20, [0.4, 0.65], FIRE, area=[width, width / 2], speed=[size, 1.8 * size], direction=UP,
                   size=[0.6 * size, size], sizeOverLife=[0.6, 1, 0.7, 0.2], rotation=[-12, 12], **more)]


def aura(color, picture, size):
    return [stream("ground_ring", 2, 0.9, passing(color), size=0.7, sizeOverLife=[0.6, 1], burst=1, local=True),
            stream("glow", 2, 1.2, passing(color, "38"), size=2, offset=[0, 0.7], burst=1, local=True),
            stream(picture, 6, [0.7, 1], passing(color), area=[0.9, 0.4], offset=[0, 0.35], speed=[0.9, 1.4],
                   direction=90,
                   size=[0.7 * size, size], sizeOverLife=[0.6, 1, 0.7], local=True)]


def fireworks():
    shells = (("#ffd23e", -4, 1.5), ("#6cc4ff", 3.5, 2.4), ("#ff6a8a", -1, 3), ("#9be15d", 6, 0.8),
              ("#d9a0ff", -6.5, 2.8))
    emitters = []
    for index, (color, x, y) in enumerate(shells):
        timing = {"delay": index * 0.36, "duration": 1.8, "loop": True, "offset": [x, y]}
        emitters += [burst("glow", 1, 0.4, fading(color, "90"), size=5, **timing),
                     sparks(color, 40, 5.5, life=(0.8, 1.2), gravity=1.6, **timing),
                     burst("sparkle", 12, [0.9, 1.4], fading("#fff6c8"), size=[0.4, 0.7],
                           sizeOverLife=[0, 1, 0.3, 1, 0],
                           speed=[1, 4], direction=AROUND, drag=2, gravity=1, **timing)]
    return emitters


EFFECTS = {
    "blood_small": [blood(6, 3, 1), flash("#fff3b0", 0.34)],
    "blood_large": [blood(14, 4.5, 1.3, area=[0.4, 0.6]), flash("#fff3b0", 0.55)],
    "blood_ground": [burst("splat0", 1, 6, ["#ffffffdd"] * 5 + ["#ffffff00"], size=[0.7, 1])],
    "rock_chips": [clouds(DUST, 2, 0.5, 1), chips(4, 4.5, 1)],
    "rock_smash": [wave("#fff0d0", 2, "ground_ring"),
                   burst("rock_spikes", 1, 0.9, ["#ffffffff"] * 5 + ["#ffffff00"],
                         sizeOverLife=[0.2, 1.1, 1, 1, 1, 1, 1, 0.9, 0.6]),
                   clouds(DUST, 8, 0.8, 4, direction=[0, 180], area=[1, 0]), chips(8, 6.5, 1.2)],
    "ground_slam": [wave("#fff0d0", 1.4, "ground_ring"), clouds(DUST, 6, 0.6, 3, direction=[0, 180], area=[0.8, 0]),
                    chips(4, 5, 0.8)],
    "foot_dust": [stream("puff", 7, [0.5, 0.8], DUST, area=[0.9, 0.1], speed=[0.2, 0.5], direction=[40, 140],
                         size=[0.3, 0.5],
                         sizeOverLife=[0.4, 1, 1.1], rotation=[-40, 40])],
    "mine_sparks": [chips(3, 3, 0.6, "#ffcf40"), sparks("#ffd23e", 5, 3.5, size=0.5)],
    "muzzle_star": [burst("glow", 1, 0.3, fading("#b06cff"), size=1.3),
                    burst("sparkle", 1, 0.35, fading("#ffffff"), size=1.8, sizeOverLife=POP, spin=240)],
    "missile_trail": [stream("glow", 40, 0.3, MAGIC[1:], size=0.45, sizeOverLife=[1, 0.2]),
                      stream("sparkle", 14, [0.3, 0.5], MAGIC, area=[0.2, 0.3], size=[0.3, 0.5], sizeOverLife=POP)],
    "burst_magic": explosion(MAGIC, 0.9),
    "burst_fire": explosion(FIRE, 0.9),
    "summon": [wave("#b06cff", 0.9, "ground_ring", 0.7),
               clouds(MAGIC[1:], 7, 0.55, 3, direction=[55, 125], area=[0.6, 0]),
               chips(4, 4, 0.6, "#8a7060"),
               burst("sparkle", 8, [0.5, 0.9], MAGIC, area=[0.9, 0.2], speed=[1, 2.5], direction=90, size=[0.4, 0.7],
                     sizeOverLife=POP)],
    "statue_explosion": [emitter | {"offset": [0, 1.8]} for emitter in (*explosion(FIRE, 1.7), chips(9, 8, 1.8))],
    "heal": [wave("#7dff8a", 0.8, "ground_ring", 0.7, offset=[0, -0.6]),
             burst("glow", 1, 0.8, passing("#7dff8a", "80"), size=2),
             stream("plus", 9, [0.7, 1], fading("#7df06a"), loop=False, duration=0.8, area=[0.8, 0.8], speed=[0.7, 1.2],
                    direction=90, size=[0.6, 1], sizeOverLife=POP)],
    "stun": [wave("#ffe680", 0.6),
             burst("star", 6, [0.4, 0.6], fading("#ffffff"), speed=[1.5, 2.5], direction=AROUND, drag=3,
                                         size=[0.5, 0.9], sizeOverLife=POP, spin=[-300, 300])],
    "poison": [stream("puff", 4, 0.9, passing("#6fcf3a", "70"), area=[0.4, 0.5], speed=0.4, direction=UP, size=0.45,
                      local=True),
               stream("bubble", 7, [0.6, 0.9], fading("#a6f03c"), area=[0.6, 0.6], speed=[0.5, 1], direction=UP,
                      size=[0.4, 0.9],
                      sizeOverLife=[0.3, 0.8, 1], local=True)],
    "ignite": flames(0.7, 0.45, local=True),
    "aura_rage": aura("#ff4a30", "flame", 0.55),
    "aura_spear": aura("#6cc4ff", "ward", 0.8),
    "aura_giant": aura("#7df06a", "plus", 0.8),
    "aura_miner": aura("#ffd23e", "chevron", 0.9),
    "fire": flames(0.9, 0.3, local=True),
    "fireworks": fireworks(),
    "touch": [wave("#ffffff", 0.55),
              burst("sparkle", 6, [0.3, 0.45], fading("#ffe680"), speed=[1.4, 2.2], direction=AROUND,
                                           drag=3, size=[0.35, 0.55], sizeOverLife=POP)],
}


def weather(picture, rate, colors, size, speed, direction, y=0, height=17, **more):
    return stream(picture, rate, [3, 5], colors, area=[90, height], offset=[0, y], size=[size / 2, size],
                  speed=[speed / 2, speed], direction=direction, local=True, **more)


def motes(color, rate):
    return weather("glow", rate, [color + alpha for alpha in ("00", "ff", "50", "ff", "00")], 0.3, 0.4, AROUND, 0, 9)


TUMBLE = {"rotation": AROUND, "spin": [-160, 160]}
WEATHER = {
    "petals": [weather("leaf", 14, passing("#fff0f4"), 0.7, 1.2, [-30, -5], **TUMBLE)],
    "leaves": [weather("leaf", 26, passing("#f0b040"), 1.1, 1.1, [-75, -40], **TUMBLE), motes("#f4ffb0", 20)],
    "sand": [weather("spark", 22, passing("#fff0c8", "90"), 1.1, 6, [-2, 4], -2, 9, align=True)],
    "snow": [weather("dot", 110, passing("#ffffff"), 0.65, 1.6, [-80, -55])],
    "wisps": [weather("glow", 4, passing("#d8f0c8", "30"), 6, 0.3, 0, 0, 1.5), motes("#d0ff70", 26)],
    "embers": [weather("spark", 60, ["#ffd23e00", "#ffd23eff", "#ff6a2aff", "#d6362f00"], 0.65, 1.6, [55, 100],
                       align=True)],
    "ash": [weather("leaf", 16, passing("#d8ccf0", "a0"), 0.5, 0.9, [-60, -20], **TUMBLE), motes("#9dffd8", 12)],
}


def shower(image, rate, life, color, size, speed, direction, y, height, **more):
    """Weather that a booster brings over the view for a moment."""
    return {"images": [image], "duration": 1.1, "rate": rate, "life": life, "colors": passing(color), "local": True,
            "area": [30, height], "offset": [0, y], "size": [size * 0.55, size], "speed": [speed * 0.7, speed],
            "direction": direction, **more}


SHOWERS = {
    "coin_rain": [shower("field/coin", 90, 1.3, "#ffffff", 0.8, 5, [-95, -85], 7, 2, gravity=8, **TUMBLE),
                  shower("fx/sparkle", 50, 0.5, "#fff6b0", 1, 1, -90, 1, 9)],
    "blizzard": [shower("fx/sparkle", 130, 1.1, "#ffffff", 1, 8, [-40, -25], 2, 11, **TUMBLE),
                 shower("fx/dot", 260, 1, "#e0f7ff", 1, 12, [-35, -20], 2, 11)],
    "downpour": [shower("fx/spark", 520, 0.4, "#c8dcff", 1.2, 22, -105, 3, 12, align=True)],
}


def build():
    for folder, effects in (("fx", EFFECTS | SHOWERS), ("weather", WEATHER)):
        for name, emitters in effects.items():
            document(f"particles/{folder}/{name}", {"emitters": emitters})
