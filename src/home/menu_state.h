#pragma once

#include "foundation/overlay/effect_ui_manager.h"
#include "foundation/settings/global_setting.h"

namespace sf {

/// Says which battle the next battle scene is to be.
inline void SetComingBattle(PLAY_MODE mode, PLAYER_STATUS status) {
  GlobalSetting::Instance()->SetMode(mode);
  GlobalSetting::Instance()->SetStatus(status);
}

inline void ClearComingBattle() { SetComingBattle(PLAY_MODE::NONE, PLAYER_STATUS::NONE); }

inline void ShowCurrencyHud(bool shown) { EffectUIManager::Instance()->hUDManager->SetActive(shown); }

}  // namespace sf
