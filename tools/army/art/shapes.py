"""A small drawing vocabulary: outlined shapes that add up to pictures and are written as SVG.

A paint is a colour, or a (light, dark) pair that shades a shape from top to bottom.
"""

import math
import re
from dataclasses import dataclass, replace

INK = "#1b1626"
WHITE = "#ffffff"
OUTLINE = 4
POINTS_PER_COMMAND = {"M": 1, "L": 1, "Q": 2, "C": 3, "Z": 0}


def parse(path):
    """Turns absolute M, L, Q, C and Z commands into a list of (command, points)."""
    steps = []
    for command, text in re.findall(r"([MLQCZ])([^MLQCZ]*)", path):
        numbers = [float(n) for n in re.findall(r"-?\d*\.?\d+", text)]
        points = list(zip(numbers[::2], numbers[1::2]))
        count = POINTS_PER_COMMAND[command]
        if count == 0:
            steps.append((command, []))
            continue
        for i in range(0, len(points), count):
            steps.append(("L" if command == "M" and i else command, points[i:i + count]))
    return steps


def spell(steps):
    return "".join(c + " ".join(f"{round(x, 1):g},{round(y, 1):g}" for x, y in points) for c, points in steps)


def symmetric(half):
    """Closes the right half of an outline with its mirror image."""
    steps = parse(half)
    back = [("L", [steps[-1][1][-1]])]
    for (_, before), (command, points) in reversed(list(zip(steps, steps[1:]))):
        back.append((command, points[-2::-1] + [before[-1]]))
    return spell(steps + [(c, [(-x, y) for x, y in points]) for c, points in back]) + "Z"


def ellipse(x, y, rx, ry):
    kx, ky = rx * 0.5523, ry * 0.5523
    return spell([("M", [(x + rx, y)]),
                  ("C", [(x + rx, y + ky), (x + kx, y + ry), (x, y + ry)]),
                  ("C", [(x - kx, y + ry), (x - rx, y + ky), (x - rx, y)]),
                  ("C", [(x - rx, y - ky), (x - kx, y - ry), (x, y - ry)]),
                  ("C", [(x + kx, y - ry), (x + rx, y - ky), (x + rx, y)]), ("Z", [])])


def star(points, outer, inner):
    corners = [(math.sin(i * math.pi / points) * r, -math.cos(i * math.pi / points) * r)
               for i, r in enumerate([outer, inner] * points)]
    return spell([("M", corners)]) + "Z"


@dataclass(frozen=True)
class Shape:
    steps: list
    paint: object = None
    stroke: str = None
    width: float = 0
    opacity: float = 1

    def extent(self):
        """Yields corners that enclose the shape, its stroke included."""
        pen, reach = None, self.width / 2 + 1
        for _, points in self.steps:
            for i in range(1, 9) if points else ():
                curve = [pen or points[0]] + points
                while len(curve) > 1:
                    curve = [(a[0] + (b[0] - a[0]) * i / 8, a[1] + (b[1] - a[1]) * i / 8)
                             for a, b in zip(curve, curve[1:])]
                yield curve[0][0] - reach, curve[0][1] - reach
                yield curve[0][0] + reach, curve[0][1] + reach
            pen = points[-1] if points else None


class Art:
    """Shapes from back to front. `a + b` draws b over a."""

    def __init__(self, shapes=()):
        self.shapes = list(shapes)

    def __add__(self, other):
        return Art(self.shapes + other.shapes)

    def __bool__(self):
        return bool(self.shapes)

    def at(self, x=0, y=0, turn=0, size=1, wide=1):
        """Scales, turns clockwise and moves the picture. Outlines keep their weight unless it shrinks."""
        cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))

        def place(point):
            px, py = point[0] * size * wide, point[1] * size
            return x + px * cos - py * sin, y + px * sin + py * cos

        def weight(shape):
            return shape.width * (size if shape.paint is None else min(1, math.sqrt(size)))

        return Art(replace(s, steps=[(c, [place(p) for p in points]) for c, points in s.steps], width=weight(s))
                   for s in self.shapes)

    def paired(self):
        """The picture and its mirror image."""
        return self.at(wide=-1) + self

    def svg(self):
        xs, ys = zip(*(corner for shape in self.shapes for corner in shape.extent()))
        left, top = math.floor(min(xs)), math.floor(min(ys))
        width, height = math.ceil(max(xs)) - left, math.ceil(max(ys)) - top
        shades = list(dict.fromkeys(s.paint for s in self.shapes if isinstance(s.paint, tuple)))
        lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                 f'viewBox="{left} {top} {width} {height}">']
        for i, (light, dark) in enumerate(shades):
            lines.append(f'<linearGradient id="g{i}" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" '
                         f'stop-color="{light}"/><stop offset="1" stop-color="{dark}"/></linearGradient>')
        lines.append('<g stroke-linejoin="round" stroke-linecap="round">')
        for s in self.shapes:
            paint = f"url(#g{shades.index(s.paint)})" if s.paint in shades else s.paint or "none"
            stroke = f' stroke="{s.stroke}" stroke-width="{round(s.width, 1):g}"' if s.width else ""
            opacity = f' opacity="{s.opacity:g}"' if s.opacity < 1 else ""
            lines.append(f'<path d="{spell(s.steps)}" fill="{paint}"{stroke}{opacity}/>')
        return "\n".join(lines + ["</g></svg>\n"])


NOTHING = Art()


def together(pictures):
    return sum(pictures, NOTHING)


def solid(path, paint, outline=OUTLINE):
    return Art([Shape(parse(path), paint, INK, outline)])


def flat(path, paint, opacity=1):
    return Art([Shape(parse(path), paint, opacity=opacity)])


def line(path, colour=INK, width=2.5, opacity=1):
    return Art([Shape(parse(path), None, colour, width, opacity)])


def disc(x, y, radius, paint, outline=OUTLINE):
    return solid(ellipse(x, y, radius, radius), paint, outline)


def rod(path, paint, width):
    """An outlined stroke with a lit side: a shaft, a rim, a bow's limb."""
    light, dark = paint
    return (line(path, INK, width + 2 * OUTLINE - 1) + line(path, dark, width)
            + line(path, light, width * 0.5).at(-width * 0.14, -width * 0.14))


def shine(path, width=4):
    return line(path, WHITE, width, 0.6)


def shade(path):
    return flat(path, INK, 0.2)


def crease(path):
    return line(path, INK, 2.5, 0.4)


def halo(radius, colour, strength=0.13):
    """A soft light, built of fading discs."""
    return together(flat(ellipse(0, 0, radius * k, radius * k), colour, strength) for k in (1, 0.85, 0.7, 0.55))


def fan(picture, turns, radius=0, taper=0):
    """Copies of an upright picture spread around the origin; `taper` shrinks them towards the sides."""
    middle = (min(turns) + max(turns)) / 2
    outside_in = sorted(turns, key=lambda turn: -abs(turn - middle))
    return together(picture.at(size=1 - taper * abs(turn - middle) / 90).at(y=-radius).at(turn=turn)
                    for turn in outside_in)
