"""Lays out one theme: draws its pictures and places them in layers. Positions are world units with y up."""

import random

from . import landscape
from .landscape import OVERLAP, TILE
from .output import document, image

HORIZON = -0.15
TOP, BOTTOM = 9, -10.5
FIELD_REACH = 44
"""The farthest x that the camera ever shows."""
VIEW_REACH = 21
"""Half the width of the widest view."""
DRIFT_LENGTH = 10
PROP_INK = 3.5
LANDMARK_ROOM = 1.9


class Stage:
    """A theme under construction. Pieces go into the layer begun last, back to front."""

    def __init__(self, index, name):
        self._index = index
        self._name = name
        self._layers = []
        self.rng = random.Random(name)

    def layer(self, scroll, **more):
        self._layers.append({"scroll": scroll, **more, "pieces": []})

    def draw(self, name, drawing, *args, **options):
        return image(f"themes/{self._index}/{name}", drawing, *args, **options)

    def variants(self, drawing, *args, count=1, name=None, ink=0):
        return [self.draw(f"{name or drawing.__name__}{i}", drawing, self.rng, *args, ink=ink) for i in range(count)]

    def prop(self, drawing, *args, **options):
        return self.variants(drawing, *args, ink=PROP_INK, **options)

    def put(self, picture, x, y, scale_x=1, scale_y=None):
        self._layers[-1]["pieces"].append({"image": picture, "x": round(x, 2), "y": round(y, 2),
                                           "scaleX": round(scale_x, 2),
                                           "scaleY": round(scale_y or abs(scale_x), 2)})

    def effect(self, name, x=0, y=0):
        self._layers[-1]["pieces"].append({"particles": name, "x": x, "y": y})

    def wash(self, name, colors, top, bottom):
        """Fills the whole width between two heights with a gradient."""
        picture = self.draw(name, landscape.wash, colors, page=(0, 0, 16, 256))
        self.put(picture, -1.5 * FIELD_REACH, top, 3 * FIELD_REACH / 0.16, (top - bottom) / 2.56)

    def sky(self, *colors):
        self.layer(0)
        self.wash("sky", (*colors, colors[-1]), TOP, HORIZON - 1.6)

    def strip(self, name, drawing, *args, y, rows, scale=1):
        """Repeats a picture across the layer. `rows` are its first and last row of pixels."""
        picture = self.draw(name, drawing, *args, page=(0, rows[0], TILE + OVERLAP, rows[1] - rows[0]))
        x = -self._reach() - self.rng.uniform(0, 3)
        while x < self._reach():
            self.put(picture, x, y, scale)
            x += TILE / 100 * scale

    def ridge(self, scroll, height, swell, colors, crest=None, scale=1.25):
        self.layer(scroll)
        self.strip(f"ridge{len(self._layers)}", landscape.ridge, self.rng, height, swell, colors, crest, y=HORIZON,
                   rows=(-height - 2 * swell - 90, 58), scale=scale)

    def band(self, name, y, height, swell, fill, rim):
        margin = 2 * swell + 10
        self.strip(name, landscape.band, self.rng, height, swell, fill, rim, y=y, rows=(-margin, height + margin),
                   scale=1.25)

    def scatter(self, pictures, gap, heights, sizes=(0.8, 1.15), mirror=True, clear_of=()):
        """Spreads pictures in turn along the layer, about `gap` apart, leaving room at each x of `clear_of`."""
        order = self.rng.sample(pictures, len(pictures))
        count = round(2 * self._reach() / gap) + 1
        spots = [(self.rng.uniform(*heights), -self._reach() + gap * (i + self.rng.uniform(-0.35, 0.35)),
                  order[i % len(order)])
                 for i in range(count)]
        for y, x, picture in sorted(spots, reverse=True):
            if any(abs(x - landmark) < LANDMARK_ROOM for landmark in clear_of):
                continue
            self.put(picture, x, y, self.rng.uniform(*sizes) * (self.rng.choice((-1, 1)) if mirror else 1))

    def skyline(self, scroll, pictures, gap, sizes):
        self.layer(scroll)
        self.scatter(pictures, gap, (HORIZON, HORIZON), sizes, mirror=False)

    def drift(self, speed, pictures, heights, sizes):
        """A layer that wraps by three lengths at a time, so its pieces repeat at that distance."""
        self.layer(0.1, drift=speed, length=DRIFT_LENGTH)
        period, count = 3 * DRIFT_LENGTH, 5
        for i in range(count):
            x, size = period * (i + self.rng.uniform(0, 0.6)) / count, self.rng.uniform(*sizes)
            y = heights[0] + (heights[1] - heights[0]) * (i * 2 % count) / (count - 1)
            for copy in range(-3, 1):
                self.put(pictures[i % len(pictures)], x + copy * period, y, size)

    def ground(self, *colors):
        self.layer(1)
        self.wash("ground", colors, HORIZON - 0.2, BOTTOM)
        self.band("verge", HORIZON, 26, 5, colors[0], colors[0])

    def save(self, weather, birds):
        self.layer(1, front=True)
        self.effect(f"weather/{weather}")
        document(f"themes/{self._index}", {"name": self._name, "birds": birds, "layers": self._layers})

    def _reach(self):
        return VIEW_REACH + (FIELD_REACH - VIEW_REACH) * self._layers[-1]["scroll"] + 2
