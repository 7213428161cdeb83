#pragma once

#include "foundation/kit/controls.h"

namespace sf {

enum class Setting { Sound, Music, Vibrate };

/// Shows one of the player's settings, and changes it at a tap. It is named "sound", "music" or "vibrate".
class SettingSwitch : public ToggleSwitch {
 public:
  explicit SettingSwitch(Setting setting);
};

}  // namespace sf
