#!/usr/bin/env python3
"""Writes data/EndlessLevelData.txt: the endless ladder, drawn from one difficulty curve.

An endless battle has no mining. The player spends one purse against one army, so a floor is hard by what the
enemy's army is worth against that purse, and by the level of its units.
"""

from table_file import read_table, write_table

FLOORS = 169
SWORD, ARCHER, SPEAR, MAGE, GIANT = 1, 2, 3, 4, 5
FIRST_FLOOR_OF = {SWORD: 1, ARCHER: 3, SPEAR: 12, MAGE: 28, GIANT: 45}

# Each floor takes the next mix (shares of the army's worth), so that no single answer climbs the whole ladder.
MIXES = (
    {SWORD: 5, ARCHER: 2, SPEAR: 2, MAGE: 1},
    {SWORD: 2, ARCHER: 5, SPEAR: 3},
    {SWORD: 2, ARCHER: 2, SPEAR: 6},
    {SWORD: 3, SPEAR: 2, MAGE: 5},
    {SWORD: 2, ARCHER: 2, SPEAR: 1, MAGE: 1, GIANT: 4},
)

# The enemy changes its look every twelve floors; the units in front wear the next set a little earlier.
SKINS = ("NONE", "BRONZE", "SILVER", "STONE", "BONE", "LEAF", "ICE", "FIRE", "DIAMOND", "DRAGON", "LOSTTRIBE",
         "CHAOSLEGION", "CURSEDPIRATES", "GOLDENARMY", "BLOODMOON")
FLOORS_PER_SKIN = 12
MILESTONE_BOOSTERS = (8, 2, 16, 3, 7, 17, 13, 18, 12, 14)

# A unit's code is its row in the character table, less the statue and its archers.
PRICES = {int(row["id"]) - 2: int(row["price"]) for row in read_table("ChacterData.txt")}


def purse(floor):
    return min(1200 + 50 * floor, 9000)


def army_worth(floor):
    return purse(floor) * (0.55 + 0.0035 * floor)


def unit_level(floor):
    return int(floor / 7 + (floor / 36) ** 2)


def army(floor):
    """The number of units by code. What a rarer kind cannot use of its share goes to swordsmen."""
    mix = {code: share for code, share in MIXES[(floor - 1) % len(MIXES)].items() if floor >= FIRST_FLOOR_OF[code]}
    worth = army_worth(floor)
    counts = {code: int(worth * share / sum(mix.values()) / PRICES[code]) for code, share in mix.items()}
    counts[SWORD] += int((worth - sum(PRICES[code] * count for code, count in counts.items())) / PRICES[SWORD])
    return {code: count for code, count in counts.items() if count > 0}


def skins(floor):
    return [SKINS[min((floor - 1 + lead) // FLOORS_PER_SKIN, len(SKINS) - 1)] for lead in (0, 0, 3, 3, 6)]


def win_reward(floor):
    tokens = [f"gold_{200 + 30 * floor}"]
    if floor % 5 == 0:
        tokens.append(f"gem_{10 + floor // 10}")
    if floor % 10 == 0:
        tokens.append(f"booster_{MILESTONE_BOOSTERS[(floor // 10 - 1) % len(MILESTONE_BOOSTERS)]}_1")
    return ",".join(tokens)


def row(floor):
    level, units = unit_level(floor), army(floor)
    return {
        "id": floor, "level_type": "Survival 2", "time": 0, "gold_start": purse(floor),
        "player_gold_extra": 0, "enemy_gold_extra": 0, "enemy_statue_hp": 0, "start_miner": 0, "level_message": "",
        "win_reward": win_reward(floor), "lose_reward": f"gold_{20 + 2 * floor}", "player_allow": "1,2,3,4,5",
        "enemy_allow": ",".join(f"{code}_{level}" for code in units),
        "enemy_max_population": 0, "enemy_miner_limit": 0, "enemy_freeze_time": 20,
        "enemy_army": ",".join(f"{code}_{level}_{count}" for code, count in units.items()),
        "hp_call_reinforcement": 0, "reinforcement": "empty", "immortal_time": 0,
        "map_id": (floor - 1) // 10 % 7, "ai_type": 4, "enemy_statue": "999_3", "wave_number": 1,
        "ai_config": "0_0_0_0", "max_gold_pile": 0,
        "enemy_skin": skins(floor)[0], "enemy_skins": ",".join(skins(floor)),
    }


if __name__ == "__main__":
    write_table("EndlessLevelData.txt", (row(floor) for floor in range(1, FLOORS + 1)))
