"""The heads and weapons of the heroes that statues and troop icons show, all facing right.

A head stands on its neck. A weapon is upright with the grip at the pivot.
"""

from dataclasses import dataclass

from .canvas import Across, polar, polygon, star
from .colors import BONE, GOLD, INK, SHADE, SHINE, STEEL, mix


@dataclass(frozen=True)
class Material:
    """What a hero is made of. Higher ranks carry more ornament."""

    name: str
    rank: int
    light: str
    dark: str
    trim: tuple
    blade: tuple
    gem: str
    plinth: tuple

    @property
    def body(self):
        return self.light, self.dark

    @property
    def middle(self):
        return mix(self.light, self.dark, 0.4)


MATERIALS = [
    Material("stone", 0, "#efe9db", "#a39b94", GOLD, STEEL, "#8fe3ff", ("#dcd5c8", "#9a928e")),
    Material("bronze", 1, "#f0b57a", "#a05c2c", ("#9fe8cf", "#3f9a88"), ("#ffe0b8", "#c98548"), "#b8ffe6",
             ("#cfc4b4", "#8a7d76")),
    Material("silver", 2, "#f6faff", "#8797b8", ("#a9c0f0", "#5567b0"), STEEL, "#7fe9ff", ("#a9b0c8", "#666c8c")),
    Material("gold", 3, "#ffee94", "#dc9020", ("#fffaf0", "#e8c98a"), ("#fffbe0", "#f5c04a"), "#ff4d6a",
             ("#fffaf0", "#c4b8ac")),
    Material("jade", 4, "#b4f5cf", "#2f9a78", GOLD, ("#f0fff8", "#7fdcc0"), "#ffe45c", ("#5f8f88", "#35545c")),
    Material("obsidian", 5, "#8478ab", "#39305a", BONE, ("#e6c4ff", "#8a48dc"), "#7dffb0", ("#5d5478", "#2e2745")),
]


def gem(p, x, y, size, m):
    p.path(polygon([(x, y - size), (x + size * 0.8, y), (x, y + size), (x - size * 0.8, y)]), m.gem, ink=3)
    p.flat(polygon([(x, y - size * 0.7), (x + size * 0.5, y), (x, y)]), "#ffffffaa")


def face(p, m):
    p.disc(0, -44, 44, m.body)
    p.flat("M-40 -34 Q-26 0 8 -3 Q-18 -16 -22 -46 Z", SHADE)
    if m.rank >= 4:
        p.glow(26, -38, 30, m.gem, 0.8)
    p.flat("M8 -50 L36 -42 Q30 -31 14 -36 Z", m.gem if m.rank >= 4 or m.dark == INK else INK)


def king_head(p, m):
    face(p, m)
    p.path("M-14 -22 Q10 -12 40 -20 Q44 8 20 26 Q-8 12 -14 -22 Z", m.body)
    p.line("M10 -4 L14 10 M26 -6 L25 8", m.dark, 3)
    tips = [(-50, -116), (0, -132 - 3 * m.rank), (50, -116)]
    p.path(polygon([(-42, -64), tips[0], (-22, -92), tips[1], (22, -92), tips[2], (42, -64)]), m.trim)
    for x, y in tips:
        p.disc(x, y, 7, m.gem, ink=4)
    p.rect(-46, -74, 92, 18, m.trim, 7)
    gem(p, 0, -88, 11, m)


def miner_head(p, m):
    face(p, m)
    p.path("M-47 -58 Q-46 -106 0 -106 Q44 -106 47 -58 Z", m.trim)
    p.rect(-54, -66, 118, 14, m.trim, 7)
    p.glow(40, -86, 44, "#fff3b0", 0.9)
    p.disc(36, -86, 15, "#fffbe0")


def swordman_head(p, m):
    p.path("M-40 -64 Q-70 -90 -104 -70 Q-76 -68 -66 -58 Q-84 -50 -92 -28 Q-60 -34 -40 -56 Z", m.trim)
    face(p, m)
    p.path("M-40 -66 L-46 -98 L-22 -88 L-16 -116 L4 -92 L24 -108 L26 -86 L46 -88 L38 -66 Z", m.body)
    p.rect(-46, -72, 92, 18, m.trim, 7)
    gem(p, 22, -63, 10, m)


def archer_head(p, m):
    p.path("M-14 -92 Q-40 -150 -86 -146 Q-70 -102 -14 -92 Z", m.blade)
    face(p, m)
    p.path("M52 -58 Q30 -106 -14 -100 Q-50 -92 -80 -56 L-54 -52 Q-58 -10 -26 6 L-4 0 Q-14 -30 0 -56 Z", m.trim)
    p.line("M-34 -78 Q-10 -94 18 -84", SHINE, 5)


def spearman_head(p, m):
    p.path("M34 -96 Q40 -146 -14 -144 Q-78 -136 -84 -46 Q-66 -56 -50 -52 Z", m.blade)
    p.line("M10 -104 L12 -132 M-16 -104 L-26 -130 M-38 -90 L-58 -108", SHADE, 4)
    face(p, m)
    p.path("M48 -54 Q44 -100 0 -100 Q-50 -98 -50 -46 L-56 0 L-16 -8 L22 8 L24 -22 L2 -32 L4 -54 Z", m.trim)
    p.line("M-32 -70 Q-18 -90 8 -88", SHINE, 5)
    gem(p, -20, -42, 9, m)


