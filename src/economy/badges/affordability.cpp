/*
 * Compares the player's gold and gems with the prices of skins and upgrades to answer the red
 * dots; nothing is spent or changed here.
 */
#include "economy/badges/affordability.h"

#include "foundation/game_data.h"
#include "home/upgrades/upgrade_rules.h"

namespace sf {
namespace {

constexpr int kLastLevelPointedOut = 60;

}  // namespace

bool CheckSkinPrice(UnitSkin skin) {
  const SkinData& skins = DataManager::Instance()->SKIN();
  const PlayerData& profile = *PlayerData::Instance();
  // The skin decides which purse is compared, and having exactly the price is enough.
  return (skins.IsUnlockByGem(skin) ? profile.Gem() : profile.Gold()) >= skins.GetPrice(skin);
}

bool CheckAllSkin() {
  using enum UnitSkin;
  return std::ranges::any_of(std::array{BONE, BRONZE, DIAMOND, FIRE, GOLD, ICE, SILVER, STONE, LEAF}, CheckSkinPrice);
}

bool CheckUnitUpgradePrice(UnitType type) {
  const int level = ShownLevel(type);
  // The limit is exclusive: level 59 can still be pointed out, level 60 cannot, however much gold
  // there is.
  return level < kLastLevelPointedOut && PlayerData::Instance()->Gold() >= UpgradePrice(level);
}

bool CheckAllUnit() {
  return std::ranges::any_of(kTrainableTypes, CheckUnitUpgradePrice) || CheckUnitUpgradePrice(UnitType::GOAL);
}

}  // namespace sf
