#include "tutorial/overlay/spotlight.h"

#include "foundation/kit/kit.h"
#include "tutorial/overlay/pointing_hand.h"

namespace sf {
namespace {

/// Small enough that the window never reaches a neighbour in a row of buttons.
constexpr float kWindowMargin = 3;
/// The frame's rim lies outside the window and takes no touch.
constexpr float kFrameRim = 10;

void Place(Widget& widget, Vec2 from, Vec2 to) {
  widget.position = from;
  widget.size = glm::max(to - from, Vec2(0));
}

}  // namespace

Spotlight::Spotlight() {
  name = "Spotlight";
  size = {kFill, kFill};
  anchor = kCenter;
  for (int side = 0; side < 4; ++side) Append(ui::Solid(kDim).BlockTouches().At(kTopLeft).Bind(shades_));
  Append(ui::Stack().Background("upgrades/window").IgnoreTouches().At(kTopLeft).Bind(frame_));
  Append(ui::Make<PointingHand>(PointingHand::Gesture::Tap).Name("hand").Bind(hand_));
  SetActive(false);
}

void Spotlight::Reveal(Widget* target, Vec2 handOffset) {
  target_ = target;
  SetActive(true);
  for (const Handle<Widget>& shade : shades_) shade->SetActive(true);
  frame_->SetActive(true);
  hand_->Follow(target, handOffset);
  hand_->Show();
  LateUpdate();
}

void Spotlight::DimAll() {
  target_ = nullptr;
  SetActive(true);
  for (const Handle<Widget>& shade : shades_) shade->SetActive(shade == shades_.front());
  frame_->SetActive(false);
  hand_->Hide();
  Place(*shades_.front(), {0, 0}, Size());
}

void Spotlight::Close() {
  target_ = nullptr;
  SetActive(false);
}

void Spotlight::LateUpdate() {
  if (!target_) return;
  const Rect own = Bounds();
  const Rect target = target_->Bounds();
  const Vec2 whole = Size();
  const Vec2 from = glm::round(target.min - own.min - kWindowMargin);
  const Vec2 to = glm::round(target.max - own.min + kWindowMargin);
  Place(*frame_, from - kFrameRim, to + kFrameRim);
  Place(*shades_[0], {0, 0}, {whole.x, from.y});
  Place(*shades_[1], {0, to.y}, whole);
  Place(*shades_[2], {0, from.y}, {from.x, to.y});
  Place(*shades_[3], {to.x, from.y}, {whole.x, to.y});
}

}  // namespace sf
