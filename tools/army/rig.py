"""The one skeleton that every figure shares, and the solver that bends it into a pose."""

import math
from dataclasses import dataclass, replace

PIXELS_PER_UNIT = 48
LEG_BONE = 50
ARM_BONE = 42
ANKLE = 9
SHOULDER_HEIGHT = 64
SHOULDER_OFFSET = {"near": -7, "far": 7}
BOW_TIP = (-26, 80)  # where the string meets the upper limb, seen from the grip
STAFF_HEAD = 128
CANT = 24  # picks and clubs are drawn leaning forward by this much, so that at rest they clear the face
SECOND_GRIP = -24  # along the weapon, from the leading hand

# Name, parent, x, y. Limbs hang down from their joint; weapons point up from the hand.
BONES = [
    ("root", None, 0, 0), ("shadow", "root", 0, 0), ("figure", "root", 0, 0), ("hip", "figure", 0, 0),
    ("spine", "hip", 0, 0), ("body", "spine", 0, 36), ("cape", "spine", -6, 72), ("neck", "spine", 0, 76),
    ("head", "neck", 2, 29), ("skirt", "hip", 0, 0),
    *(bone for side, x in SHOULDER_OFFSET.items() for bone in (
        (f"{side}_thigh", "hip", 0, 0), (f"{side}_shin", f"{side}_thigh", 0, -LEG_BONE),
        (f"{side}_foot", f"{side}_shin", 0, -LEG_BONE), (f"{side}_arm", "spine", x, SHOULDER_HEIGHT),
        (f"{side}_forearm", f"{side}_arm", 0, -ARM_BONE))),
    ("pauldron", "spine", SHOULDER_OFFSET["near"], SHOULDER_HEIGHT),
    ("weapon", "near_forearm", 0, -ARM_BONE), ("glow", "weapon", 0, STAFF_HEAD), ("toss", "weapon", 0, 0),
    ("offhand", "far_forearm", 0, -ARM_BONE), ("arrow", "offhand", 0, 0),
    ("string_top", "offhand", *BOW_TIP), ("string_bottom", "offhand", BOW_TIP[0], -BOW_TIP[1]),
]

# Slot and bone, back to front.
SLOTS = {
    "shadow": "shadow", "cape": "cape", "load": "spine", "back": "spine",
    "far_arm": "far_arm", "far_forearm": "far_forearm",
    "far_thigh": "far_thigh", "far_shin": "far_shin", "far_foot": "far_foot",
    "near_thigh": "near_thigh", "near_shin": "near_shin", "near_foot": "near_foot",
    "torso": "spine", "skirt": "skirt", "chest": "spine", "head": "head", "plume": "head", "helmet": "head",
    "string_top": "string_top", "string_bottom": "string_bottom", "shield_face": "offhand", "offhand": "offhand",
    "arrow": "arrow", "weapon": "weapon", "toss": "toss",
    "near_arm": "near_arm", "near_forearm": "near_forearm", "pauldron": "pauldron", "glow": "glow",
}
# These show only while the pose's member of the same name is above 0.
HIDDEN_SLOTS = ("arrow", "load", "glow")


@dataclass(frozen=True)
class Pose:
    """A figure facing right. Lengths are pixels with y up; angles are degrees counter-clockwise from the ground."""

    hip: tuple = (0, 104)
    tilt: float = 0  # of the hips
    lean: float = -2  # of the spine; below 0 is forward
    look: float = 0
    hand: tuple = (-42, 68)  # direction and distance from the shoulder
    weapon: float = -19  # 0 is upright
    cant: float = 0  # CANT for a weapon that is drawn leaning
    off: tuple = (-40, 77)  # the other hand
    shield: float = -14  # or bow
    near: tuple = (-26, 0, 0)  # a foot: x, lift, angle
    far: tuple = (25, 0, 0)
    cape: float = 0
    grip: float = 0  # 1 puts the other hand on the weapon too
    draw: float = 0  # 1 puts the bowstring in the hand
    arrow: float = 0
    load: float = 0
    glow: float = 0
    toss: tuple = (0, 0)  # height and turn of what the cook flips
    size: tuple = (1, 1)
    light: float = 1
    alpha: float = 1

    def but(self, **changes):
        return replace(self, **changes)


REST = Pose()


def turned(point, degrees):
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return point[0] * cos - point[1] * sin, point[0] * sin + point[1] * cos


def plus(a, b, times=1):
    return a[0] + b[0] * times, a[1] + b[1] * times


def polar(point):
    return math.degrees(math.atan2(point[1], point[0])), math.hypot(*point)


