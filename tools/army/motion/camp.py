"""What the camp's people do with their day."""

from ..rig import REST
from .clip import keyed, settle, strike
from .common import DIPPED, LEAPING, TRIUMPHANT
from .cycles import breathe, walk

STROLL = 60  # 30 interface pixels a second for a figure drawn at half size


def clips():
    at_ease = REST.but(off=(-84, 76))
    waving = at_ease.but(lean=4, look=8, hand=(-76, 76), weapon=-34, off=(48, 84))
    frying = at_ease.but(lean=-6, look=-12, hand=(-44, 60), weapon=-88)
    flipped = frying.but(lean=2, look=18, hand=(-22, 68), weapon=-78, toss=(84, 180))
    caught = frying.but(toss=(0, 360))
    return {
        "idle": breathe(at_ease),
        "move": walk(at_ease.but(lean=-4), STROLL, 96, lift=10, swing=11, bob=2),
        "wave": keyed(waving, (0.25, waving.but(off=(22, 72), look=4)), (0.5, waving), loops=True),
        "cook": keyed(frying, (0.25, frying.but(hand=(-36, 72))), (0.5, frying), (0.7, frying.but(hand=(-56, 68))),
                      (1.05, flipped, settle), (1.4, caught, strike), (1.55, caught.but(hand=(-54, 66)), settle),
                      (1.9, caught), loops=True),
        "jump": keyed(at_ease, (0.18, DIPPED), (0.44, LEAPING, settle), (0.66, TRIUMPHANT, strike),
                      (0.78, DIPPED, settle), (0.95, at_ease), loops=True),
    }
