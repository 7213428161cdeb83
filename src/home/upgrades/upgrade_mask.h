#pragma once

#include "engine/ui/view.h"

namespace sf {

/// Dims and blocks the whole screen but for a window on one widget, which it follows.
class UpgradeMask : public Widget {
 public:
  UpgradeMask();

  /// Shows the mask, with its window on `target`.
  void Reveal(Widget* target);
  /// For what is to stand in or beside the window.
  Widget& Window() const { return *window_; }

 private:
  void LateUpdate() override;

  Handle<Widget> target_;
  Handle<Widget> window_;
  /// Above, below, left of and right of the window.
  std::vector<Handle<Widget>> shades_;
};

}  // namespace sf
