#pragma once

#include "foundation/popups/popup.h"

namespace sf {

/// The end of the story, after the last campaign level has been won: a picture of the fallen king and a word of
/// thanks, and then home.
class PopupStoryEnd : public SingletonPopup<PopupStoryEnd> {
 public:
  static constexpr const char* kCongratClip = "rewards/congratulations";

  /// Opens the curtain that the result closed, and shows the popup.
  void Show();
  /// Closes the curtain, and goes home behind it.
  void Close();

 private:
  ui::View Build() override;

  bool isClosing_ = false;
};

}  // namespace sf
