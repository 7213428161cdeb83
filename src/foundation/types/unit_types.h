#pragma once

#include "foundation/types/enum_names.h"

namespace sf {

/// The kinds of unit. GOAL is a side's statue and BASE_ARCHER an archer posted on it.
enum class UnitType {
  GOAL,
  BASE_ARCHER,
  MINER,
  SWORD,
  ARCHER,
  SPEAR,
  MAGE,
  GIANT,
  MINION,
  BOSS_SWORDMAN,
  BOSS_ARCHER,
  BOSS_SPEARMAN,
  BOSS_MAGE,
  BOSS_GIANT,
  OTHER
};

template <>
inline constexpr auto kEnumNames<UnitType> = std::to_array<std::string_view>(
    {"GOAL", "BASE_ARCHER", "MINER", "SWORD", "ARCHER", "SPEAR", "MAGE", "GIANT", "MINION", "BOSS_SWORDMAN",
     "BOSS_ARCHER", "BOSS_SPEARMAN", "BOSS_MAGE", "BOSS_GIANT", "OTHER"});

/// The kinds that gold buys, in the order of the train buttons.
inline constexpr std::array kTrainableTypes{UnitType::MINER, UnitType::SWORD, UnitType::ARCHER,
                                            UnitType::SPEAR, UnitType::MAGE,  UnitType::GIANT};

/// The trainable kinds that fight.
inline constexpr std::array kFighterTypes{UnitType::SWORD, UnitType::ARCHER, UnitType::SPEAR, UnitType::MAGE,
                                          UnitType::GIANT};

constexpr bool IsTrainable(UnitType type) { return type >= UnitType::MINER && type <= UnitType::GIANT; }

/// The statue and its archers, which share one level and one set of talents.
constexpr bool IsStatuePart(UnitType type) { return type == UnitType::GOAL || type == UnitType::BASE_ARCHER; }

/// The sets a unit can wear. NONE is the plain look.
enum class UnitSkin {
  NONE,
  BRONZE,
  SILVER,
  GOLD,
  STONE,
  BONE,
  DIAMOND,
  LEAF,
  ICE,
  FIRE,
  DRAGON,
  LOSTTRIBE,
  CHAOSLEGION,
  RISINGTOMB,
  JADEKINGDOM,
  GOLDENARMY,
  BLOODMOON,
  CURSEDPIRATES
};

template <>
inline constexpr auto kEnumNames<UnitSkin> = std::to_array<std::string_view>(
    {"NONE", "BRONZE", "SILVER", "GOLD", "STONE", "BONE", "DIAMOND", "LEAF", "ICE", "FIRE", "DRAGON", "LOSTTRIBE",
     "CHAOSLEGION", "RISINGTOMB", "JADEKINGDOM", "GOLDENARMY", "BLOODMOON", "CURSEDPIRATES"});

}  // namespace sf
