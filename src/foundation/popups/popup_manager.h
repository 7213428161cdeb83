#pragma once

#include <deque>

#include "foundation/popups/base_popup.h"

namespace sf {

/// The popup layer, which outlives scenes: the stack of open popups, and the overlay that dims and blocks all that lies
/// under the top one.
class PopupManager : public Singleton<PopupManager, Canvas> {
 public:
  PopupManager();
  /// Made on first use.
  static PopupManager* Instance();

  /// Whether any popup is shown or still closing.
  bool HasPopupShowing() const { return !stack_.empty(); }
  /// Null if there is none.
  BasePopup* Top() const { return stack_.empty() ? nullptr : stack_.back().Get(); }
  /// Hides the top popup; false if there is none.
  bool SequenceHidePopup();

  /// Builds a new popup and puts it on the layer, not yet shown.
  void Install(std::unique_ptr<BasePopup> popup);

  /// It starts to open.
  Signal<BasePopup*> EvtPopupOpen;
  /// It has closed and is destroyed.
  Signal<BasePopup*> EvtPopupClose;
  Signal<> EvtTapOverlay;

 private:
  friend class BasePopup;

  void MoveToTop(BasePopup* popup);
  /// Returns how long they take to close.
  float HideAllBut(const BasePopup* kept);
  void Enqueue(BasePopup* popup);
  void Remove(BasePopup* popup);
  /// Brings the layer's order and the overlay in line with the stack.
  void Arrange();
  void OnClickOverlay();

  Handle<Widget> overlay_;
  std::vector<Handle<BasePopup>> stack_;  // the top is last
  std::deque<Handle<BasePopup>> queue_;
};

}  // namespace sf
