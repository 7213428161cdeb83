/*
 * Holds what both sides share: prices and population from the character data, orders stored for
 * each kind of unit, and delayed cues for certain levels of the story.
 */
#include "battle/commanders/commander.h"

#include "battle/director/battle_kind.h"
#include "battle/director/game_event_manager.h"
#include "battle/director/game_manager.h"
#include "foundation/game_data.h"

namespace sf {
namespace {

constexpr int kFreeMagesLevel = 4;
constexpr int kFreeGiantsLevel = 5;
constexpr float kFreeTroopsDelay = 2;

}  // namespace

float Commander::CostOf(UnitType type) {
  return IsTrainable(type) ? static_cast<float>(DataManager::Instance()->Character(type).Price()) : 0;
}

int Commander::PopulationOf(UnitType type) {
  return IsTrainable(type) ? DataManager::Instance()->Character(type).population : 0;
}

void Commander::Command(GlobalOrder order, UnitType first, UnitType last) {
  globalOrder = order;
  for (const UnitType type : AllOf<UnitType>()) {
    // Relies on the order of UnitType: a kind added between the two ends gets the order too.
    if (type >= first && type <= last) dictUnitOrder[type] = order;
  }
}

void Commander::CueInStoryLevel(int levelId, float delay, Signal<>& cue) {
  if (Battle().level.id != levelId || !IsStoryBattle()) return;
  // Holds the signal by reference, so it must outlive the delay. The battle may have ended by
  // then, hence the second look.
  After(delay, [&cue] {
    if (!Battle().IsOver()) cue();
  });
}

void Commander::OfferFreeTroops() {
  const int id = Battle().level.id;
  if ((id != kFreeMagesLevel && id != kFreeGiantsLevel) || id != PlayerData::Instance()->HighestLevel() + 1) return;
  const UnitType troops = id == kFreeMagesLevel ? UnitType::MAGE : UnitType::GIANT;
  After(kFreeTroopsDelay, [troops] { BattleEvents().EvtOfferFreeTroops(troops); });
}

}  // namespace sf
