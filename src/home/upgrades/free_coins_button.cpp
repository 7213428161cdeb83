/*
 * A button that trades watched adverts for gold, up to a daily limit. The count of today's adverts
 * is kept in Prefs, and the label, the hue and the tap handler all read it through WatchedToday.
 * The constructor clears the count on a new day before it first writes the label. A tap then
 * either tells the player that none are left or starts an advert, whose callback pays, counts and
 * redraws.
 */
#include "home/upgrades/free_coins_button.h"

#include "engine/platform/store.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/language/game_language.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "foundation/storage/keys.h"
#include "foundation/storage/stored_dates.h"
#include "online/ads/ads_manager.h"
#include "online/analytics/global_event_manager.h"

namespace sf {
namespace {

constexpr int kAdvertsPerDay = 5;
constexpr int kGoldPerAdvert = 1000;

// The clamp keeps the remainder from going negative and lets OnFreeCoinsClick test for equality: a
// stored 7 reads as 5, which leaves 0.
int WatchedToday() { return std::clamp(Prefs().GetInt(Sync::FREEUPGRADECOINS), 0, kAdvertsPerDay); }

void CheckFreeCoins() {
  if (StampIfNewDay("FREE_UPGRADE_COINS_CHECK")) Prefs().SetInt(Sync::FREEUPGRADECOINS, 0);
}

}  // namespace

FreeCoinsButton::FreeCoinsButton() : ChunkyButton(ui::Blue) {
  name = "free_coins";
  size = {kFill, 100};
  Append(ui::Icon(ui::kAdvertIcon, 66));
  Append(ui::Value().TextSize(44).Lines(1).Bind(priceDisplay_));
  onTap.Connect(this, &FreeCoinsButton::OnFreeCoinsClick);
  CheckFreeCoins();
  ShowButtonFreeCoins();
}

void FreeCoinsButton::ShowButtonFreeCoins() {
  const int left = kAdvertsPerDay - WatchedToday();
  // Grey is only a look. The button still takes taps, so that OnFreeCoinsClick can answer with the
  // notice.
  SetHue(left > 0 ? ui::Blue : ui::Grey);
  priceDisplay_->SetText(Format("({0}/{1}) {2} <sprite=0>", left, kAdvertsPerDay, kGoldPerAdvert));
}

void FreeCoinsButton::OnFreeCoinsClick() {
  PlayClick();
  GlobalEventManager::Instance()->OnClickTracking("upgrade_free_coins");
  if (WatchedToday() == kAdvertsPerDay) {
    return EffectUIManager::Instance()->SpawnMess(GameLanguage::Get("notice_out_of_move"));
  }
  // A watched advert is paid even if the screen has closed meanwhile.
  AdsManager::Instance()->ShowVideoFor(AdsLocation::FreeCoinUpgrade, [button = Handle(this)] {
    EffectUIManager::Instance()->CollectRewards(GameReward::Gold(kGoldPerAdvert));
    Prefs().SetInt(Sync::FREEUPGRADECOINS, WatchedToday() + 1);
    if (button) button->ShowButtonFreeCoins();
  });
}

}  // namespace sf
