"""How each kind of unit walks, waits and fights."""

from ..rig import CANT, REST
from .clip import keyed, settle, strike
from .common import CROUCHED, HIT
from .cycles import GIANT_PACE, SOLDIER_PACE, SWORD_HASTE, breathe, walk

TRAIL_LEAD = 0.12  # a weapon's trail starts this long before the blow lands
MINION_SIZE = 0.75
BOSS_PACE = GIANT_PACE * 2.6 / SWORD_HASTE  # his walk is not sped up to match his 2.6 units a second
LADEN_PACE = SOLDIER_PACE * 1.25 / 2.25  # a miner goes home at 1.25 units a second, played 2.25 times as fast

BRACED = REST.but(hip=(0, 95), lean=-8, shield=0, near=(-32, 0, 0), far=(32, 0, 0))
SWORD_GUARD = BRACED.but(hand=(-30, 62), weapon=-30, off=(-110, 52))
SPEAR_GUARD = BRACED.but(hip=(0, 91), hand=(-112, 52), weapon=-84, off=(-28, 58))
BOW_READY = BRACED.but(lean=-3, hand=(-70, 50), off=(-30, 72), shield=-18)
STAFF_READY = BRACED.but(hip=(0, 100), lean=-4, hand=(-26, 66), weapon=-18, off=(-110, 56))
CLUB_READY = BRACED.but(lean=-12, hand=(-44, 66), weapon=-42, cant=CANT, off=(-58, 72))


def stepped(pose, **changes):
    """The pose with its weight thrown onto the front foot."""
    return pose.but(hip=(26, 84), lean=-24, look=-8, far=(64, 0, 0)).but(**changes)


def drawn_back(pose, **changes):
    return pose.but(hip=(-12, 96), lean=12, look=2).but(**changes)


def blow(guard, wind_up, impact, through, duration, lands, event=HIT, trail=None):
    """Winds up, hangs for a moment, lands at `lands`, follows through and returns to the guard."""
    swing = min(0.17, duration * 0.11)
    events = ([(lands - TRAIL_LEAD, trail)] if trail else []) + [(lands, event)]
    coiled = wind_up.but(lean=wind_up.lean + 3, weapon=wind_up.weapon + 4)
    return keyed(guard, ((lands - swing) * 0.75, wind_up), (lands - swing, coiled), (lands, impact, strike),
                 (lands + (duration - lands) * 0.3, through, settle), (duration, guard), events=events)


def fidget(first, second, rest=REST):
    return keyed(rest, (0.5, first), (0.9, second), (1.3, first), (1.7, second), (2.3, rest))


def bearing(kind, march, guard, pace, idle, **gait):
    """The four ways in which a kind carries itself when it is not striking."""
    return {f"{kind}/walk": walk(march, pace, **gait),
            f"{kind}/defend_walk": walk(guard, pace, **{**gait, "swing": 4}),
            f"{kind}/defend_idle": breathe(guard, 1.2, 1.6),
            f"{kind}/idle": idle}


def cuts(guard=SWORD_GUARD):
    """Wind-up, impact and follow-through of the overhead cut, the rising cut and the thrust."""
    return (
        (drawn_back(guard, hand=(132, 76), weapon=70, off=(-20, 66)), stepped(guard, hand=(2, 82), weapon=-82),
         stepped(guard, lean=-31, hand=(-44, 80), weapon=-122, off=(-150, 70))),
        (drawn_back(guard, hip=(-8, 84), lean=-18, hand=(-140, 74), weapon=-250, off=(-20, 60)),
         stepped(guard, lean=-12, hand=(-6, 82), weapon=-84),
         stepped(guard, hip=(24, 93), lean=6, look=10, hand=(62, 80), weapon=4, off=(-140, 72))),
        (drawn_back(guard, hand=(-140, 46), weapon=-88, off=(-6, 72)),
         stepped(guard, hand=(-4, 84), weapon=-90, off=(-160, 70)),
         stepped(guard, hip=(32, 80), lean=-28, hand=(-6, 84), weapon=-93, off=(-170, 76))),
    )


def leap(guard, duration, event=HIT, trail=None):
    """A jump with the weapon held high that comes down on the foe; the blow lands at 0.6 of the length."""
    gathered = guard.but(hip=(-8, 74), lean=-24, hand=(-120, 60), weapon=-20)
    aloft = guard.but(hip=(10, 152), lean=14, look=-4, hand=(126, 72), weapon=84, off=(0, 70), near=(-34, 62, -50),
                      far=(40, 76, -10), cape=-30)
    landed = stepped(guard, hip=(24, 72), lean=-32, hand=(-10, 82), weapon=-92, off=(-150, 70))
    events = ([(duration * 0.6 - TRAIL_LEAD, trail)] if trail else []) + [(duration * 0.6, event)]
    return keyed(guard, (duration * 0.2, gathered), (duration * 0.45, aloft, settle), (duration * 0.6, landed, strike),
                 (duration * 0.72, landed.but(hip=(24, 66), hand=(-34, 80), weapon=-108), settle), (duration, guard),
                 events=events)


