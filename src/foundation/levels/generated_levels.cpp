/*
 * Builds whole levels in code for the daily challenges and for matches against an opponent. Both
 * begin with CommonGround, which sets the player's side, and then add the enemy's statue,
 * population, units and timing. A challenge takes the enemy's strength from the player's own
 * upgrades and a match takes it from the opponent. The map and the attack and retreat thresholds
 * are drawn near the end by one shared step.
 */
#include "foundation/levels/generated_levels.h"

#include "foundation/army/unit_upgrade.h"
#include "foundation/data_manager.h"
#include "foundation/util/draws.h"

namespace sf {
namespace {

constexpr int kChallengeId = -998;
constexpr int kPvpId = -999;
constexpr int kFullPopulation = 50;

/// What a challenge's enemy wears, by map.
constexpr std::array kSkinOfMap{UnitSkin::BONE,  UnitSkin::BRONZE, UnitSkin::GOLD,  UnitSkin::FIRE,
                                UnitSkin::STONE, UnitSkin::ICE,    UnitSkin::DRAGON};

// Fills what all generated levels share. Miners are allowed without a check, fighters only if they
// are unlocked at the time of the call, so the level does not follow later unlocks.
Level CommonGround(int id, const char* type, AIType ai) {
  Level level;
  level.id = id;
  level.type = type;
  level.ai_type = ai;
  level.level_message = "YOLO";
  level.gold_start = 500;
  level.start_miner = 2;
  level.maxGoldPile = 4;
  level.playerUnits = {UnitType::MINER};
  for (const UnitType unit : kFighterTypes) {
    if (DataManager::Instance()->Character(unit).IsUnlocked()) level.playerUnits.push_back(unit);
  }
  return level;
}

void AllowEnemy(Level& level, UnitType type, int unitLevel) {
  // The unit level goes into both number fields, because Level::GetEnemyUnitLevel reads it from
  // the amount and not from the level.
  level.enemyUnits.push_back({type, unitLevel, unitLevel});
}

float DrawPeaceTime() { return static_cast<float>(RandomInclusive(60, 149)); }

void DrawMapAndThresholds(Level& level) {
  // The map number is also an index into kSkinOfMap, so it has to stay within 0 to 6, and the
  // length of that list sets how many maps can be drawn.
  level.map_id = Random::Range(0, static_cast<int>(kSkinOfMap.size()));
  level.listValueAttack = {Random::Range(0.1f, 0.3f), 0};
  level.listValueRetreat = {0.15f, 0.15f};
}

Level SurvivalGround() {
  Level level = CommonGround(kChallengeId, LevelType::kSurvival2, AIType::DAILY_SURVIVAL);
  level.enemy_statue = "tuong_main3";
  level.enemy_statue_hp = DataManager::Instance()->Statue().HP();
  level.enemy_max_population = RandomInclusive(8, 11);
  // Survival has a fixed freeze time, where combat and matches draw theirs from 60 to 149.
  level.enemy_freeze_time = 120;
  level.wave_number = 5;
  return level;
}

Level CombatGround() {
  Level level = CommonGround(kChallengeId, LevelType::kCombat, AIType::NORMAL);
  level.enemy_statue = "Miner";
  level.enemy_statue_hp = 10000;
  level.enemy_max_population = kFullPopulation;
  level.enemy_miner_limit = RandomInclusive(6, 11);
  level.enemy_freeze_time = DrawPeaceTime();
  return level;
}

}  // namespace

Level MakeChallengeLevel(PLAYER_STATUS status) {
  const bool isSurvival = status == PLAYER_STATUS::PLAYING_DAILY_SURVIVAL;
  Level level = isSurvival ? SurvivalGround() : CombatGround();
  level.enemy_gold_extra = static_cast<float>(DataManager::Instance()->Statue().GoldPerSec());
  for (const UnitType unit : kTrainableTypes) {
    // A survival enemy gets no miners, so SurvivalGround sets no miner limit. Combat allows every
    // trainable type.
    if (!isSurvival || unit != UnitType::MINER) AllowEnemy(level, unit, UnitUpgrade::Instance()->GetLevel(unit));
  }
  DrawMapAndThresholds(level);
  // The skin depends on the map, so this must follow the draw: map 0 gives BONE and map 5 gives
  // ICE.
  level.enemySkin = kSkinOfMap[level.map_id];
  return level;
}

Level MakePvpLevel(const Player& opponent, std::shared_ptr<const RewardList> winRewards,
                   std::shared_ptr<const RewardList> loseRewards) {
  Level level = CommonGround(kPvpId, LevelType::kPvp, AIType::PVP);
  level.time = 600;
  level.winRewards = std::move(winRewards);
  level.loseRewards = std::move(loseRewards);
  level.enemy_gold_extra = DataManager::Instance()->Statue().PvpGoldPerSec(opponent);
  level.enemy_statue_hp = DataManager::Instance()->Statue().PvpHp(opponent);
  level.enemy_max_population = kFullPopulation;
  level.enemy_miner_limit = 16;
  // Fixed for a match, whatever map is drawn below.
  level.enemySkin = UnitSkin::STONE;
  // Eight of the ten numbers from 0 to 9 pass, so four matches in five have giants. It is drawn
  // once, before the loop, and decides only about GIANT.
  const bool hasGiants = RandomInclusive(0, 9) >= 2;
  for (const UnitType unit : kTrainableTypes) {
    if (hasGiants || unit != UnitType::GIANT) AllowEnemy(level, unit, opponent.GetUnitLevel(unit));
  }
  level.enemy_freeze_time = DrawPeaceTime();
  DrawMapAndThresholds(level);
  return level;
}

}  // namespace sf
