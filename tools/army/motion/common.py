"""What every kind does alike: standing, falling, getting up, winning and losing, and rising as a zombie."""

from ..rig import REST
from .clip import keyed, settle, strike
from .cycles import SOLDIER_PACE, breathe, walk

HIT = "EventsATK"

REELING = REST.but(hip=(-12, 100), lean=26, look=40, tilt=10, hand=(10, 74), weapon=20, off=(24, 76), shield=20,
                   far=(30, 16, 24), cape=14)
FLYING = REST.but(hip=(-18, 78), lean=58, look=50, tilt=55, hand=(50, 76), weapon=10, off=(70, 76), shield=50,
                  near=(52, 30, 50), far=(64, 58, 70), cape=40)
ON_BACK = REST.but(hip=(-22, 17), lean=84, look=76, tilt=86, hand=(-6, 76), weapon=-88, off=(8, 56), shield=84,
                   near=(72, 2, 60), far=(52, 0, 10), cape=104)
BOUNCED = ON_BACK.but(hip=(-24, 27), lean=76, look=60, hand=(14, 76), weapon=-76, near=(68, 20, 60), far=(54, 14, 30))
KNEELING = REST.but(hip=(-4, 58), lean=-16, look=-30, hand=(-70, 78), weapon=-80, off=(-75, 72), shield=-14,
                    near=(-56, 6, -80), far=(-46, 6, -80))
ON_FACE = REST.but(hip=(34, 19), lean=-85, look=-76, tilt=-84, hand=(-10, 74), weapon=-91, off=(-4, 50), shield=-86,
                   near=(-63, 8, -130), far=(-60, 14, -120), cape=0)
CROUCHED = REST.but(hip=(-12, 52), lean=-30, look=-10, tilt=-10, hand=(-48, 70), weapon=-50, off=(-60, 72))
DIPPED = REST.but(hip=(0, 86), lean=-10, look=-6, hand=(-30, 52), weapon=-20, off=(-50, 50))
TRIUMPHANT = REST.but(hip=(0, 106), lean=6, look=16, hand=(138, 84), weapon=16, off=(36, 80), shield=12)
LEAPING = TRIUMPHANT.but(hip=(0, 140), near=(-26, 44, -40), far=(14, 52, -30))


def fade(pose):
    """The end of every death: the body lies for a while and is gone when the unit leaves the field."""
    return (1.6, pose), (2.0, pose.but(alpha=0))


def falls():
    thrown = ((0.14, FLYING, settle), (0.38, ON_BACK, strike), (0.52, BOUNCED, settle))
    seized = REST.but(hip=(0, 140), lean=16, look=40, hand=(-150, 80), weapon=60, off=(14, 80),
                      near=(-18, 36, -60), far=(8, 42, -50))
    shudder = [(0.3 + 0.08 * i, seized.but(hip=(4 * (-1) ** i, 142 + 2 * i), light=0.15 if i % 2 else 1))
               for i in range(6)]
    ash = KNEELING.but(light=0.1)
    return {
        "Chung/dead1": keyed(REST, (0.18, REELING, settle), (0.55, ON_BACK, strike), (0.68, BOUNCED, settle),
                             (0.84, ON_BACK, strike), *fade(ON_BACK)),
        "Chung/dead2": keyed(REST, (0.14, REELING, settle), (0.45, KNEELING, strike), (0.62, KNEELING.but(lean=-24)),
                             (0.92, ON_FACE, strike), (1.02, ON_FACE.but(lean=-78, look=-62), settle),
                             (1.14, ON_FACE, strike), *fade(ON_FACE)),
        "Chung/knockback": keyed(REELING, *thrown, (0.66, ON_BACK, strike), (0.8, ON_BACK)),
        "Chung/knockback_dead": keyed(REELING, *thrown, (0.68, ON_BACK, strike), *fade(ON_BACK)),
        "Chung/recover": keyed(ON_BACK, (0.22, ON_BACK.but(lean=10, look=0, tilt=50, hand=(-40, 70), weapon=-70,
                                                           shield=10, near=(34, 0, 0), far=(44, 0, 0), cape=-30)),
                               (0.44, CROUCHED), (0.7, REST)),
        "Chung/divine": keyed(REST, (0.2, seized, settle), *shudder, (1.0, ash, strike), (1.2, ash),
                              (1.8, ash.but(size=(1.25, 0.05), alpha=0), strike)),
    }


def moods():
    brandish = TRIUMPHANT.but(hand=(156, 62), weapon=28, off=(10, 54), hip=(0, 98), look=6)
    slumped = KNEELING.but(lean=-26, look=-52, hand=(-62, 76))
    return {
        "Chung/idle": breathe(REST),
        "idle": breathe(REST.but(hip=(0, 99), near=(-32, 0, 0), far=(32, 0, 0), weapon=-30), 2.4),
        "Chung/cheer1": keyed(DIPPED, (0.3, LEAPING, settle), (0.55, TRIUMPHANT, strike), (0.8, DIPPED, settle),
                              loops=True),
        "Chung/cheer2": keyed(brandish, (0.22, TRIUMPHANT, settle), (0.7, brandish), loops=True),
        "Chung/Win": keyed(REST, (0.18, DIPPED), (0.44, LEAPING, settle), (0.66, TRIUMPHANT, strike),
                           (0.8, brandish, settle), (0.98, TRIUMPHANT), (1.15, TRIUMPHANT), (1.5, REST)),
        "Chung/lose": keyed(REST, (0.4, REST.but(lean=-12, look=-32, hand=(-74, 80), weapon=-70, off=(-80, 78))),
                            (0.8, KNEELING, strike), (1.3, slumped)),
    }


def zombie():
    lurch = REST.but(hip=(0, 96), lean=-16, look=-14, hand=(-2, 80), weapon=-60, off=(8, 80))
    reared = lurch.but(hip=(-10, 102), lean=14, look=18, hand=(100, 72), weapon=30, off=(70, 74))
    mauling = lurch.but(hip=(30, 84), lean=-36, look=-24, hand=(-24, 82), weapon=-100, off=(-8, 82), far=(62, 0, 0))
    coiled = lurch.but(hip=(-14, 80), lean=-6, hand=(-120, 50), off=(-100, 46))
    events = ((0.05, "zombie_in"), (0.55, HIT), (1.0, "zombie_out"))

    def maul(wind_up, blow):
        return keyed(lurch, (0.38, wind_up), (0.55, blow, strike), (0.7, blow.but(lean=blow.lean - 5), settle),
                     (1.1, lurch), events=events)

    return {
        "Zombie/walk": walk(lurch, SOLDIER_PACE, 270, lift=18, swing=6, sway=5),
        "Zombie/walk1": walk(lurch.but(lean=-32, look=-10, hand=(-84, 82), off=(-70, 82)), SOLDIER_PACE, 300, lift=22,
                             swing=20, sway=4),
        "Zombie/walk2": walk(lurch.but(lean=10, look=32, hand=(-100, 82), off=(16, 80)), SOLDIER_PACE, 260, lift=16,
                             swing=10, sway=6),
        "Zombie/atk1": maul(reared, mauling),
        "Zombie/atk2": maul(coiled, mauling.but(hand=(14, 84), off=(22, 84), look=6)),
    }


def clips():
    return {**moods(), **falls(), **zombie()}
