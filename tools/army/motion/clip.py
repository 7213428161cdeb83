"""Clips: a pose for every moment, and the baking that turns it into as few keys as will do."""

import math
from dataclasses import dataclass, fields

from .. import rig

SAMPLES_PER_SECOND = 60
TOLERANCE = {"rotate": 0.7, "move": 0.4, "scale": 0.01, "color": 0.02}
CAPE_LAG = 0.16  # seconds by which cloth trails the shoulders


def smooth(u):
    return u * u * (3 - 2 * u)


def strike(u):
    """Gathers speed all the way to the blow."""
    return u * u


def settle(u):
    return 1 - (1 - u) ** 2


def blend(a, b, u):
    def mix(x, y):
        return tuple(map(mix, x, y)) if isinstance(x, tuple) else x + (y - x) * u

    pose = rig.Pose(*(mix(getattr(a, f.name), getattr(b, f.name)) for f in fields(a)))
    for foot in ("near", "far"):  # a foot that changes its place steps there
        x, lift, angle = getattr(pose, foot)
        step = min(14, abs(getattr(a, foot)[0] - getattr(b, foot)[0]) * 0.4)
        pose = pose.but(**{foot: (x, lift + step * math.sin(math.pi * u), angle)})
    return pose


@dataclass
class Clip:
    duration: float
    pose_at: object
    events: tuple = ()
    loops: bool = False

    def sample(self, time):
        pose = self.pose_at(time)
        earlier = self.pose_at((time - CAPE_LAG) % self.duration if self.loops else max(0, time - CAPE_LAG))
        travel = rig.plus(rig.shoulder(pose, "near"), rig.shoulder(earlier, "near"), -1)
        swing = max(-28, min(6, (travel[1] - travel[0]) * 0.6)) if abs(pose.tilt) < 45 else 0
        return pose.but(cape=pose.cape + swing)

    def bake(self):
        count = round(self.duration * SAMPLES_PER_SECOND)
        times = [self.duration * i / count for i in range(count + 1)]
        poses = [self.sample(time) for time in times]
        baked = {"duration": self.duration, "bones": bone_keys(times, poses), "slots": slot_keys(times, poses),
                 "events": [[round(time, 3), name] for time, name in self.events]}
        return {name: part for name, part in baked.items() if part}


def keyed(first, *keys, events=(), loops=False):
    """A clip through key poses, each given as (time, pose) or (time, pose, the ease that leads to it)."""
    def pose_at(time):
        start, before = 0, first
        for end, pose, *ease in keys:
            if time <= end:
                return blend(before, pose, (ease[0] if ease else smooth)((time - start) / (end - start)))
            start, before = end, pose
        return before

    return Clip(keys[-1][0], pose_at, events, loops)


def thin(times, values, tolerance):
    """The indices of the samples that straight lines cannot stand in for."""
    def between(first, last):
        def error(i):
            u = (times[i] - times[first]) / (times[last] - times[first])
            return max(abs(a + (b - a) * u - v) for a, b, v in zip(values[first], values[last], values[i]))

        worst = max(range(first + 1, last), key=error, default=None)
        if worst is None or error(worst) <= tolerance:
            return []
        return between(first, worst) + [worst] + between(worst, last)

    kept = [0] + between(0, len(times) - 1) + [len(times) - 1]
    return [0] if all(values[i] == values[0] for i in kept) else kept


def bone_keys(times, poses):
    solved = [rig.solve(pose) for pose in poses]
    bones = {}
    for (bone, channel), setup in rig.SETUP.items():
        if channel == "scale":
            values = [tuple(round(v, 3) for v in s[bone, channel]) for s in solved]
        else:
            values = [tuple(round(v - v0, 1) + 0 for v, v0 in zip(s[bone, channel], setup)) for s in solved]
        if any(v != (1 if channel == "scale" else 0) for value in values for v in value):
            keys = [[round(times[i], 3), *values[i]] for i in thin(times, values, TOLERANCE[channel])]
            bones.setdefault(bone, {})[channel] = keys
    return bones


def slot_keys(times, poses):
    slots = {}
    for slot in rig.SLOTS:
        hidden = slot in rig.HIDDEN_SLOTS
        values = [(p.light, p.alpha * (min(1, getattr(p, slot)) if hidden else 1)) for p in poses]
        if any(alpha > 0 if hidden else (light, alpha) != (1, 1) for light, alpha in values):
            colours = ["#" + f"{round(light * 255):02x}" * 3 + f"{round(alpha * 255):02x}" for light, alpha in values]
            slots[slot] = {"color": [[round(times[i], 3), colours[i]]
                                     for i in thin(times, values, TOLERANCE["color"])]}
    return slots