def swordsman():
    admiring = REST.but(hand=(-4, 60), weapon=-4, look=14)
    return {
        **bearing("Swordman", REST.but(lean=-14, hand=(-54, 64), weapon=-42, off=(-88, 58)), SWORD_GUARD,
                  SOLDIER_PACE / SWORD_HASTE, fidget(admiring, admiring.but(weapon=-40, look=2)), swing=20),
        **{f"Swordman/atk{i}": blow(SWORD_GUARD, *cut, 1.35, 0.65, trail=f"VFX_Swordman{i}")
           for i, cut in enumerate(cuts(), 1)},
        "Swordman/charge": leap(SWORD_GUARD, 1.35, trail="VFX_Swordman1"),
    }


def spearman():
    guard = SPEAR_GUARD
    low = drawn_back(guard, hip=(-12, 90), lean=4, hand=(-152, 70), weapon=-90)
    thrusts = (
        (low, stepped(guard, hand=(-12, 82), weapon=-90, off=(-80, 46))),
        (low.but(hip=(-10, 78), lean=-12, hand=(-130, 72), weapon=-78),
         stepped(guard, hip=(26, 90), lean=-14, hand=(-14, 82), weapon=-76, off=(-80, 46))),
        (drawn_back(guard, hand=(140, 62), weapon=-94), stepped(guard, hand=(26, 82), weapon=-101, off=(-60, 50))),
    )
    shove = stepped(guard, hip=(40, 84), far=(76, 0, 0), near=(-24, 8, -24), hand=(-150, 60), weapon=-50,
                    off=(2, 84), shield=6)
    tapping = REST.but(hand=(-8, 62), weapon=-4, look=8)
    return {
        **bearing("Spearman", REST.but(lean=-10, hand=(-84, 54), weapon=-32, off=(-42, 62), shield=0), guard,
                  SOLDIER_PACE,
                  fidget(tapping, tapping.but(hand=(-44, 68), look=-4)), swing=7),
        **{f"Spearman/atk{i}": blow(guard, back, hit, hit.but(hip=(31, hit.hip[1] - 3), lean=hit.lean - 3), 1.2, 0.6,
                                    trail=f"VFX_Spearman{i}") for i, (back, hit) in enumerate(thrusts, 1)},
        "Spearman/bash": blow(guard, drawn_back(guard, hip=(-16, 82), weapon=-56, off=(-70, 30), shield=-10), shove,
                              shove.but(lean=-28, off=(14, 84), shield=16), 1.2, 0.6),
    }


def archer():
    ready = BOW_READY
    reaching = ready.but(hand=(140, 44), look=-4, off=(-18, 76), shield=-10)
    nocked = ready.but(hand=(-10, 62), off=(-8, 76), shield=-4, draw=1, arrow=1)
    aimed = nocked.but(hip=(-5, 92), lean=5, look=2, hand=(-70, 9), off=(-2, 84), shield=3)
    held = aimed.but(lean=7, hand=(-110, 9))
    loosed = held.but(hand=(-168, 34), draw=0, arrow=0)
    at_ease = REST.but(hand=(-96, 76), off=(-34, 78), shield=-12)
    peering = at_ease.but(hand=(38, 56), lean=-10, look=4)
    return {
        **bearing("Archer", at_ease.but(lean=-12, hand=(-92, 58), shield=-24), ready, SOLDIER_PACE,
                  fidget(peering, peering.but(lean=-16, look=10), at_ease), swing=16),
        "Archer/Archer_idle": breathe(at_ease),
        "Archer/atk": keyed(ready, (0.28, reaching), (0.52, nocked.but(draw=0, arrow=0)), (0.58, nocked),
                            (1.05, aimed), (1.28, held), (1.3, held.but(draw=0, arrow=0)),
                            (1.38, loosed.but(shield=-8), settle), (1.6, ready), events=[(1.3, HIT)]),
    }


def mage():
    ready = STAFF_READY
    pointing = stepped(ready, hip=(18, 90), far=(54, 0, 0), lean=-16, hand=(-30, 72), weapon=-74, off=(-150, 70),
                       glow=1.3)
    raised = ready.but(hip=(0, 104), lean=8, look=22, hand=(46, 82), weapon=-4, off=(130, 78), glow=1.2, cape=-22)
    planted = ready.but(hip=(8, 80), lean=-20, look=-14, hand=(-26, 78), weapon=-4, off=(-160, 76), glow=1.8)
    musing = REST.but(hand=(-16, 64), weapon=-8, look=16, glow=0.7)
    return {
        **bearing("Mage", REST.but(lean=-9, hand=(-28, 68), weapon=-20, off=(-96, 66)), ready, SOLDIER_PACE,
                  fidget(musing, musing.but(glow=0.2, weapon=-14)), stride=280, lift=22, swing=9, bob=3),
        "Mage/atk": blow(ready, drawn_back(ready, hand=(14, 70), weapon=4, off=(-130, 70), glow=0.9), pointing,
                         pointing.but(weapon=-80, glow=0.2), 1.6, 0.9),
        "Mage/cast": blow(ready, raised, planted, planted.but(hip=(8, 76), glow=0.4), 1.6, 1.0),
    }


