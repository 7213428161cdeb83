/*
 * Frames one widget with four dim panels that block touches, leaving a window between them. Reveal
 * stores the target and places everything at once; LateUpdate then repeats the placing for as long
 * as the target exists.
 */
#include "home/upgrades/upgrade_mask.h"

#include "foundation/kit/palette.h"

namespace sf {
namespace {

// A target that reaches past the mask's edge would give a panel a negative size; it gets an empty
// one instead.
void Place(Widget& widget, Vec2 from, Vec2 to) {
  widget.position = from;
  widget.size = glm::max(to - from, Vec2(0));
}

}  // namespace

UpgradeMask::UpgradeMask(float windowMargin) : windowMargin_(windowMargin) {
  size = {kFill, kFill};
  for (int side = 0; side < 4; ++side) Append(ui::Solid(kDim).BlockTouches().At(kTopLeft).Bind(shades_));
  Append(ui::Stack().Background("upgrades/window").At(kTopLeft).Bind(window_));
  SetActive(false);
}

void UpgradeMask::Reveal(Widget* target) {
  target_ = target;
  SetActive(true);
  LateUpdate();
}

void UpgradeMask::LateUpdate() {
  if (!target_) return;
  // The popup around both may be growing or shrinking, so the target's place is taken relative to the mask's.
  const Rect own = Bounds();
  const Rect target = target_->Bounds();
  const Vec2 whole = Size();
  // Turns distances between bounds into the mask's own units. A mask of size 1000 whose bounds are
  // 500 wide gives 2, so a target 100 from its left edge lies at 200, and a margin of 12 puts the
  // window at 188.
  const Vec2 zoom = whole / (own.max - own.min);
  const Vec2 from = glm::round((target.min - own.min) * zoom - windowMargin_);
  const Vec2 to = glm::round((target.max - own.min) * zoom + windowMargin_);
  Place(*window_, from, to);
  // The upper and lower panels take the full width and the side ones only the window's height, so
  // no corner is dimmed twice.
  Place(*shades_[0], {0, 0}, {whole.x, from.y});
  Place(*shades_[1], {0, to.y}, whole);
  Place(*shades_[2], {0, from.y}, {from.x, to.y});
  Place(*shades_[3], {to.x, from.y}, {whole.x, to.y});
}

}  // namespace sf
