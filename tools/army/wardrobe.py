"""Turns outfits into skins, and writes each distinct picture once."""

from dataclasses import dataclass

from .art.shapes import Art


@dataclass(frozen=True)
class Piece:
    """A picture with the way it is attached."""

    art: Art
    tinted: bool = False
    size: float = 1
    x: float = 0


def dyed(art):
    return Piece(art, tinted=True)


class Wardrobe:
    def __init__(self):
        self.images = {}  # SVG text -> name

    def skin(self, outfit, folder, prefix):
        """The skin of an outfit. A picture is named for the first outfit that wears it."""
        skin = {}
        for slot, piece in outfit.items():
            piece = piece if isinstance(piece, Piece) else Piece(piece)
            if not piece.art:
                continue
            skin[slot] = {"image": self.images.setdefault(piece.art.svg(), f"army/{folder}/{prefix}_{slot}")}
            if piece.tinted:
                skin[slot]["tinted"] = True
            if piece.size != 1:
                skin[slot].update(scaleX=piece.size, scaleY=piece.size)
            if piece.x:
                skin[slot]["x"] = piece.x
        return skin

    def skins(self, outfits, folder):
        return {name: self.skin(outfit, folder, name.split("/")[-1].lower()) for name, outfit in outfits.items()}
