/*
 * Photographs the popups and overlays that lie over every screen: settings, notices, loading,
 * rewards, cheats, counters and the covers around adverts. Each tour begins with OpenShell, which
 * gives the player fixed amounts of currency and shows the HUD over a plain backdrop. What follows
 * is raised by a tap or straight through a popup's instance. Tours of moving things stop partway,
 * so their waits are part of the picture.
 */
#include "foundation/debug/debug_overlays.h"
#include "foundation/debug/popup_cheat.h"
#include "foundation/game_data.h"
#include "foundation/hud/power_display.h"
#include "foundation/hud/value_display.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/popups/popup_notification.h"
#include "foundation/popups/popup_notification_warning.h"
#include "playtest/tour.h"

namespace sf::playtest {
namespace {

/// The currency HUD of a well-off player, over a plain backdrop.
EffectUIManager& OpenShell(Tour& tour) {
  // The game data comes first, since the player's amounts are set on what it loads.
  LoadGameData();
  PlayerData::Instance()->SetGold(128450);
  PlayerData::Instance()->SetGem(1350);
  PlayerData::Instance()->SetShard(42);
  Scene().Add<Canvas>()->Append(ui::Solid(Color::Hex(0x4d8fd1)).Cover());
  EffectUIManager::Instance()->hUDManager->SetActive(true);
  // Gives the counters time to come to rest on the new amounts.
  tour.Wait(5);
  return *EffectUIManager::Instance();
}

// Files the picture under the given name, so one tour can picture several popups.
void ShotWhenStill(Tour& tour, std::string_view name) {
  tour.Wait(0.6f);
  tour.ShotAs(name);
}

const Sheet kSettings("PopupSettings", [](Tour& tour) {
  OpenShell(tour);
  tour.Tap("settings");
  ShotWhenStill(tour, "PopupSettings");
  tour.Tap("language");
  ShotWhenStill(tour, "PopupLanguage");
});

const Sheet kNotice("PopupNotification", [](Tour& tour) {
  OpenShell(tour);
  // The first notice is raised by the game's own level check, which this player does not meet; the
  // second is shown directly.
  RequireStoryLevel(4);
  ShotWhenStill(tour, "PopupNotification");
  // The closing true is what sets this notice apart, and its picture is filed as the login form.
  PopupNotification::Instance()->Show(GameLanguage::Get("notice_title"),
                                      GameLanguage::Get("notice_internet_connection_required"), {}, true);
  ShotWhenStill(tour, "PopupNotification-login");
});

const Sheet kWarning("PopupNotificationWarning", [](Tour& tour) {
  OpenShell(tour);
  PopupNotificationWarning::Instance()->Show(GameLanguage::Get("warning_title"), GameLanguage::Get("warning_quit_game"),
                                             {}, {});
  tour.Wait(1);
});

const Sheet kLoading("PopupLoading", [](Tour& tour) {
  OpenShell(tour);
  PopupLoading::Instance()->Show(GameLanguage::Get("ad_loading_title"), GameLanguage::Get("ad_loading_text"));
  tour.Wait(1);
});

const Sheet kReward("PopupReward", [](Tour& tour) {
  OpenShell(tour);
  // The elements are strings, not literals, so that the node and picture names can be joined:
  // "gem" taps "gem_info" and gives "PopupReward-gem".
  for (const std::string currency : {"coin", "gem", "shard"}) {
    tour.Tap(currency + "_info");
    ShotWhenStill(tour, "PopupReward-" + currency);
  }
});

const Sheet kCheat("PopupCheat", [](Tour& tour) {
  OpenShell(tour);
  // The record is placed in the scene before the cheat popup opens, as no battle is here to bring
  // one.
  Scene().Add<StatsRecord>();
  PopupCheat::Instance()->Show();
  tour.Wait(1);
});

const Sheet kCounters("HUDManager", [](Tour& tour) {
  EffectUIManager& overlay = OpenShell(tour);
  PlayerData::Instance()->debugView = true;
  // The view asks this callback for its enemy figures and gets the same fixed pair each time, so
  // no battle is needed.
  Scene().Add<DebugView>([] { return DebugView::Enemy{812.5f, 14}; });
  // The handle is empty until Append builds the column and Bind fills it; Show may be called on it
  // only after that.
  Handle<ValueDisplay> gains;
  Scene().Add<Canvas>()->Append(
      ui::Column(ui::Make<HUDinPopup>(), ui::Make<PowerDisplay>(), ui::Make<ValueDisplay>().Size(300).Bind(gains))
          .Offset(0, 160));
  gains->Show(UnitType::SWORD, *DataManager::Instance()->talentDatabyID(11));
  overlay.SpawnMess(GameLanguage::Get("notice_internet_connection_required"));
  // A toast lasts half a second.
  tour.Wait(0.25f);
});

const Sheet kPayout("CollectReward", [](Tour& tour) {
  EffectUIManager& overlay = OpenShell(tour);
  // The usual HUD gives way to the one used with results before the rewards set off, so that they
  // are collected there.
  overlay.hUDManager->SetActive(false);
  overlay.hubInPopupEndgame->SetActive(true);
  overlay.CollectRewards(
      {GameReward::Gold(12500), GameReward::Gem(40), GameReward::Shard(3), {REWARD_TYPE::STAR, 0, 1}});
  // Short enough to catch the rewards on their way.
  tour.Wait(0.6f);
});

const Sheet kCovers("EffectUIManager", [](Tour& tour) {
  EffectUIManager& overlay = OpenShell(tour);
  // The covers are chained: when the loading cover is done it opens the offer to remove adverts,
  // and when that is declined the curtain plays. The tour therefore only waits for the second and
  // taps for the third.
  overlay.ShowLoadingAd([&overlay] { overlay.ShowRemoveAd([&overlay] { overlay.AnimOut(); }); });
  ShotWhenStill(tour, "EffectUIManager-loading_ad");
  // With the 0.6 seconds of the shot before, the offer is pictured 2.6 seconds after the chain
  // began.
  tour.Wait(2);
  tour.Shot("remove_ads");
  tour.Tap("btn_no_thanks");
  ShotWhenStill(tour, "EffectUIManager-curtain");
});

}  // namespace
}  // namespace sf::playtest
