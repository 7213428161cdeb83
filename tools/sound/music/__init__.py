"""The four looping pieces. Each theme opens with the same leap of a fifth, which ties them together."""

from . import combat, home, rush_hour, survival

PIECES = {"home": home.compose, "combat": combat.compose, "survival": survival.compose, "rush_hour": rush_hour.compose}
