"""Walking and breathing, for any way of carrying oneself."""

import math

from ..rig import ANKLE, LEG_BONE
from .clip import Clip, smooth

# Rig pixels that a soldier (scale 0.24) and a giant (0.48) cover in one unit of the field.
SOLDIER_PACE = 200
GIANT_PACE = 100
# The swordsmen play everything this much faster than it is written.
SWORD_HASTE = 1.35
LONGEST_STEP = 100  # how far a planted foot can travel; a longer stride leaves the ground and is a run


def footfall(phase, stride, grounded, lift):
    """A planted foot moves back at exactly the ground's speed; a lifted one swings forward."""
    half = stride * grounded / 2
    if phase < grounded:
        u = phase / grounded
        heel = max(0, u - 0.7) / 0.3
        return half - 2 * half * u, 9 * heel, -26 * heel + 14 * max(0, 1 - u * 6)
    u = (phase - grounded) / (1 - grounded)
    kick = (0.5 - grounded) * 110 * math.sin(2 * math.pi * u)
    return (-half + 2 * half * smooth(u) - kick, 9 * (1 - u) + lift * math.sin(math.pi * u ** 0.8),
            -26 + 40 * u - 2 * lift * math.sin(math.pi * u ** 0.7))


def walk(carriage, pace, stride=340, lift=34, swing=16, bob=4.5, sway=1.5):
    """A loop of two steps that covers `stride` pixels at `pace` pixels a second."""
    duration = round(stride / pace, 2)
    stride = duration * pace
    grounded = min(0.5, LONGEST_STEP / stride)
    lowest = 0.04 if grounded > 0.45 else grounded / 2  # a walker dips between steps, a runner on each
    reach = ANKLE + math.sqrt((2 * LEG_BONE) ** 2 - (stride * grounded / 2) ** 2)
    height = min(carriage.hip[1], reach + bob * math.cos(4 * math.pi * lowest) - 1)

    def pose_at(time):
        phase = time / duration % 1
        beat, step = math.cos(2 * math.pi * phase), math.cos(4 * math.pi * (phase - lowest))
        late = math.cos(4 * math.pi * (phase - lowest - 0.1))
        return carriage.but(
            hip=(0, height - bob * step), lean=carriage.lean - sway * step, look=carriage.look - sway * late,
            tilt=carriage.tilt + 3 * beat, near=footfall(phase, stride, grounded, lift),
            far=footfall((phase + 0.5) % 1, stride, grounded, lift),
            hand=(carriage.hand[0] - swing * beat, carriage.hand[1]),
            weapon=carriage.weapon - swing * 0.3 * beat - 2 * late,
            off=(carriage.off[0] + swing * beat, carriage.off[1]), shield=carriage.shield + swing * 0.3 * beat,
            cape=carriage.cape - lift * 0.7 + 4 * late)

    return Clip(duration, pose_at, loops=True)


def breathe(stance, duration=2.0, depth=2.0):
    def pose_at(time):
        turn = 2 * math.pi * time / duration
        sink, late = (1 - math.cos(turn)) * depth, math.sin(turn) * depth
        return stance.but(hip=(stance.hip[0], stance.hip[1] - sink), lean=stance.lean - sink * 0.5,
                          look=stance.look - late * 0.7, hand=(stance.hand[0] - late, stance.hand[1]),
                          weapon=stance.weapon - late * 0.8, off=(stance.off[0] - late, stance.off[1]),
                          cape=stance.cape - late * 1.5)

    return Clip(duration, pose_at, loops=True)
