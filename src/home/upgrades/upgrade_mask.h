#pragma once

#include "engine/ui/view.h"

namespace sf {

/// Dims and blocks the whole screen but for a window on one widget, which it follows.
class UpgradeMask : public Widget {
 public:
  /// The window is wider than its widget by `windowMargin` on every side.
  explicit UpgradeMask(float windowMargin = 12);

  /// Shows the mask, with its window on `target`.
  void Reveal(Widget* target);
  /// For what is to stand in or beside the window.
  Widget& Window() const { return *window_; }

 private:
  void LateUpdate() override;

  float windowMargin_;
  Handle<Widget> target_;
  Handle<Widget> window_;
  /// Above, below, left of and right of the window.
  std::vector<Handle<Widget>> shades_;
};

}  // namespace sf
