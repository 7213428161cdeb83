"""A small SVG writer that keeps to what the game can rasterise and fits the page to the drawing."""

import math
import re
from contextlib import contextmanager

from .colors import INK


def number(value):
    return f"{round(value, 2) + 0:g}"


def polygon(points):
    return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in points) + " Z"


def rounded(points):
    """A closed curve that cuts every corner of the polygon."""
    following = points[1:] + points[:1]
    middles = [((x + u) / 2, (y + v) / 2) for (x, y), (u, v) in zip(points, following)]
    curves = " ".join(f"Q{x:.1f} {y:.1f} {u:.1f} {v:.1f}" for (x, y), (u, v) in zip(points, middles))
    return f"M{middles[-1][0]:.1f} {middles[-1][1]:.1f} {curves} Z"


def polar(radius, degrees, x=0, y=0):
    """The point at an angle measured counter-clockwise on the screen."""
    return x + radius * math.cos(math.radians(degrees)), y - radius * math.sin(math.radians(degrees))


def star(tips, outer, inner, x=0, y=0):
    return polygon([polar(inner if i % 2 else outer, 90 + 180 * i / tips, x, y) for i in range(2 * tips)])


class Across(tuple):
    """Gradient stops that run left to right. A plain tuple of colours runs top to bottom."""


class Picture:
    """A drawing around its pivot (0, 0), with y down. `ink` is the width of the outline that solid shapes get."""

    def __init__(self, ink=0, page=None):
        self.ink = ink
        self._page = page
        self._gradients = {}
        self._elements = []
        self._transforms = []
        self._extent = []

    @contextmanager
    def at(self, x=0, y=0, turn=0, scale=1, scale_y=None):
        """Draws moved, turned clockwise and scaled. A negative scale mirrors left and right."""
        scale_y = abs(scale) if scale_y is None else scale_y
        self._elements.append(f'<g transform="translate({number(x)} {number(y)}) rotate({number(turn)}) '
                              f'scale({number(scale)} {number(scale_y)})">')
        self._transforms.append((x, y, math.radians(turn), scale, scale_y))
        yield
        self._transforms.pop()
        self._elements.append("</g>")

    def path(self, d, fill, ink=None):
        """Fills a path of absolute M, L, Q, C and Z commands."""
        self._add(f'<path d="{d}"', self._points(d), fill, INK, self.ink if ink is None else ink)

    def flat(self, d, fill):
        self.path(d, fill, ink=0)

    def rect(self, x, y, width, height, fill, corner=0, ink=None):
        tag = f'<rect x="{number(x)}" y="{number(y)}" width="{number(width)}" height="{number(height)}" rx="{corner}"'
        corners = [(x + dx, y + dy) for dx in (0, width) for dy in (0, height)]
        self._add(tag, corners, fill, INK, self.ink if ink is None else ink)

    def oval(self, x, y, rx, ry, fill, ink=None, stroke=INK):
        tag = f'<ellipse cx="{number(x)}" cy="{number(y)}" rx="{number(rx)}" ry="{number(ry)}"'
        corners = [(x + dx, y + dy) for dx in (-rx, rx) for dy in (-ry, ry)]
        self._add(tag, corners, fill, stroke, self.ink if ink is None else ink)

    def disc(self, x, y, radius, fill, ink=None):
        self.oval(x, y, radius, radius, fill, ink)

    def line(self, d, color, width):
        self._add(f'<path d="{d}"', self._points(d), None, color, width)

    def rod(self, d, color, width):
        """A thick line with the picture's outline."""
        if self.ink:
            self.line(d, INK, width + 2 * self.ink)
        self.line(d, color, width)

    def radial(self, x, y, radius, stops, squash=1):
        with self.at(x, y, scale_y=squash):
            shape = f'gradientUnits="userSpaceOnUse" cx="0" cy="0" r="{number(radius)}"'
            self.disc(0, 0, radius, self._gradient("radialGradient", shape, stops), ink=0)

    def glow(self, x, y, radius, color, strength=1.0, squash=1):
        stops = [f"{color}{round(255 * strength * share):02x}" for share in (1, 0.62, 0.27, 0.07, 0)]
        self.radial(x, y, radius, stops, squash)

    def svg(self):
        left, top, width, height = self._page or self._fitted_page()
        lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                 f'viewBox="{left} {top} {width} {height}">']
        if self._gradients:
            lines += ["<defs>", *(text.replace("@", name) for text, name in self._gradients.items()), "</defs>"]
        lines += ['<g stroke-linejoin="round" stroke-linecap="round">', *self._elements, "</g>", "</svg>", ""]
        return "\n".join(lines)

    def _fitted_page(self):
        xs, ys = zip(*self._extent)
        left, top = math.floor(min(xs)) - 1, math.floor(min(ys)) - 1
        return left, top, math.ceil(max(xs)) + 1 - left, math.ceil(max(ys)) + 1 - top

    @staticmethod
    def _points(d):
        values = [float(text) for text in re.findall(r"-?\d+\.?\d*", d)]
        return list(zip(values[::2], values[1::2]))

    def _add(self, tag, points, fill, stroke, width):
        style = self._paint("fill", fill)
        if width:
            style += f' {self._paint("stroke", stroke)} stroke-width="{number(width)}"'
        self._elements.append(f"{tag} {style}/>")
        for x, y in points:
            self._extent += [self._place(x + dx * width / 2, y + dy * width / 2) for dx in (-1, 1) for dy in (-1, 1)]

    def _place(self, x, y):
        for dx, dy, angle, scale_x, scale_y in reversed(self._transforms):
            x, y = x * scale_x, y * scale_y
            x, y = dx + x * math.cos(angle) - y * math.sin(angle), dy + x * math.sin(angle) + y * math.cos(angle)
        return x, y

    def _paint(self, attribute, paint, opacity=None):
        if isinstance(paint, tuple):
            end = 'x2="100%" y2="0%"' if isinstance(paint, Across) else 'x2="0%" y2="100%"'
            paint = self._gradient("linearGradient", f'x1="0%" y1="0%" {end}', paint)
        if paint and paint.startswith("#") and len(paint) == 9:
            return f'{attribute}="{paint[:7]}" {opacity or attribute + "-opacity"}="{number(int(paint[7:], 16) / 255)}"'
        return f'{attribute}="{paint or "none"}"'

    def _gradient(self, tag, shape, colors):
        stops = "".join(f'<stop offset="{number(i / (len(colors) - 1))}" '
                        f'{self._paint("stop-color", color, "stop-opacity")}/>' for i, color in enumerate(colors))
        text = f'<{tag} id="@" {shape}>{stops}</{tag}>'
        return f"url(#{self._gradients.setdefault(text, f'g{len(self._gradients)}')})"
