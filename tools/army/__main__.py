"""Writes assets/skeletons/army and assets/images/army."""

import json
import shutil
from pathlib import Path

from . import cast, outfits, rig, sets
from .motion import camp, common, kinds
from .wardrobe import Wardrobe

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def layout(value, depth, indent=""):
    """JSON that is spread over lines down to `depth` and compact below."""
    if depth == 0 or not isinstance(value, (dict, list)):
        return json.dumps(value, separators=(",", ":"))
    inner = indent + " "
    if isinstance(value, list):
        return "[\n" + ",\n".join(inner + layout(item, 0) for item in value) + f"\n{indent}]"
    members = (f"{inner}{json.dumps(key)}: {layout(item, depth - 1, inner)}" for key, item in value.items())
    return "{\n" + ",\n".join(members) + f"\n{indent}}}"


def baked(clips):
    return {"animations": {name: clip.bake() for name, clip in clips.items()}}


def built_on(*names, skins):
    return {"pixelsPerUnit": rig.PIXELS_PER_UNIT, "include": [f"army/{name}" for name in names], "skins": skins}


def skeletons(wardrobe):
    def skins_of(*looks):
        return {name: skin for look in (make() for make in looks)
                for name, skin in wardrobe.skins(outfits.skins_of(look), look.name.lower()).items()}

    shared = {**wardrobe.skins(cast.shared_skins(), "shared"), **skins_of(sets.metals.recruits),
              **{name: {"*": {"color": colour}} for name, colour in cast.STATUS_TINTS.items()}}
    return {
        "rig": rig.skeleton(),
        "animations": baked({**common.clips(), **kinds.clips()}),
        "shared_skins": {"skins": shared},
        **{f"units_{i}": built_on("rig", "animations", "shared_skins", skins=skins_of(*family))
           for i, family in enumerate(sets.FAMILIES)},
        "camp_animations": baked(camp.clips()),
        "camp_workers": built_on("rig", "camp_animations", skins=wardrobe.skins(cast.camp_workers(), "camp")),
        "camp_visitors": built_on("rig", "camp_animations", skins=wardrobe.skins(cast.camp_visitors(), "camp")),
    }


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def main():
    wardrobe = Wardrobe()
    files = skeletons(wardrobe)
    for folder in ("skeletons", "images"):
        shutil.rmtree(ASSETS / folder / "army", ignore_errors=True)
    for name, content in files.items():
        write(ASSETS / "skeletons/army" / f"{name}.json", layout(content, 4 if "animations" in content else 3) + "\n")
    for svg, name in wardrobe.images.items():
        write(ASSETS / "images" / f"{name}.svg", svg)
    print(f"{len(files)} skeleton files, {len(wardrobe.images)} pictures")


main()
