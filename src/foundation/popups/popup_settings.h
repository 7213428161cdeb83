#pragma once

#include "foundation/popups/popup.h"

namespace sf {

/// Switches sound, music and vibration, and leads to the choice of language.
class PopupSettings : public SingletonPopup<PopupSettings> {
 private:
  ui::View Build() override;
  void OnLanguageClick();
};

}  // namespace sf
