#pragma once

#include "foundation/types/enum_names.h"

namespace sf {

/// What a reward gives. POWERUP is a booster.
enum class REWARD_TYPE { GOLD, GEM, STAR, CUP, POWERUP, SHARD };

template <>
inline constexpr auto kEnumNames<REWARD_TYPE> = std::to_array<std::string_view>({"GOLD", "GEM", "STAR", "CUP",
                                                                                 "POWERUP", "SHARD"});

/// The boosters. The values are the ids of the booster table.
enum class PowerupName {
  MinerGoldRush,
  SwordmanRage,
  ArcherRain,
  SpearmanMadness,
  MageOverpowered,
  GiantStrength,
  StatueDefense,
  HealAll,
  MinorHeal,
  GoldenSwordman,
  GoldenArcher,
  GoldenSpearman,
  SummonTheElite,
  GoldenMage,
  GoldenGiant,
  TrainingHaste,
  RainingGold,
  FreezeTime,
  LightingStorm,
  DivinePunishment
};

template <>
inline constexpr auto kEnumNames<PowerupName> = std::to_array<std::string_view>(
    {"MinerGoldRush", "SwordmanRage",   "ArcherRain",     "SpearmanMadness", "MageOverpowered",
     "GiantStrength", "StatueDefense",  "HealAll",        "MinorHeal",       "GoldenSwordman",
     "GoldenArcher",  "GoldenSpearman", "SummonTheElite", "GoldenMage",      "GoldenGiant",
     "TrainingHaste", "RainingGold",    "FreezeTime",     "LightingStorm",   "DivinePunishment"});

/// The army-wide bonuses that research raises.
enum class TechnologyType {
  AtkTech,
  HpTech,
  ReceivedTech,
  PriceTech,
  PlayingGoldTech,
  AtkSpeedTech,
  MiningSpeedTech,
  GoldBagSizeTech,
  BonusGoldTech
};

template <>
inline constexpr auto kEnumNames<TechnologyType> =
    std::to_array<std::string_view>({"AtkTech", "HpTech", "ReceivedTech", "PriceTech", "PlayingGoldTech",
                                     "AtkSpeedTech", "MiningSpeedTech", "GoldBagSizeTech", "BonusGoldTech"});

/// What a talent's or a skin's number changes.
enum class TalentEffect {
  NONE,
  TRAINCOST,
  HP,
  ATK,
  ATKSPEED,
  MOVEMENTSPEED,
  UNITSTART,
  EXTRAMINION,
  EXTRAGOLD,
  DAMAGERECEIVED,
  MINIONATK,
  MINIONATKSPEED,
  MINIONMOVEMENTSPEED,
  MINIONHP,
  MINIONDAMAGERECEIVED
};

/// Only a Common talent reduces damage taken, and shows its gains when it is equipped.
enum class TalentType { Common, Special };

/// The daily tasks and the achievements. The values are stored.
enum class TypeMisson {
  DailyPassCampaigns,
  DailyKillArchers,
  DailyKillSpearmen,
  DailyKillGiants,
  DailyKillSwordsmen,
  DailyKillMages,
  AchievementCompleteStoryMode,
  CompleteModeNormal,
  CompleteModeHard,
  AchievementFullPopulation,
  AchievementTrainMinners,
  AchievementTrainSpearmen,
  AchievementTrainArchers,
  DailyWatchRewardedAds,
  DailySpinLuckyWheel
};

template <>
inline constexpr auto kEnumNames<TypeMisson> = std::to_array<std::string_view>(
    {"DailyPassCampaigns", "DailyKillArchers", "DailyKillSpearmen", "DailyKillGiants", "DailyKillSwordsmen",
     "DailyKillMages", "AchievementCompleteStoryMode", "CompleteModeNormal", "CompleteModeHard",
     "AchievementFullPopulation", "AchievementTrainMinners", "AchievementTrainSpearmen", "AchievementTrainArchers",
     "DailyWatchRewardedAds", "DailySpinLuckyWheel"});

}  // namespace sf
