// The boosters of a PvP opponent, who has no bar and owns none: events in the fight set them off.

#include "battle/director/game_manager.h"
#include "engine/core/random.h"
#include "units/boosters/booster_manager.h"

namespace sf {
namespace {

constexpr float kMageSeconds = 20;
constexpr float kSpearSeconds = 10;
constexpr float kRageSeconds = 20;
constexpr float kGiantSeconds = 30;
constexpr float kGoldRushSeconds = 40;

bool IsLucky() { return Random::Chance(0.5f); }

}  // namespace

void BoosterManager::HoldForRealSeconds(bool& state, float seconds) {
  state = true;
  // Another call neither restarts nor cancels this timer, so a flag must not be held again while
  // it is on.
  AfterReal(seconds, [&state] { state = false; });
}

void BoosterManager::EnemyUserBuffPower() {
  // The exchange uses up the try before the chance is drawn, so an unlucky draw, or a strongest
  // kind without a case below, loses it for good.
  if (!std::exchange(canEnemyUseBuffPower_, false) || !IsLucky()) return;
  switch (Battle().enemyUnit->commander->Army().Strongest()) {
    case UnitType::MAGE: return MageOverPowered(kMageSeconds, true);
    case UnitType::SPEAR: return ActiveSpearmanMadness(kSpearSeconds, true);
    case UnitType::SWORD: return HoldForRealSeconds(isEnemyUsingSwordRage, kRageSeconds);
    default: return;
  }
}

void BoosterManager::EnemyUseGiantStrength() {
  // The running check comes first, so no chance is drawn and no second timer is started while the
  // strength lasts.
  if (!isEnemyUsingGiantStrength && IsLucky()) HoldForRealSeconds(isEnemyUsingGiantStrength, kGiantSeconds);
}

void BoosterManager::EnemyMinerGoldRush() {
  if (std::exchange(canEnemyUseMinerGoldRush_, false) && IsLucky()) {
    HoldForRealSeconds(isEnemyUsingMinerGoldRush, kGoldRushSeconds);
  }
}

}  // namespace sf
