/*
 * Runs a button that pays a reward for a watched advert, a limited number of times a day. The
 * state that counts is the stored number of adverts watched: ResetOnNewDay zeroes it, LeftToday
 * derives the remainder and Pay raises it. A new button resets before it draws, so that its
 * caption is right for the day. A tap leads through the advert to Pay and a redraw.
 */
#include "economy/shop/free_advert_button.h"

#include "engine/platform/store.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/hooks.h"
#include "foundation/language/game_language.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "foundation/storage/stored_dates.h"
#include "online/ads/ads_manager.h"
#include "online/analytics/global_event_manager.h"

namespace sf {
namespace {

void Pay(const FreeAdvert& offer) {
  EffectUIManager::Instance()->CollectRewards(offer.reward);
  if (offer.paidReport) GlobalEventManager::Instance()->OnClickTracking(offer.paidReport);
  // perDay less what is left is the clamped count, and this stores one more: with 5 a day and 2
  // watched, 3 are left, and 5 - 3 + 1 = 3 is written.
  Prefs().SetInt(offer.countKey, offer.perDay - offer.LeftToday() + 1);
  if (offer.isSynced) Hooks().SaveProgress(offer.countKey);
}

}  // namespace

void FreeAdvert::ResetOnNewDay() const {
  if (StampIfNewDay(dayKey)) Prefs().SetInt(countKey, 0);
}

// The clamp keeps the result between 0 and perDay, even if the stored count lies outside that
// range.
int FreeAdvert::LeftToday() const { return perDay - std::clamp(Prefs().GetInt(countKey), 0, perDay); }

FreeAdvertButton::FreeAdvertButton(const FreeAdvert& offer) : ChunkyButton(ui::Blue), offer_(offer) {
  name = offer.buttonName;
  size = {kFill, 100};
  Append(ui::Icon(ui::kAdvertIcon, 66));
  Append(ui::Value().TextSize(44).Lines(1).Bind(caption_));
  onTap.Connect(this, &FreeAdvertButton::OnClick);
  offer.ResetOnNewDay();
  Refresh();
}

void FreeAdvertButton::Refresh() {
  SetHue(offer_.LeftToday() > 0 ? ui::Blue : ui::Grey);
  caption_->SetText(Format(offer_.caption, offer_.LeftToday(), offer_.perDay, offer_.reward.value));
}

void FreeAdvertButton::OnClick() {
  PlayClick();
  // Sent before the limit is checked, so taps on a grey button are reported too.
  if (offer_.tapReport) GlobalEventManager::Instance()->OnClickTracking(offer_.tapReport);
  if (offer_.LeftToday() == 0) return EffectUIManager::Instance()->SpawnMess(GameLanguage::Get("notice_out_of_move"));
  // A watched advert is paid even if the screen has closed meanwhile.
  AdsManager::Instance()->ShowVideoFor(offer_.location, [offer = offer_, button = Handle(this)] {
    // Uses the callback's own copy of the offer, because offer_ goes when the button does.
    Pay(offer);
    if (button) button->Refresh();
  });
}

}  // namespace sf
