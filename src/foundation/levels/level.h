#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foundation/rewards/game_reward.h"
#include "foundation/tables/row.h"
#include "foundation/types/battle_types.h"
#include "foundation/types/unit_types.h"

namespace sf {

/// The values of Level::type.
namespace LevelType {

/// Destroy the statue, with the gold in the middle of the field.
inline constexpr char kCombat[] = "Combat";
/// Outlast the clock.
inline constexpr char kSurvival1[] = "Survival 1";
/// Beat every wave.
inline constexpr char kSurvival2[] = "Survival 2";
/// Destroy the statue before the clock runs out.
inline constexpr char kRushHour[] = "Rush Hour";
/// Beat every wave before the clock runs out.
inline constexpr char kRushHour2[] = "Rush Hour 2";
inline constexpr char kBoss[] = "Boss";
inline constexpr char kPvp[] = "PvP";

}  // namespace LevelType

/// One entry of a level's lists of enemy units: how many of a type come, and at which level.
/// In Level::enemyUnits, the type's level is kept in `amount`.
struct ReinforceUnit {
  UnitType type = UnitType::GOAL;
  int amount = 0;
  int level = 0;

  /// Reads "code_amount" or "code_level_amount". Codes count from 0 = MINER; an unknown one is GOAL.
  static ReinforceUnit Parse(std::string_view entry);

  bool operator==(const ReinforceUnit&) const = default;
};

/// The statue skin that "kind_number" names, such as "Spearman5" for "2_5".
std::string ParseStatueName(std::string_view cell);

/// The whole definition of one battle. Members without a comment are their table's columns, described in
/// docs/tables.md.
struct Level {
  Level() = default;
  /// The player trains no miners on a level of the endless table.
  explicit Level(const Row& row, bool isEndless = false);

  const RewardList& WinRewards() const { return *winRewards; }
  /// For a loss, and for winning a level again.
  const RewardList& LoseRewards() const { return *loseRewards; }

  bool IsSurvival() const { return type == LevelType::kSurvival1 || type == LevelType::kSurvival2; }
  bool IsRushHour() const { return type == LevelType::kRushHour || type == LevelType::kRushHour2; }
  bool IsWaveBattle() const { return type == LevelType::kSurvival2 || type == LevelType::kRushHour2; }
  bool HasEnemyStatue() const { return !IsWaveBattle() && type != LevelType::kBoss; }

  /// The enemy's thresholds; `number` is 1 or 2.
  float GetAttackValue(int number) const { return listValueAttack.at(number - 1); }
  float GetRetreatValue(int number) const { return listValueRetreat.at(number - 1); }

  /// The level at which the enemy trains a type; 0 if it may not.
  int GetEnemyUnitLevel(UnitType unit) const;
  /// The nearest type that the enemy may train, of two equally near the higher; GOAL if there is none.
  UnitType GetEnemyUnit(UnitType wanted) const;
  /// The level of a type in the reinforcements; 0 if they have none.
  int GetEnemyReinforceLevel(UnitType unit) const;
  /// The start army's last entry of a type; an empty entry if it has none.
  ReinforceUnit GetReinforceEnemyUnit(UnitType unit) const;
  UnitSkin GetEnemySkin() const { return enemySkin; }

  int id = 0;
  std::string type;
  int time = 0;
  int map_id = 0;
  std::string level_message;

  int gold_start = 0;
  float player_gold_extra = 0;
  int start_miner = 0;
  int maxGoldPile = 0;
  /// The types that the player may train.
  std::vector<UnitType> playerUnits;
  /// The level of all the player's units in the special level.
  int specialPlayerLevel = 0;
  /// Never null. A PvP level shares these lists with the opponent generator.
  std::shared_ptr<const RewardList> winRewards = std::make_shared<RewardList>();
  std::shared_ptr<const RewardList> loseRewards = winRewards;

  /// The types that the enemy may train.
  std::vector<ReinforceUnit> enemyUnits;
  std::vector<ReinforceUnit> enemyStartUnits;
  std::vector<ReinforceUnit> reinforcements;
  float enemy_gold_extra = 0;
  int enemy_max_population = 0;
  int enemy_miner_limit = 0;
  float enemy_freeze_time = 0;
  int wave_number = 0;
  /// NORMAL where the table holds no known type.
  AIType ai_type = AIType::DEBUG_LAZY;
  std::array<float, 2> listValueAttack{};
  std::array<float, 2> listValueRetreat{};

  /// The skin of the enemy's statue.
  std::string enemy_statue;
  int enemy_statue_hp = 0;
  float hp_call_reinforcement = 0;
  int immortal_time = 0;
  UnitSkin enemySkin = UnitSkin::NONE;
  /// The enemy's skins in an endless battle, from SWORD on.
  std::vector<UnitSkin> listUnitSkins;
};

}  // namespace sf