def bend(direction, distance, bone, side):
    """Two-bone IK: the angles of both halves of a limb whose joint points to `side` (1 or -1)."""
    spread = math.degrees(math.acos(min(1, distance / (2 * bone)))) * side
    return direction + 90 + spread, direction + 90 - spread


def shoulder(pose, side):
    return plus(pose.hip, turned((SHOULDER_OFFSET[side], SHOULDER_HEIGHT), pose.lean))


def hand_position(pose, side, reach):
    return plus(shoulder(pose, side), turned((min(reach[1], 2 * ARM_BONE), 0), reach[0]))


def solve_legs(pose):
    for side, (x, lift, angle) in (("near", pose.near), ("far", pose.far)):
        across, down = x - pose.hip[0], pose.hip[1] - lift - ANKLE
        direction, distance = polar((down, across))
        thigh, shin = bend(direction - 90, distance, LEG_BONE, 1)
        yield (f"{side}_thigh", "rotate"), (thigh - pose.tilt,)
        yield (f"{side}_shin", "rotate"), (shin - thigh,)
        yield (f"{side}_foot", "rotate"), (angle - shin,)


def solve_arms(pose):
    hand = hand_position(pose, "near", pose.hand)
    on_weapon = polar(plus(plus(hand, turned((0, SECOND_GRIP), pose.weapon)), shoulder(pose, "far"), -1))
    off = tuple(free + (held - free) * pose.grip for free, held in zip(pose.off, on_weapon))
    arms = (("near", pose.hand, "weapon", pose.weapon + pose.cant), ("far", off, "offhand", pose.shield))
    for side, reach, item, angle in arms:
        arm, forearm = bend(*reach, ARM_BONE, -1)
        yield (f"{side}_arm", "rotate"), (arm - pose.lean,)
        yield (f"{side}_forearm", "rotate"), (forearm - arm,)
        yield (item, "rotate"), (angle - forearm,)
        if side == "near":
            yield ("pauldron", "rotate"), ((arm - pose.lean) * 0.3,)

    slack = (BOW_TIP[0], 0)
    in_hand = turned(plus(hand, hand_position(pose, "far", off), -1), -pose.shield)
    nock = plus(slack, plus(in_hand, slack, -1), pose.draw)
    yield ("arrow", "move"), nock
    for bone, sign in (("string_top", 1), ("string_bottom", -1)):
        direction, length = polar(plus(nock, (BOW_TIP[0], BOW_TIP[1] * sign), -1))
        yield (bone, "rotate"), (direction + 90,)
        yield (bone, "scale"), (1, length / BOW_TIP[1])


def solve(pose):
    """Maps (bone, channel) to the values that give the pose."""
    shadow = max(0.6, min(1.3, 1 + (104 - pose.hip[1]) / 240))
    # Cloth bunches up where it would otherwise hang through the ground.
    gathered = min(1, max(0.5, pose.hip[1] / 84) + max(0, abs(pose.tilt) - 45) / 80)
    return {
        ("figure", "scale"): pose.size,
        ("shadow", "move"): (pose.hip[0] * 0.8, 0),
        ("shadow", "scale"): (shadow, 1),
        ("hip", "move"): pose.hip,
        ("hip", "rotate"): (pose.tilt,),
        ("spine", "rotate"): (pose.lean - pose.tilt,),
        ("neck", "rotate"): (pose.look - pose.lean,),
        ("cape", "rotate"): (pose.cape - max(pose.lean, pose.lean * 0.15),),
        ("cape", "scale"): (1, gathered),
        ("skirt", "scale"): (1, gathered),
        ("glow", "scale"): (0.4 + pose.glow, 0.4 + pose.glow),
        ("toss", "move"): plus((0, 70), turned((0, pose.toss[0]), -pose.weapon)),
        ("toss", "rotate"): (pose.toss[1],),
        **dict(solve_legs(pose)),
        **dict(solve_arms(pose)),
    }


SETUP = solve(REST)


def skeleton():
    """The rig as a skeleton file. Its set-up pose is the figure at rest."""
    bones = []
    for name, parent, x, y in BONES:
        x, y = plus((x, y), SETUP.get((name, "move"), (0, 0)))
        numbers = {"x": x, "y": y, "rotation": SETUP.get((name, "rotate"), (0,))[0]}
        bones.append({"name": name, **({"parent": parent} if parent else {}),
                      **{key: round(value, 1) for key, value in numbers.items() if round(value, 1)}})
    slots = [{"name": name, "bone": bone, **({"color": "#ffffff00"} if name in HIDDEN_SLOTS else {}),
              **({"additive": True} if name == "glow" else {})} for name, bone in SLOTS.items()]
    return {"pixelsPerUnit": PIXELS_PER_UNIT, "bones": bones, "slots": slots}
