#pragma once

#include "foundation/popups/popup.h"

namespace sf {

/// Stops a story or endless battle by stopping time, and offers to resume, retry, leave, or look at how to play.
class PopupPause : public SingletonPopup<PopupPause> {
 public:
  void Show();

 private:
  ui::View Build() override;
  /// Whether this is the first way out to be chosen. The menu then takes no more taps.
  bool Choose();
  /// Lets the button swell and shrink, and then hides the menu; `hidden` must not rely on `this`.
  Task HideAfterPress(Handle<Widget> button, Action hidden);

  void Close();
  void RetryGame();
  void QuitGame();
  void OnHowToPlay();

  Handle<Widget> btnResume_;
  Handle<Widget> btnQuit_;
  Handle<Widget> btnHelp_;
  bool isBlock_ = false;
};

}  // namespace sf
