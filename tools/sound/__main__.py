"""Writes assets/sounds and assets/music, and measures each file as the game will decode it."""

import argparse
import sys
import zlib
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import numpy as np

from . import master, ogg
from .effects import EFFECTS
from .music import PIECES

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def make(name):
    """Writes one clip and returns its measurements."""
    is_music = name in PIECES
    if is_music:
        path = ASSETS / "music" / f"{name}.ogg"
        samples = master.finish_loop(PIECES[name]().render_loop())
    else:
        path = ASSETS / "sounds" / f"{name}.ogg"
        effect = EFFECTS[name]
        rng = np.random.default_rng(zlib.crc32(name.encode()))
        samples = master.finish_effect(effect.build(rng), effect.level)
    ogg.write(path, samples)
    return master.Measurements.of(ogg.read(path, samples.ndim), is_music)


def main():
    parser = argparse.ArgumentParser(prog="python3 -m tools.sound", description=__doc__)
    parser.add_argument("prefixes", nargs="*", default=[""], help="such as 'combat' or 'ui/'; default: all")
    prefixes = tuple(parser.parse_args().prefixes)
    names = [name for name in [*PIECES, *EFFECTS] if name.startswith(prefixes)]
    if not names:
        parser.error("no clip has such a name")
    with ProcessPoolExecutor(max_workers=4) as pool:
        results = list(pool.map(make, names))
    for name, result in zip(names, results):
        print(f"{name:30} {result}")
    return 1 if any(result.faults() for result in results) else 0


if __name__ == "__main__":
    sys.exit(main())
