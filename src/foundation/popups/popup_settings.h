#pragma once

#include "foundation/popups/popup.h"

namespace sf {

/// Switches sound, music and vibration, and leads to the choice of language.
class PopupSettings : public SingletonPopup<PopupSettings> {
 public:
  void Show();

 private:
  ui::View Build() override;
  void Init();
  void OnChangeSound();
  void OnChangeMusic();
  void OnClickVibrate();
  void OnLanguageClick();

  Handle<ToggleSwitch> sound_;
  Handle<ToggleSwitch> music_;
  Handle<ToggleSwitch> vibrate_;
  Handle<Label> languageText_;
};

}  // namespace sf