def giant():
    ready = CLUB_READY
    heaved = drawn_back(ready, lean=16, look=8, hand=(122, 72), weapon=88, off=(-10, 72))
    smashed = stepped(ready, hip=(22, 76), lean=-38, look=-16, hand=(-34, 82), weapon=-108, off=(-150, 66))
    towering = heaved.but(hip=(-10, 105), lean=20, look=18, hand=(108, 78), weapon=100, grip=1, far=(36, 38, 14))
    quaking = smashed.but(hip=(22, 64), lean=-46, hand=(-30, 80), weapon=-104, grip=1)
    roaring = REST.but(lean=10, look=26, off=(-20, 30), hand=(-60, 72), weapon=-30)
    return {
        **bearing("Giant", REST.but(lean=-12, hand=(-66, 66), weapon=-30, off=(-76, 74)), ready, GIANT_PACE,
                  fidget(roaring, roaring.but(off=(10, 66), look=16)), stride=196, lift=18, swing=15, sway=3),
        "Giant/smash": blow(ready, heaved, smashed, smashed.but(hip=(22, 72), lean=-40, hand=(-28, 82), weapon=-106),
                            2.0, 1.1, trail="VFX_Giant1"),
        "Giant/rock_smash": blow(ready, towering, quaking, quaking.but(hip=(22, 60), hand=(-24, 80), weapon=-102),
                                 2.4, 1.4, trail="VFX_Giant2"),
    }


def miner():
    ready = BRACED.but(lean=-14, look=-10, hand=(-36, 58), weapon=-56, cant=CANT, grip=1)
    lifted = ready.but(hip=(-10, 100), lean=10, look=0, hand=(74, 66), weapon=52)
    struck = ready.but(hip=(-6, 84), lean=-30, look=-22, hand=(-58, 70), weapon=-98)
    march = REST.but(lean=-11, hand=(-50, 64), weapon=-24, off=(-88, 58))
    mopping = REST.but(off=(52, 54), look=-10, hand=(-66, 74), weapon=-44)
    stroke = blow(ready, lifted, struck, struck.but(weapon=-88, hand=(-52, 66)), 1.0, 0.6)
    stroke.loops = True
    return {
        **bearing("Miner", march, march.but(lean=-14), SOLDIER_PACE,
                  fidget(mopping, mopping.but(off=(36, 66), look=4))),
        "Miner/Miner_walk2": walk(march.but(hip=(0, 94), lean=-24, look=-8, hand=(-66, 70), weapon=-48, off=(-10, 30),
                                            load=1), LADEN_PACE, 156, lift=14, swing=7, sway=2.5),
        "Miner/mine": stroke,
    }


def minion():
    guard = SWORD_GUARD.but(hip=(0, 86), lean=-20, hand=(-26, 62), weapon=-50)
    overhead, _, thrust = cuts(guard)
    buried = CROUCHED.but(hand=(80, 80), weapon=0, off=(60, 80), look=-30, size=(0.6, 0), alpha=0)
    risen = REST.but(lean=12, look=26, hand=(116, 80), weapon=10, off=(40, 78), size=(0.96, 1.08))
    sniffing = REST.but(hip=(4, 88), lean=-26, look=14)
    return {
        **bearing("Minion", guard.but(hip=(0, 94), hand=(-56, 62)), guard, SOLDIER_PACE / MINION_SIZE,
                  fidget(sniffing, sniffing.but(look=-20)), swing=24),
        "Minion/atk1": blow(guard, *overhead, 1.0, 0.5),
        "Minion/atk2": blow(guard, *thrust, 1.0, 0.5),
        "Minion/charge": leap(guard, 1.0),
        "Minion/rise": keyed(buried, (0.35, buried.but(size=(1, 0.9), alpha=1), settle), (0.7, risen), (1.0, guard)),
    }


def boss():
    guard = SWORD_GUARD.but(weapon=-38)
    overhead, rising, _ = cuts(guard)
    skill = leap(guard, 2.5, "ATK")
    skill.events.append((1.6, "SkillATK"))
    return {
        "Boss/walk": walk(guard.but(hip=(0, 104), hand=(-56, 66), weapon=-50), BOSS_PACE, 250, 24, swing=10),
        "Boss/atk1": blow(guard, *overhead, 2.0, 1.0, "ATK"),
        "Boss/atk2": blow(guard, *rising, 2.0, 1.0, "ATK"),
        "ATK1": skill,
    }


def clips():
    return {name: clip for kind in (miner, swordsman, archer, spearman, mage, giant, minion, boss)
            for name, clip in kind().items()}
