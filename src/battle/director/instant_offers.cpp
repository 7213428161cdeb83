// The help that the player may take in the middle of a battle.

#include "battle/ai/enemy_control.h"
#include "battle/commanders/player_control.h"
#include "battle/director/game_event_manager.h"
#include "battle/director/game_manager.h"
#include "battle/field/goal.h"
#include "engine/core/random.h"
#include "foundation/audio/sound_manager.h"

namespace sf {
namespace {

using Troops = std::pair<UnitType, int>;
// One entry is drawn whole, so a type always comes with its own head count.
constexpr std::array<Troops, 3> kAgainstLightTroops{
    {{UnitType::SWORD, 15}, {UnitType::SPEAR, 4}, {UnitType::GIANT, 2}}};
constexpr std::array<Troops, 3> kAgainstHeavyTroops{{{UnitType::ARCHER, 6}, {UnitType::MAGE, 2}, {UnitType::GIANT, 2}}};
/// How long the troops take to come through the portal, however many they are.
constexpr float kTroopsSeconds = 3.33f;

constexpr float kHealPercent = 50;
constexpr int kHealEscort = 5;
constexpr int kExtraSeconds = 60;

}  // namespace

// Equal powers also lead to an offer. The draw stays in the two fields until InstantTroopsActive
// spends it, and a later check that gets this far replaces it.
void GameManager::CheckInstantTroops() {
  const EnemyControl& enemy = *EnemyControl::Instance();
  if (enemy.EnemyPower() < PlayerControl::Instance()->PlayerPower()) return;
  const UnitType strongest = enemy.WhichUnitScoreIsTheStrongest();
  // Any other type, spearmen included, counts as heavy.
  const bool isLight = strongest == UnitType::SWORD || strongest == UnitType::ARCHER;
  // Filled before the event is raised, so that its listeners find the new troops in the fields.
  std::tie(instantTroopsType, instantTroopsValue) = Random::Pick(isLight ? kAgainstLightTroops : kAgainstHeavyTroops);
  BattleEvents().EvtOfferTroops();
}

void GameManager::InstantTroopsActive() {
  Resume();
  // Fifteen swordsmen come 0.222 seconds apart, two giants 1.665. The floor of 1 prevents a
  // division by zero.
  const float interval = kTroopsSeconds / std::max(instantTroopsValue, 1);
  SendThroughPortal(instantTroopsType, instantTroopsValue, interval, UnitSkin::GOLD, true);
  SoundManager::Instance()->PlaySfxOverride("battle/reinforce");
}

void GameManager::InstantHealActive() {
  playerUnit->goal->HealPercentOfHP(kHealPercent);
  // The escort walks in from the edge like trained units, not through a portal.
  for (int i = 0; i < kHealEscort; ++i) SpawnUnit(UnitType::SWORD, false);
}

void GameManager::InstantTimeActive() {
  isActiveInstantTime_ = true;
  // Added to what is left: 12 seconds become 72.
  remainTime += kExtraSeconds;
}

}  // namespace sf
