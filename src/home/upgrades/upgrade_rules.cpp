/*
 * Carries out the purchase of a level. BuyUpgrade checks first and changes nothing on refusal;
 * then it takes the gold, stores the level and reports it, in that order. The helpers receive the
 * new level as shown, and subtract 1 where the stored count is wanted.
 */
#include "home/upgrades/upgrade_rules.h"

#include "foundation/army/unit_upgrade.h"
#include "foundation/profile/player_data.h"
#include "home/talents/talent_slots.h"
#include "online/analytics/global_event_manager.h"

namespace sf {
namespace {

constexpr int kLevelsPerTalentTier = 5;

SourceCoinSpend SpendSourceOf(UnitType type) {
  switch (type) {
    case UnitType::MINER: return SourceCoinSpend::MinerUpgrade;
    case UnitType::SWORD: return SourceCoinSpend::SwordmanUpgrade;
    case UnitType::ARCHER: return SourceCoinSpend::ArcherUpgrade;
    case UnitType::SPEAR: return SourceCoinSpend::SpearmanUpgrade;
    case UnitType::MAGE: return SourceCoinSpend::MageUpgrade;
    case UnitType::GIANT: return SourceCoinSpend::GiantUpgrade;
    // Catches GOAL, and any type without a source of its own.
    default: return SourceCoinSpend::StatueUpgrade;
  }
}

void StoreLevel(UnitType type, int level) {
  UnitUpgrade& army = *UnitUpgrade::Instance();
  const int stored = level - 1;
  if (type == UnitType::GOAL) army.SetStatueLevels(stored);
  army.SetLevel(SlotOwner(type), stored);
  // The minion's level follows the mage's, so both must be stored together.
  if (type == UnitType::MAGE) army.SetLevel(UnitType::MINION, stored);
  // Writing the empty marker is what opens the slot. Equality is enough, because a purchase climbs
  // a single level and so cannot step over 20.
  if (level == kSecondSlotLevel) army.SetTalent(SlotOwner(type), kLevelSlot, kEmptyTalentSlot);
}

void Report(UnitType type, int level, int price) {
  GlobalEventManager& analytics = *GlobalEventManager::Instance();
  analytics.OnUnitUpgrade(GlobalEventManager::UnitTypeToUnitName(type), level - 1);
  analytics.OnSpendCoin(EventWord(SpendSourceOf(type)), price);
  // True at the shown levels 5, 10, 15 and so on.
  if (level % kLevelsPerTalentTier == 0) analytics.OnGetTalent(type, level);
}

}  // namespace

int ShownLevel(UnitType type) { return UnitUpgrade::Instance()->GetLevel(type) + 1; }

bool BuyUpgrade(UnitType type) {
  const int level = ShownLevel(type);
  // The price belongs to the level being left: going from 3 to 4 costs 3 * 200 - 100 = 500, and
  // exactly 500 gold is enough.
  const int price = UpgradePrice(level);
  if (!CanUpgrade(type) || PlayerData::Instance()->Gold() < price) return false;
  PlayerData::Instance()->AddGold(-price);
  StoreLevel(type, level + 1);
  Report(type, level + 1, price);
  return true;
}

}  // namespace sf
