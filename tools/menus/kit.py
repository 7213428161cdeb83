"""The surfaces and controls of the widget kit."""
from .svg import INK, circle, ellipse, line, path, polar, polygon, rect, save

HUES = ("green", "blue", "red", "gold", "grey")


def buttons():
    for hue in HUES:
        for suffix, drop in (("", 0), ("_down", 7)):
            save(f"ui/button_{hue}{suffix}", 96, 112,
                 rect(3, 13, 90, 96, 24, INK), rect(3, 3 + drop, 90, 98, 24, hue),
                 rect(11, 11 + drop, 74, 38, 16, "#fff", 0, opacity=0.14 if drop else 0.28), borders=(32, 36, 32, 38))
            save(f"ui/round_{hue}{suffix}", 104, 112,
                 circle(52, 60, 49, INK), circle(52, 52 + drop, 49, hue),
                 ellipse(52, 30 + drop, 31, 19, "#fff", 0, opacity=0.14 if drop else 0.28))


def surfaces():
    save("ui/panel", 200, 320, rect(0, 20, 200, 300, 46, INK, 0, opacity=0.4), rect(4, 4, 192, 300, 42, "panel", 8),
         rect(18, 18, 164, 272, 29, "none", 3, "#d9a23a", 0.85), borders=(56, 56, 56, 68))
    save("ui/paper", 96, 160, rect(3, 3, 90, 154, 24, "paper", 5), borders=(32,) * 4)
    save("ui/well", 96, 96, rect(2, 2, 92, 92, 24, "#231d36", 4), line("M22,93H74", "#fff", 2, 0.1), borders=(32,) * 4)
    for name, fill in {"": "plum", **{f"_{hue}": hue for hue in (*HUES, "purple", "sky")}}.items():
        save(f"ui/card{name}", 96, 160, rect(3, 3, 90, 154, 22, fill, 5),
             rect(8, 8, 80, 144, 17, "none", 3, "#fff", 0.16), borders=(30,) * 4)
    save("ui/ribbon", 260, 122,
         path("M66,32H4L28,74L4,118H66Z", "#a82a26"), path("M194,32H256L232,74L256,118H194Z", "#a82a26"),
         path("M52,100L78,118V100Z", "#6e1a1c", 5), path("M208,100L182,118V100Z", "#6e1a1c", 5),
         line("M66,118H78M182,118H194"), rect(52, 3, 156, 100, 16, "red"),
         rect(60, 11, 140, 30, 10, "#fff", 0, opacity=0.16), borders=(90, 0, 90, 0))
    save("ui/pill", 100, 68, rect(3, 3, 94, 62, 31, "#2a2340", 5), borders=(36, 0, 36, 0))
    save("ui/toast", 120, 100, rect(3, 3, 114, 94, 40, INK, 0, opacity=0.9), rect(3, 3, 114, 94, 40, "none", 3, "#d9a23a"),
         borders=(46,) * 4)


def read_outs():
    save("ui/bar_track", 64, 38, rect(2, 2, 60, 34, 17, INK, 0, opacity=0.3), rect(2, 2, 60, 34, 17, "none", 4),
         borders=(19, 0, 19, 0))
    for hue in HUES:
        save(f"ui/bar_{hue}", 64, 38, rect(2, 2, 60, 34, 17, hue, 4), rect(12, 7, 40, 8, 4, "#fff", 0, opacity=0.35),
             borders=(19, 0, 19, 0))
    save("ui/badge", 54, 52, rect(2, 2, 50, 48, 24, "#fff", 4), rect(8, 8, 38, 36, 18, "red", 0), borders=(26, 25, 26, 25))
    save("ui/switch_on", 144, 72, rect(3, 3, 138, 66, 33, "green"))
    save("ui/switch_off", 144, 72, rect(3, 3, 138, 66, 33, "#6d6684"))
    save("ui/knob", 80, 80, circle(40, 40, 36, "white"), circle(40, 40, 20, "none", 3, "#b9b4c6"))


def lights():
    fade = ('<defs><radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="{0}">'
            '<stop offset="0" stop-color="#fff"/><stop offset="0.45" stop-color="#fff" stop-opacity="0.45"/>'
            '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>')
    save("ui/glow", 256, 256, fade.format(128), circle(0, 0, 128, "url(#fade)", 0), origin=(128, 128))
    rays = "".join(polygon([(0, 0), polar(0, 0, 256, a - 7), polar(0, 0, 256, a + 7)]) for a in range(0, 360, 30))
    save("ui/rays", 512, 512, fade.format(252), path(rays, "url(#fade)", 0), origin=(256, 256))


def draw():
    buttons()
    surfaces()
    read_outs()
    lights()
