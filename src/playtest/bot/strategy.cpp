#include "playtest/bot/strategy.h"

#include "battle/commanders/commander.h"
#include "foundation/levels/level.h"
#include "foundation/util/lists.h"

namespace sf::playtest {
namespace {

constexpr int kMinersPerPile = 3;
constexpr int kFewestMiners = 3;
/// This long before the peace ends, it wants this share of the enemy's power before any more miners.
constexpr int kMusterSeconds = 45;
constexpr float kGuardOdds = 0.8f;
/// The shares of the population that it likes each fighter to take.
constexpr std::pair<UnitType, float> kMix[] = {
    {UnitType::SWORD, 4}, {UnitType::ARCHER, 2}, {UnitType::SPEAR, 4}, {UnitType::MAGE, 1.5f}, {UnitType::GIANT, 2}};

// It attacks with this many times the enemy's power, and this much on top for a statue's archers.
constexpr float kAttackOdds = 1.5f;
constexpr float kSiegePower = 12;
/// It falls back with less than this share of the enemy's power.
constexpr float kFallBackOdds = 0.6f;
constexpr float kSpentPower = 4;
/// With this little time left, it attacks at any odds.
constexpr int kLastSeconds = 90;

/// The fighter that is furthest below its share, counting half of the one to be bought.
UnitType MostNeededFighter(const Outlook& outlook, bool mustBeAffordable) {
  const bool canTrainFavourite = Contains(outlook.trainable, outlook.favourite) &&
                                 !(mustBeAffordable && Commander::CostOf(outlook.favourite) > outlook.gold);
  if (canTrainFavourite) return outlook.favourite;
  UnitType neediest = UnitType::GOAL;
  float lowest = 0;
  for (const auto& [type, share] : kMix) {
    if (!Contains(outlook.trainable, type) || (mustBeAffordable && Commander::CostOf(type) > outlook.gold)) continue;
    const float filled = (outlook.army.Number(type) + 0.5f) * Commander::PopulationOf(type) / share;
    if (neediest == UnitType::GOAL || filled < lowest) std::tie(neediest, lowest) = std::pair(type, filled);
  }
  return neediest;
}

}  // namespace

UnitType ChooseUnit(const Outlook& outlook) {
  const bool isOutmatched = outlook.army.Power() < outlook.enemy.Power() * kGuardOdds;
  const bool needsGuard = isOutmatched && outlook.secondsOfPeace < kMusterSeconds;
  const int miners = needsGuard ? kFewestMiners : outlook.level.maxGoldPile * kMinersPerPile;
  const bool wantsMiner = outlook.army.Number(UnitType::MINER) < miners && !(isOutmatched && outlook.isUnderAttack);
  if (wantsMiner && Contains(outlook.trainable, UnitType::MINER)) return UnitType::MINER;
  return MostNeededFighter(outlook, isOutmatched && outlook.isUnderAttack);
}

GlobalOrder ChooseOrder(const Outlook& outlook) {
  const Level& level = outlook.level;
  const bool isSiege = level.type == LevelType::kSurvival1 || level.type == LevelType::kSurvival2;
  if (isSiege && (outlook.isUnderAttack || level.HasEnemyStatue())) return GlobalOrder::DEFEND;

  const float power = outlook.army.Power();
  const float enemyPower = outlook.enemy.Power();
  const bool isLastChance = !isSiege && outlook.secondsLeft >= 0 && outlook.secondsLeft < kLastSeconds;
  const float neededPower = outlook.order == GlobalOrder::ATTACK ? std::max(enemyPower * kFallBackOdds, kSpentPower)
                                                                 : enemyPower * kAttackOdds + kSiegePower;
  return isLastChance || outlook.isArmyFull || power >= neededPower ? GlobalOrder::ATTACK : GlobalOrder::DEFEND;
}

}  // namespace sf::playtest
