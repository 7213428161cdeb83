"""The list of effects, and the levels that set them in balance with each other and with the music."""

from typing import Callable, NamedTuple

# Loudness in dB. The more often a sound is heard, the quieter it is.
FAINT, FREQUENT, PLAIN, GRAND = -24, -20, -16, -13


class Effect(NamedTuple):
    build: Callable  # takes a random generator, returns mono samples
    level: int


EFFECTS = {}


def group(folder):
    """Returns a decorator that enters a function as the clip `folder/function_name`.

    With `pitches` it enters variants `_1`, `_2` and so on, and hands each its pitch factor.
    """

    def effect(level, pitches=()):
        def enter(build):
            name = f"{folder}/{build.__name__}"
            for number, pitch in enumerate(pitches, 1):
                EFFECTS[f"{name}_{number}"] = Effect(lambda rng, pitch=pitch: build(rng, pitch), level)
            if not pitches:
                EFFECTS[name] = Effect(build, level)
            return build

        return enter

    return effect
