"""Reads and writes the game's tables: JSON arrays of rows whose cells are all text, one row a line."""

import json
from pathlib import Path

DATA = Path(__file__).resolve().parents[2] / "data"
LANGUAGES = ("EN", "ID", "BR", "MX", "VI")


def read_table(name):
    return json.loads((DATA / name).read_text(encoding="utf-8"))


def write_table(name, rows):
    lines = (json.dumps({column: str(cell) for column, cell in row.items()}, ensure_ascii=False) for row in rows)
    (DATA / name).write_text("[\n" + ",\n".join(lines) + "\n]\n", encoding="utf-8")


def write_texts(name, texts):
    """Writes a language file from a map of key to its five texts, sorted by key."""
    rows = ({"KEY": key, **dict(zip(LANGUAGES, texts[key], strict=True))} for key in sorted(texts))
    write_table(f"language/{name}", rows)
