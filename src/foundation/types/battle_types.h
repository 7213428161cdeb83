#pragma once

#include "foundation/types/enum_names.h"

namespace sf {

/// What a unit is doing.
enum class UnitState {
  NONE,
  FORMATION,
  INTERCEPT,
  ATTACK,
  ATTACKING,
  RETREAT,
  DISABLED,
  RECOVER,
  DEAD,
  SPECIAL,
  CHEER
};

/// An order given to an army, or to one kind of unit in it.
enum class GlobalOrder { RETREAT, DEFEND, ATTACK };

template <>
inline constexpr auto kEnumNames<GlobalOrder> = std::to_array<std::string_view>({"RETREAT", "DEFEND", "ATTACK"});

/// How a battle ended for the player; NONE while it runs.
enum class GameResult { WIN, LOSE, TIE, NONE };

/// The status effects a unit can carry.
enum class Status { STUN, POISON, FREEZE, IGNITE, TRANSFORM };

/// How the enemy commander decides. The values are those of a level table's "ai_type" column.
enum class AIType {
  DEBUG_LAZY,
  NORMAL,
  DEBUG_MIMIC,
  RANDOM,
  DEBUG_F2_A_MOVE,
  TUTORIAL,
  PVP,
  DAILY_SURVIVAL,
  DAILY_TREASURE
};

}  // namespace sf
