"""The palette and the shapes that the interface is drawn with. A fill is a colour, or the name of a gradient."""
import math
import re
from pathlib import Path

IMAGES = Path(__file__).resolve().parents[2] / "assets" / "images"
INK = "#1b1626"
GRADIENTS = {
    "panel": ("#4a3f68", "#2e2745"), "plum": ("#675a8f", "#524675"), "paper": ("#fbf0d4", "#ecd6a4"),
    "green": ("#9be15d", "#3fa33a"), "blue": ("#6cc4ff", "#2a73d6"), "red": ("#ff8a66", "#d6362f"),
    "gold": ("#ffe680", "#f5b02e", "#c9791a"), "grey": ("#b9b4c6", "#77718a"), "purple": ("#f7a8ff", "#a43be0"),
    "steel": ("#f4f8fb", "#9fb0c4"), "wood": ("#c98a4b", "#84502a"), "sky": ("#4d8fd1", "#9fd0e8", "#ffe9b8"),
    "white": ("#ffffff", "#e2def0"), "orange": ("#ffc45e", "#ef7424"), "teal": ("#7df0d8", "#1f9e9a"),
}


def paint(fill):
    return f"url(#{fill})" if fill in GRADIENTS else fill


def style(fill, outline, stroke, opacity):
    text = f'fill="{paint(fill)}"'
    if outline:
        text += f' stroke="{stroke}" stroke-width="{outline:g}" stroke-linejoin="round" stroke-linecap="round"'
    return text + (f' opacity="{opacity:g}"' if opacity < 1 else "")


def rect(x, y, width, height, radius, fill, outline=6, stroke=INK, opacity=1):
    return (f'<rect x="{x:g}" y="{y:g}" width="{width:g}" height="{height:g}" rx="{radius:g}" '
            f'{style(fill, outline, stroke, opacity)}/>')


def ellipse(x, y, rx, ry, fill, outline=6, stroke=INK, opacity=1):
    return f'<ellipse cx="{x:g}" cy="{y:g}" rx="{rx:g}" ry="{ry:g}" {style(fill, outline, stroke, opacity)}/>'


def circle(x, y, radius, fill, outline=6, stroke=INK, opacity=1):
    return ellipse(x, y, radius, radius, fill, outline, stroke, opacity)


def path(data, fill, outline=6, stroke=INK, opacity=1):
    return f'<path d="{data}" {style(fill, outline, stroke, opacity)}/>'


def line(data, color=INK, width=6, opacity=1):
    return path(data, "none", width, color, opacity)


def inked_line(data, color="#fff", width=14):
    """A thick stroke with an ink outline."""
    return line(data, INK, width + 12) + line(data, color, width)


def polar(x, y, radius, degrees):
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def polygon(points):
    return "M" + "L".join(f"{x:.1f},{y:.1f}" for x, y in points) + "Z"


def star(x, y, outer, inner, points=5):
    return polygon(polar(x, y, inner if i % 2 else outer, i * 180 / points - 90) for i in range(2 * points))


def group(*shapes, x=0, y=0, rotate=0, scale=1):
    return f'<g transform="translate({x:g},{y:g}) rotate({rotate:g}) scale({scale:g})">{"".join(shapes)}</g>'


def gradient(name):
    colors = GRADIENTS[name]
    stops = "".join(f'<stop offset="{i / (len(colors) - 1):g}" stop-color="{c}"/>' for i, c in enumerate(colors))
    return f'<linearGradient id="{name}" x1="0%" y1="0%" x2="0%" y2="100%">{stops}</linearGradient>'


def save(name, width, height, *shapes, borders=None, origin=(0, 0)):
    """Writes one picture. `borders` (left, top, right, bottom) makes it nine-slice."""
    body = "\n".join(shapes)
    used = "".join(gradient(g) for g in dict.fromkeys(re.findall(r"url\(#(\w+)\)", body)) if g in GRADIENTS)
    sliced = f' data-slice="{" ".join(map(str, borders))}"' if borders else ""
    file = IMAGES / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                    f'viewBox="{-origin[0]} {-origin[1]} {width} {height}"{sliced}>\n'
                    + (f"<defs>{used}</defs>\n" if used else "") + body + "\n</svg>\n")


def icon(name, *shapes):
    """Writes a 128-pixel picture that is drawn around (0, 0)."""
    save(name, 128, 128, *shapes, origin=(64, 64))
