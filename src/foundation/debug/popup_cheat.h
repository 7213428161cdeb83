#pragma once

#include "foundation/popups/popup.h"

namespace sf {

/// The developers' cheats. Only testing builds open it, so it is not translated.
class PopupCheat : public SingletonPopup<PopupCheat> {
 private:
  ui::View Build() override;
  ui::View BuildCheatPack();
  ui::View CheatButton(std::string text, ui::Hue hue, Action onTap);
  /// Runs a cheat with the number that was typed, and closes the popup.
  void WithNumber(void (*cheat)(int));
  void Flip(bool& flag);
  void SpamAds();

  Handle<TextField> inputField_;
  Handle<Label> spamAds_;
};

}  // namespace sf
