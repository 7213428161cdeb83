"""The sound effects. Importing a group enters its clips in the catalogue."""

from . import army, boosters, field, rewards, ui
from .catalogue import EFFECTS

__all__ = ["EFFECTS", "army", "boosters", "field", "rewards", "ui"]
