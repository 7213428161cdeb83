#include "battle/ai/decisions.h"

#include "foundation/levels/level.h"
#include "foundation/util/lists.h"

namespace sf {
namespace {

/// A row for each of the player's fighters, a column for each answer: the first whose bound the roll is below.
constexpr float kCounterBounds[kFighterTypes.size()][kFighterTypes.size()] = {
    // SWORD, ARCHER, SPEAR, MAGE, GIANT
    {5, 35, 50, 70, 100},   // SWORD
    {5, 15, 40, 50, 100},   // ARCHER
    {5, 10, 40, 70, 100},   // SPEAR
    {15, 40, 50, 70, 100},  // MAGE
    {0, 10, 50, 60, 100},   // GIANT
};

constexpr float kLeastConquestPower = 10;
constexpr float kAttackThresholdStep = 0.1f;

// Against a player without power, any power is infinitely greater, and none is no number, so that every comparison
// fails. The rules below rely on both.
bool HasOddsToAttack(const Situation& now, const Thresholds& thresholds) {
  return now.power / now.playerPower >= thresholds.attack;
}

GlobalOrder AttackIf(bool condition) { return condition ? GlobalOrder::ATTACK : GlobalOrder::DEFEND; }

GlobalOrder AnswerAttack(const Situation& now, const Thresholds& thresholds) {
  if (now.order == GlobalOrder::RETREAT) {
    return now.power >= thresholds.rally * now.savedPower ? GlobalOrder::DEFEND : GlobalOrder::RETREAT;
  }
  if (now.isPlayerNew) return GlobalOrder::DEFEND;
  if (now.power < thresholds.retreat * now.savedPower) return GlobalOrder::RETREAT;
  return AttackIf(now.isPeaceOver && HasOddsToAttack(now, thresholds));
}

}  // namespace

bool CheckUnitAllowed(const Level& level, UnitType type) {
  return FindBy(level.enemyUnits, &ReinforceUnit::type, type);
}

UnitType CounterPick(const Level& level, UnitType playerStrongest, float roll) {
  // A player without fighters is answered as one with swordsmen.
  const auto& bounds = kCounterBounds[std::max(0, ToInt(playerStrongest) - ToInt(UnitType::SWORD))];
  for (size_t answer = 0; answer < kFighterTypes.size(); ++answer) {
    if (roll < bounds[answer] && CheckUnitAllowed(level, kFighterTypes[answer])) return kFighterTypes[answer];
  }
  return level.GetEnemyUnit(UnitType::SWORD);
}

GlobalOrder DecideWhichOrderToGive(const Situation& now, const Thresholds& thresholds) {
  if (now.isPlayerAttacking) return AnswerAttack(now, thresholds);
  if (now.order == GlobalOrder::ATTACK) {
    const bool isSpent = now.savedPower / now.playerPower <= thresholds.breakOff;
    return AttackIf(!isSpent && now.isPeaceOver);
  }
  const bool hasOdds = HasOddsToAttack(now, thresholds) || now.playerPower <= 0;
  const bool hasArmy = now.power > (now.isConquest ? kLeastConquestPower : 0);
  return AttackIf(!now.isPlayerNew && now.isPeaceOver && hasOdds && hasArmy);
}

float RaisedAttackThreshold(float threshold, float ceiling) {
  return threshold < ceiling ? std::min(threshold + kAttackThresholdStep, ceiling) : threshold;
}

}  // namespace sf
