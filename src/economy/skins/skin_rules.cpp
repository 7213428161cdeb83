/*
 * Answers who owns a skin and takes payment for it; ownership and money live in the game data,
 * advert counts in the preferences. Paying and granting are separate steps: PayForSkin takes the
 * price, and its caller grants the skin once it returns true. CountAdvertFor does both the
 * counting and the granting.
 */
#include "economy/skins/skin_rules.h"

#include "engine/platform/store.h"
#include "foundation/game_data.h"
#include "units/statues/skin_statue.h"

namespace sf {
namespace {

constexpr int kTutorialLevel = 2;

std::string AdvertCountKey(UnitType unit, UnitSkin skin) {
  return Format("COUNT_VIDEO_SKIN_{0}_{1}", NameOf(unit), NameOf(skin));
}

}  // namespace

bool NeedsSkinTutorial() {
  return GlobalSetting::StorylevelRequirements(kTutorialLevel) && !OwnsSkin(kTutorialSkinUnit, kTutorialSkin);
}

bool OwnsSkin(UnitType unit, UnitSkin skin) { return DataManager::Instance()->SKIN().IsUnlock(unit, skin); }

void GrantSkin(UnitType unit, UnitSkin skin) {
  DataManager::Instance()->SKIN().Unlock(unit, skin);
  UnitUpgrade::Instance()->SetEquipSkin(unit, skin);
}

// The balance is checked first, so a refusal takes nothing; a balance equal to the price is
// enough.
bool PayForSkin(const SkinProperty& row) {
  PlayerData& profile = *PlayerData::Instance();
  if ((row.gemUnlock ? profile.Gem() : profile.Gold()) < row.price) return false;
  row.gemUnlock ? profile.AddGem(-row.price) : profile.AddGold(-row.price);
  return true;
}

// Gold is tested first, so a player short of both is told about the gold.
const char* StatueSkinShortfall(const SkinStatueBase& skin) {
  const PlayerData& profile = *PlayerData::Instance();
  if (profile.Gold() < skin.goldPrice) return "notice_not_enough_coin";
  return profile.Shard() < skin.shardPrice ? "notice_not_enough_shard" : nullptr;
}

// A price of 600 asks for 30 adverts, 601 to 900 for 45, and 901 to 1200 for 60.
int GetVideoRewardTotalCount(int price) {
  if (price <= 600 || price > 1200) return 30;
  return price <= 900 ? 45 : 60;
}

int AdvertsWatchedFor(UnitType unit, UnitSkin skin) { return Prefs().GetInt(AdvertCountKey(unit, skin)); }

void CountAdvertFor(UnitType unit, const SkinProperty& row) {
  const int watched = AdvertsWatchedFor(unit, row.type) + 1;
  Prefs().SetInt(AdvertCountKey(unit, row.type), watched);
  if (watched >= GetVideoRewardTotalCount(row.price)) GrantSkin(unit, row.type);
}

}  // namespace sf
