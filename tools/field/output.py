"""Writes pictures and JSON documents under assets/."""

import json
from pathlib import Path

from .canvas import Picture

ASSETS = Path(__file__).resolve().parents[2] / "assets"
LINE_WIDTH = 150


def write(path, text):
    file = ASSETS / path
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(text)


def image(name, draw, *args, ink=0, page=None, mirrored=False):
    """Saves what `draw(picture, *args)` draws and returns the picture's name."""
    picture = Picture(ink, page)
    with picture.at(scale=-1 if mirrored else 1):
        draw(picture, *args)
    write(f"images/{name}.svg", picture.svg())
    return name


def document(name, content):
    write(f"{name}.json", _layout(json.loads(json.dumps(content), parse_float=lambda text: round(float(text), 4)))
          + "\n")


def _layout(value, indent=""):
    """JSON that breaks only what does not fit on a line."""
    text = json.dumps(value)
    if len(indent) + len(text) <= LINE_WIDTH:
        return text
    inner = indent + "  "
    if isinstance(value, dict):
        rows = [f"{inner}{json.dumps(key)}: {_layout(item, inner)}" for key, item in value.items()]
        return "{\n" + ",\n".join(rows) + f"\n{indent}}}"
    return "[\n" + ",\n".join(inner + _layout(item, inner) for item in value) + f"\n{indent}]"
