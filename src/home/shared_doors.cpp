/*
 * Opens the popups, the shop and other scenes for both the hub and the map. The doors to popups
 * and the shop go through Press, which plays the click and sends the report before the screen is
 * shown. ToScene plays its own sounds, sends no report and leaves the loading to a callback.
 */
#include "home/shared_doors.h"

#include "economy/gifts/popup_7day.h"
#include "economy/gifts/popup_daily_gift.h"
#include "economy/gifts/popup_hour_gifts.h"
#include "economy/missions/popup_daily_achiments.h"
#include "economy/shop/offer_popups.h"
#include "economy/shop/shop_manager.h"
#include "economy/wheel/popup_lucky_spin.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "foundation/settings/global_setting.h"
#include "home/home_events.h"
#include "online/analytics/global_event_manager.h"

namespace sf::Doors {
namespace {

void Press(std::string report) {
  PlayClick();
  GlobalEventManager::Instance()->OnButtonClick(std::move(report));
}

}  // namespace

void Missions() {
  Press("open_achievements");
  PopupDailyAchiments::Instance()->Show();
}

void DailyGift() {
  Press("open_daily_gifts");
  PopupDailyGift::Instance()->Show();
}

void HourGifts() {
  Press("open_hour_gifts");
  PopupHourGifts::Instance()->Show();
}

void SevenDayGifts() {
  Press("open_weekly_gifs");
  Popup7day::Instance()->Show();
}

void LuckyWheel() {
  Press("open_lucky_wheel");
  PopupLuckySpin::Instance()->Show();
}

void Shop(float scrollValue) {
  Press("open_shop");
  ShopManager::Instance()->Show(scrollValue);
}

void Pack(OfferPack pack) {
  Press(pack == OfferPack::Limited ? "open_limited_pack" : "open_starter_pack");
  // The press is reported even when purchases are switched off; only the offer itself depends on
  // the setting.
  if (GlobalSetting::Instance()->m_Is_Show_IAP) ShowOffer(pack);
}

void ToScene(std::string scene) {
  SoundManager::Instance()->PlayUIButtonClick();
  SoundManager::Instance()->SwitchSceneSFX();
  // The scene is loaded from AnimOut's callback, not at once. The name is captured by value,
  // because the parameter is gone by the time a later callback runs.
  EffectUIManager::Instance()->AnimOut([scene] { LoadScene(scene); });
}

}  // namespace sf::Doors
