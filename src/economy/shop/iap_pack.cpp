/*
 * Reads the packs from their table and gives out what a bought pack holds. IsSpecial and
 * IsSoldOnce sort the packs by name, and the constructor, IsSoldOut and GrantPack follow that
 * sorting. The grant stores a flag for each special pack, which IsSoldOut reads back for those
 * sold once. GrantPack does not look for a repeated sale, as IAPManager::Pay does that before
 * calling it.
 */
#include "economy/shop/iap_pack.h"

#include "engine/platform/store.h"
#include "foundation/game_data.h"
#include "foundation/hooks.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "online/analytics/global_event_manager.h"

namespace sf {
namespace {

using enum IAPPackName;

constexpr int kLimitedGoldRate = 2;
constexpr int kLimitedTalentSlot = 2;

IAPPackName ParsePackName(std::string_view text) {
  for (const IAPPackName name : AllOf<IAPPackName>()) {
    if (NameOf(name) == text) return name;
  }
  // Throws instead of falling back on some other pack, so a misspelt name in the table cannot sell
  // the wrong one.
  throw ParseError("no pack has this name");
}

RewardList ParseOptionalRewards(std::string_view text) { return text.empty() ? RewardList{} : ParseRewards(text); }

void GrantLimited() {
  Prefs().SetInt(Const::GOLD_EARN_RATE, kLimitedGoldRate);
  UnitUpgrade& army = *UnitUpgrade::Instance();
  // Writes the empty marker whatever the slot holds, so a second run would wipe a talent placed
  // there in the meantime.
  for (const UnitType type : kTrainableTypes) army.SetTalent(type, kLimitedTalentSlot, kEmptyTalentSlot);
  army.SetTalent(UnitType::BASE_ARCHER, kLimitedTalentSlot, kEmptyTalentSlot);
  Prefs().SetInt(kBoughtLimitedKey, 1);
  Hooks().UpdateUserData({{Const::LIMITED_PACK, "1"}});
}

void GrantStarter() {
  Prefs().SetInt(kBoughtStarterKey, 1);
  Hooks().UpdateUserData({{Const::STARTER_PACK, "1"}});
}

void GrantRemoveAds() {
  Prefs().SetInt(kBoughtRemoveAdsKey, 1);
  Hooks().SaveProgress(kBoughtRemoveAdsKey);
}

}  // namespace

IAPPack::IAPPack(const Row& row)
    : packID(row.Text("id")),
      iapPackName(row.Read("name", ParsePackName)),
      listPrice(row.Double("price")),
      listReward(row.Read("rewards", ParseOptionalRewards)),
      picture(row.Text("picture")),
      eventName(row.Text("event")) {
  // A special pack may leave its rewards empty, since its grant does more than pay them.
  if (listReward.empty() && !IsSpecial()) throw ParseError("an ordinary pack needs a reward");
}

bool IAPPack::IsSpecial() const { return IsSoldOnce() || iapPackName == StarterPack; }

bool IAPPack::IsSoldOnce() const { return iapPackName == InfinityPack || iapPackName == RemoveAds; }

bool IAPPack::IsSoldOut() const {
  // The check for a pack sold once has to come first: without it, every other pack would be judged
  // by the flag for removed adverts.
  return IsSoldOnce() && Prefs().GetInt(iapPackName == InfinityPack ? kBoughtLimitedKey : kBoughtRemoveAdsKey) != 0;
}

void GrantPack(const IAPPack& pack, IAPLocation location) {
  if (pack.IsSpecial()) GlobalSetting::Instance()->RemoveAds();
  // Rewards listed for a pack sold once are not paid. The starter pack is special but can be
  // bought again, so it removes the adverts, pays its list and sets its flag.
  if (!pack.IsSoldOnce()) EffectUIManager::Instance()->CollectRewards(pack.listReward);
  if (pack.iapPackName == InfinityPack) GrantLimited();
  if (pack.iapPackName == StarterPack) GrantStarter();
  if (pack.iapPackName == RemoveAds) GrantRemoveAds();
  GlobalEventManager::Instance()->OnIAPComplete(pack.iapPackName, location, pack.packID);
}

}  // namespace sf
