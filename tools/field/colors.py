"""The palette shared by everything on the field. Colours are "#rrggbb" or "#rrggbbaa"; tuples are gradients."""

INK = "#1b1626"
WHITE = "#ffffff"
SHINE = "#ffffff66"
SHADE = "#1b162630"
GOLD = ("#ffe680", "#f5b02e", "#c9791a")
STEEL = ("#f4f8fb", "#9fb0c4")
WOOD = ("#c08a4e", "#8a5a30")
BONE = ("#fffaea", "#d9cba8")
ROCK = ("#a59db0", "#6c6480")
CLOTH = ("#ffffff", "#b4b4b4")


def mix(first, second, share):
    """The colour `share` of the way from one opaque colour to another."""
    channels = (round(int(first[i:i + 2], 16) * (1 - share) + int(second[i:i + 2], 16) * share) for i in (1, 3, 5))
    return "#" + "".join(f"{channel:02x}" for channel in channels)


def lighter(color, share=0.25):
    return mix(color, WHITE, share)


def darker(color, share=0.25):
    return mix(color, INK, share)
