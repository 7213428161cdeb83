/*
 * Joins popups to sound once at launch, then points the sound settings and the HUD at each profile
 * as it is loaded. The handlers are connected with the sound manager, which is what they call.
 */
#include "app/startup/steps.h"
#include "battle/controls/touch_effect_manager.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/debug/debug_overlays.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/settings/app_config.h"

namespace sf {

void StartShell(Node& owner) {
  SoundManager* sound = SoundManager::Instance();
  PopupManager::Instance()->EvtPopupOpen.Connect(sound, &SoundManager::HandlePopupOpen);
  PopupManager::Instance()->EvtPopupClose.Connect(sound, &SoundManager::HandlePopupClose);
  owner.Add<TouchEffectManager>();
  // Read once at launch, so a later change of isDebug neither adds nor removes the overlay.
  if (AppConfig::Instance()->isDebug) owner.Add<StatsRecord>();
}

void ConnectShell(Node&) {
  SoundManager::Instance()->FollowSettings();
  HUDManager& hud = *EffectUIManager::Instance()->hUDManager;
  hud.FollowProfile();
  hud.SetActive(false);
}

void PayOwedRewards(Node&) { EffectUIManager::Instance()->PayOwedRewards(); }

}  // namespace sf
