#pragma once

#include "foundation/popups/popup.h"

namespace sf {

/// Switches sound, music and vibration, and leads to the choice of language.
class PopupSettings : public SingletonPopup<PopupSettings> {
 public:
  /// Names the language anew each time: one caught while closing is shown again as it was, and the language may have
  /// changed in between.
  void Show();

 private:
  ui::View Build() override;
  void OnLanguageClick();

  Handle<Label> languageText_;
};

}  // namespace sf
