"""What makes one skin set differ from the others."""

from dataclasses import dataclass, field

from ..art import headgear
from ..art.paints import WOOD
from ..art.shapes import NOTHING, Art

PLAIN, ARMED, PLATED, GRAND = range(4)


def usual_plumes():
    return {"MINER": headgear.neckerchief(), "SWORD": headgear.tails(), "ARCHER": headgear.quills(),
            "SPEAR": headgear.brush_crest(), "MAGE": NOTHING, "GIANT": headgear.tails()}


@dataclass
class Look:
    name: str
    rank: int  # how much armour is worn
    metal: tuple
    trim: tuple
    jewel: tuple
    motif: Art  # grows from shoulders, bows and staves
    emblem: Art  # worn on shields, chests and buckles
    blade: str
    shield: str
    bow: str
    hem: str
    club: Art
    hats: dict
    plumes: dict = field(default_factory=dict)  # where they differ from the usual ones
    edge: tuple = None  # the blades' material, if not the armour's
    wood: tuple = WOOD
    chest: Art = None  # in place of a breastplate
    back: Art = NOTHING  # wings or a banner for those who carry nothing else
    eye: str = "#ffffff"

    def __post_init__(self):
        self.plumes = {**usual_plumes(), **self.plumes}
        self.edge = self.edge or self.metal
