/*
 * Works out the skin and stats a unit gets for one life. For an enemy, EnemyRank first settles
 * level and skin from the order, the rules and the game mode, and the table row turns those into
 * health and damage. The player's units take their final values from the row directly. Range and
 * speed then get a random spread.
 */
#include "units/kinds/muster.h"

#include "battle/director/battle_kind.h"
#include "battle/director/game_manager.h"
#include "engine/core/random.h"
#include "foundation/game_data.h"

namespace sf {
namespace {

float Spread(float most) { return Random::Range(-most, most); }

/// The level whose lists tell how strong the enemy's units are. A daily challenge borrows the selected campaign
/// level's.
const Level& ListingLevel() {
  DataManager& data = *DataManager::Instance();
  if (IsShowpiece()) return data.campaign_data.specialLevel;
  const Level* selected = data.Level(PlayerData::Instance()->Level());
  // The battle's own level stands in when no campaign level is found for the player's selection.
  return selected ? *selected : Battle().level;
}

struct Rank {
  int level;
  UnitSkin skin;
};

// The first source that applies wins, so the order of the tests matters. A reinforcement ordered
// at level 5 gets 5 if its kind takes ordered levels; at level 0, which counts as no order, it
// goes by the reinforcement list even in a PVP battle.
Rank EnemyRank(const Character& row, const MusterRules& rules, const SpawnOrder& order) {
  if (rules.takesOrderedLevel && order.level > 0) return {order.level, order.skin};
  if (order.isReinforce) return {ListingLevel().GetEnemyReinforceLevel(row.type), order.skin};

  const GlobalSetting& game = *GlobalSetting::Instance();
  const std::optional<Player>& opponent = DataManager::Instance()->pvpOpponentData;
  if (rules.takesOpponentLevel && opponent && game.CheckMode(PLAY_MODE::PVP)) {
    // Minions keep the skin they were ordered with, though their level still comes from the
    // opponent.
    const bool dresses = rules.wearsEquippedSkin && !order.isBooster && row.type != UnitType::MINION;
    return {opponent->GetUnitLevel(row.type), dresses ? row.PvpSkin(*opponent) : order.skin};
  }
  if (rules.takesEndlessLevel && game.CheckStatus(PLAYER_STATUS::PLAYING_ENDLESS)) {
    return {Battle().level.GetReinforceEnemyUnit(row.type).level, order.skin};
  }
  return {ListingLevel().GetEnemyUnitLevel(row.type), order.skin};
}

}  // namespace

Muster MusterUnit(const Character& row, const MusterRules& rules, const SpawnOrder& order) {
  // A table range of 2 with no bonus and a spread of 0.25 gives between 1.75 and 2.25.
  const float range = row.range + rules.rangeBonus + Spread(rules.rangeSpread);
  if (order.isEnemy) {
    const auto [level, skin] = EnemyRank(row, rules, order);
    return {.skin = skin,
            .health = row.EnemyHp(level, skin),
            .damage = row.EnemyDamage(level, skin),
            .walkSpeed = row.EnemyMoveSpeed() + Spread(rules.enemySpeedSpread),
            .attackSpeed = row.EnemyAtkSpeed(),
            .attackRange = range};
  }
  const bool dresses = rules.wearsEquippedSkin && !order.isBooster && !IsShowpiece();
  return {.skin = dresses ? row.GetSkin() : order.skin,
          .health = row.FinalHP(),
          .damage = row.FinalDamage(),
          .walkSpeed = row.MoveSpeed() + Spread(rules.playerSpeedSpread),
          .attackSpeed = row.AtkSpeed(),
          .attackRange = range};
}

}  // namespace sf
