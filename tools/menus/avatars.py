"""The faces of the generated PvP opponents, dressed from the army's wardrobe."""
from ..army.art import body, headgear as h, paints as p
from ..army.art.shapes import INK, WHITE, ellipse, flat, line, solid
from .svg import GRADIENTS, IMAGES

TILE = "M-56,-78 L56,-78 Q76,-78 76,-58 L76,54 Q76,74 56,74 L-56,74 Q-76,74 -76,54 L-76,-58 Q-76,-78 -56,-78Z"
SHOULDERS = "M-54,73 Q-52,40 -16,36 L16,36 Q52,40 54,73Z"
SHORT_BEARD = h.beard().at(y=4, size=0.68, wide=1.4)

# Backdrop, clothes, what is worn on the head, and whether the face smiles.
FACES = (
    ("blue", p.IRON, h.nasal_helm(p.STEEL, p.GOLD), False),
    ("orange", p.MOSS, h.hood(p.LEAF, p.LEATHER), False),
    ("teal", p.PLUM, SHORT_BEARD + h.wizard_hat(p.AMETHYST, p.GOLD).at(y=-4, size=0.68, wide=1.25), True),
    ("red", p.FUR, h.horns(p.BONE, 0.9) + h.cap(p.STEEL, p.IRON), False),
    ("green", p.LEATHER, h.headcloth(p.GOLD, p.TEAL), True),
    ("purple", p.WINE, SHORT_BEARD + h.crown(p.GOLD, p.ICE), True),
    ("sky", p.WINE, h.eyepatch() + h.tricorn(p.WINE, p.GOLD), False),
    ("gold", p.BLACK_IRON, h.flared_helm(p.IRON, p.WINE), False),
    ("red", p.JADE, h.cone_hat(p.STRAW, p.JADE), True),
    ("blue", p.BRONZE, h.war_helm(p.BRONZE, p.GOLD), False),
    ("purple", p.NIGHT, h.hood(p.PLUM, p.GHOST) + h.skull_mask(), False),
    ("green", p.WOOD, h.ranger_hat(p.FLAME, p.DARK_WOOD), True),
)


def avatar(backdrop, clothes, hat, smiles):
    colors = GRADIENTS[backdrop]
    face = (body.friendly_head() if smiles else body.head()) + hat
    return (flat(TILE, (colors[0], colors[1])) + flat(ellipse(0, -2, 62, 62), WHITE, 0.25) + solid(SHOULDERS, clothes)
            + face.at(y=6, size=1.15) + line(TILE, INK, 6))


def draw():
    folder = IMAGES / "avatars"
    folder.mkdir(exist_ok=True)
    for index, face in enumerate(FACES):
        (folder / f"{index}.svg").write_text(avatar(*face).svg())
