#pragma once

#include "engine/ui/view.h"

namespace sf {

/// A modal window on the popup layer. It covers the screen, with what Build returns in its middle. It opens and closes
/// in real time, so also in a paused battle, and stays open through a scene change. Derive from SingletonPopup.
class BasePopup : public Widget {
 public:
  /// Springs up from the middle; fades in place, for one that fills the screen; or is there at once.
  enum class Transition { Pop, Fade, None };

  /// Shows it on top of the other popups or, without `overlay`, in their place. `showCompleted` runs when it has
  /// opened, and `hideCompleted` when it is gone. One that is shown already comes to the top and keeps its callbacks.
  void Show(Action showCompleted = {}, bool overlay = true, Action hideCompleted = {});
  /// Shows it as soon as another popup closes, or now if none is showing. `prepare` runs just before.
  void Queue(Action prepare = {});

  /// Also reached by a tap on the overlay and by a popup that takes its place. An override ends by calling this one, or
  /// HideThen.
  virtual void Hide();
  /// Hides it without going through an override of Hide. `hideCompleted` runs when the popup is gone, so it must not
  /// rely on `this`. A popup that is not shown ignores the call: the first answer holds.
  void HideThen(Action hideCompleted);
  /// For a close button: the click, then Hide.
  void Close();

  /// From Show until Hide.
  bool IsShowed() const { return isShowed_; }

 protected:
  BasePopup();

  /// The popup's tree. Called once, before Awake.
  virtual ui::View Build() = 0;

  /// Whether a tap beside the popup hides it.
  bool canCloseWithOverlay = false;
  Transition transition = Transition::Pop;

 private:
  friend class PopupManager;

  void ActivePopup();
  void AnimateShow();
  void Finish();
  /// Moves between gone, at 0, and fully there, at 1, in place of any earlier move.
  void Animate(float from, float to, float seconds, Ease ease, Action then);
  float HideSeconds() const;

  /// Owns the transitions, which thus go on whatever the popup does with its own tweens.
  Node* animator_ = Add("Animator");
  bool isShowed_ = false;
  Action prepare_;
  Action showCompleted_;
  Action hideCompleted_;
};

}  // namespace sf
