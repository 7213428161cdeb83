/*
 * Keeps the current screen and the advert switch, and raises a signal each second from a coroutine
 * that Start launches and that never ends.
 */
#include "foundation/settings/global_setting.h"

#include "engine/platform/device.h"
#include "engine/platform/store.h"
#include "foundation/hooks.h"
#include "foundation/profile/player_data.h"
#include "foundation/storage/keys.h"

namespace sf {

GlobalSetting::GlobalSetting() : Singleton("GlobalSetting"), canShowAds(Prefs().GetInt(Const::SHOW_AD, 1) == 1) {
  Service<Device>().SetKeepAwake(true);
}

void GlobalSetting::SetScreen(GAME_SCREEN screen) {
  // During this signal SCREEN() still answers the screen being left, and the argument is the one
  // being entered.
  EvtChangeScene(screen);
  screen_ = screen;
}

void GlobalSetting::RemoveAds() {
  // The constructor reads this 0 at the next launch, which makes the change last.
  Prefs().SetInt(Const::SHOW_AD, 0);
  canShowAds = false;
  Hooks().HideBanner();
  Hooks().UpdateUserData({{Const::REMOVE_ADS, "0"}});
}

bool GlobalSetting::StorylevelRequirements(int levels) { return PlayerData::Instance()->HighestLevel() >= levels; }

bool GlobalSetting::NetworkConnectionRequirements() { return Service<Device>().online; }

Task GlobalSetting::Tick() {
  while (true) {
    co_await Seconds(1);
    EvtCounttime();
  }
}

}  // namespace sf