def mage_head(p, m):
    face(p, m)
    p.path("M-12 -22 Q14 -14 42 -24 Q50 30 18 68 Q-6 24 -12 -22 Z", m.blade)
    p.path("M-40 -68 Q-30 -120 -22 -146 Q-44 -146 -64 -130 Q-44 -182 -2 -170 Q20 -130 40 -68 Z", m.trim)
    p.path("M-74 -52 Q0 -98 76 -58 Q0 -46 -74 -52 Z", m.trim)
    gem(p, 4, -98, 12, m)


def giant_head(p, m):
    if m.rank == 5:
        for turn in (-36, -12, 12, 36):
            with p.at(0, -70, turn):
                p.path("M0 0 Q-24 -56 0 -96 Q24 -56 0 0 Z", (m.gem, "#2f9a78"))
    for side in (-1, 1):
        with p.at(scale=side):
            p.path("M34 -62 Q94 -66 80 -138 Q66 -96 28 -90 Z", BONE)
    face(p, m)
    p.path("M-47 -58 Q-44 -104 0 -104 Q44 -104 47 -58 Z", m.trim)
    p.rect(-50, -68, 100, 15, m.body, 6)
    p.path("M-8 -20 L44 -22 Q46 8 16 8 Q-8 4 -8 -20 Z", m.body)
    p.path("M26 -20 L36 -36 L40 -20 Z M4 -19 L9 -31 L16 -19 Z", BONE, ink=3)


def sword(p, m):
    half = 14 + m.rank
    p.path(polygon([(-half, -24), (-half - 2, -160), (0, -196), (half + 2, -160), (half, -24)]), Across(m.blade))
    p.line("M0 -36 L0 -160", SHADE, 4)
    p.rod("M0 -20 L0 26", m.dark, 10)
    p.path("M-44 -40 Q0 -24 44 -40 L38 -18 Q0 -10 -38 -18 Z", m.trim)
    p.disc(0, 32, 10, m.trim)
    gem(p, 0, -24, 10, m)


def pickaxe(p, m):
    p.rod("M0 44 L0 -150", m.dark, 12)
    p.path("M-96 -96 Q-60 -160 0 -158 Q60 -160 96 -96 Q50 -128 0 -124 Q-50 -128 -96 -96 Z", STEEL)
    p.rect(-15, -164, 30, 46, m.trim, 6)


def bow(p, m):
    p.line("M-44 -128 L-120 0 L-44 128", INK, 3)
    p.rod("M-48 -136 Q-44 -104 -18 -84 Q16 -50 2 0 Q16 50 -18 84 Q-44 104 -48 136", m.trim[1], 13)
    p.rod("M-120 0 L50 0", m.light, 5)
    p.path("M44 -15 L84 0 L44 15 L52 0 Z", m.blade)
    for y in (-80, 80):
        gem(p, -14, y, 11, m)


def spear(p, m):
    p.rod("M0 234 L0 -190", m.dark, 10)
    p.path("M4 -178 Q40 -184 78 -160 L48 -152 L70 -128 Q34 -140 4 -134 Z", m.trim)
    p.path(f"M0 -290 Q{34 + 2 * m.rank} -220 0 -188 Q{-34 - 2 * m.rank} -220 0 -290 Z", Across(m.blade))
    p.rect(-14, -196, 28, 14, m.trim, 5)


def staff(p, m):
    p.rod("M0 234 L0 -150", m.dark, 11)
    p.glow(0, -200, 76, m.gem, 0.8)
    p.path("M-30 -236 Q-66 -160 0 -144 Q66 -160 30 -236 Q42 -172 0 -168 Q-42 -172 -30 -236 Z", m.trim)
    p.disc(0, -202, 23, ("#ffffff", m.gem))


def club(p, m):
    for x, y, turn in ((-32, -150, -85), (32, -150, 85), (-24, -104, -95), (24, -104, 95), (0, -184, 0)):
        with p.at(x, y, turn):
            p.path("M-12 4 L0 -28 L12 4 Z", m.blade)
    p.path("M-10 36 L-12 -30 L-38 -150 Q-36 -190 0 -190 Q36 -190 38 -150 L12 -30 L10 36 Z", Across(m.body))
    p.rect(-34, -134, 68, 14, m.trim, 5)
    p.rect(-24, -82, 48, 14, m.trim, 5)


def round_shield(p, m):
    p.disc(0, 0, 62, m.trim)
    p.disc(0, 0, 47, m.body, ink=4)
    for angle in range(0, 360, 45):
        p.disc(*polar(54.5, angle), 2.5, INK, ink=0)
    p.path(star(4 + m.rank, 38, 17), m.trim, ink=3)
    gem(p, 0, 0, 14, m)


def kite_shield(p, m):
    outline = "M0 -70 Q28 -52 54 -56 Q60 40 0 80 Q-60 40 -54 -56 Q-28 -52 0 -70 Z"
    p.path(outline, m.trim)
    with p.at(scale=0.74):
        p.path(outline, m.body)
    p.flat("M0 -48 Q20 -37 38 -39 Q42 28 0 56 Z", SHADE)
    gem(p, 0, -2, 22, m)


def tome(p, m):
    p.rect(-34, -46, 72, 90, BONE, 6)
    p.rect(-40, -50, 72, 88, m.trim, 6)
    gem(p, -4, -6, 18, m)


def gold_sack(p, m):
    p.path("M-14 0 Q-62 40 -46 80 Q0 100 46 80 Q62 40 14 0 L26 -20 L-26 -20 Z", m.trim)
    p.disc(0, 52, 20, GOLD, ink=4)


def fist(p, m):
    p.disc(0, 0, 17, m.body)
