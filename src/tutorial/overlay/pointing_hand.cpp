#include "tutorial/overlay/pointing_hand.h"

#include <numbers>

#include "foundation/kit/kit.h"

namespace sf {
namespace {

constexpr float kHandSide = 140;
/// The drawing's fingertip, from its middle, as a share of its side: the finger points up in the drawing.
const Vec2 kTipInDrawing{-11.0f / 128, -59.0f / 128};
/// The hand taps down this far, and back, on real time so that it beckons also in a pause.
constexpr float kTapDepth = 22;
constexpr float kTapSeconds = 0.42f;
constexpr float kSwipeReach = 260;
constexpr float kSwipeSeconds = 1.1f;
/// Turned a little from straight down, as a hand held over a screen is.
constexpr float kTapTilt = 165;

}  // namespace

PointingHand::PointingHand(Gesture gesture, bool mirrored) : gesture_(gesture) {
  size = {1, 1};
  pivot = kCenter;
  ignoresTouches = true;
  // The drawing is turned and moved within this point-sized widget so that its fingertip lies on the point.
  const float turn = gesture == Gesture::Tap ? (mirrored ? -kTapTilt : kTapTilt) : 0;
  // Widgets turn anticlockwise on the screen for positive degrees.
  const float radians = -turn * std::numbers::pi_v<float> / 180;
  const Vec2 tip = kTipInDrawing * kHandSide * (mirrored ? Vec2(-1, 1) : Vec2(1, 1));
  const Vec2 turnedTip{tip.x * std::cos(radians) - tip.y * std::sin(radians),
                       tip.x * std::sin(radians) + tip.y * std::cos(radians)};
  if (gesture == Gesture::Swipe) {
    // The way the finger goes, under it: an arrow at each end of a faint track.
    Append(ui::Row(ui::Icon("icons/back", 60), ui::Solid(kCream.WithAlpha(0.55f)).Size(kSwipeReach - 40, 12),
                   ui::Icon("icons/back", 60).Mirror())
               .Gap(14)
               .Padding(18, 10)
               .Background("ui/toast")
               .Alpha(0.85f)
               .CenterAt(kCenter));
  }
  auto hand = ui::Icon("icons/hand", kHandSide).Rotate(turn).CenterAt(kCenter, -turnedTip);
  if (mirrored) hand = std::move(hand).Mirror();
  Append(ui::Stack(std::move(hand)).Size(1, 1).CenterAt(kCenter).Bind(hand_));
  SetActive(false);
}

void PointingHand::PointAt(Vec2 place, Vec2 offset) {
  target_ = nullptr;
  anchor = place;
  position = offset;
}

void PointingHand::Follow(Widget* target, Vec2 offset) {
  target_ = target;
  targetOffset_ = offset;
  anchor = kTopLeft;
  LateUpdate();
}

Vec2 PointingHand::Fingertip() { return Center(); }

void PointingHand::OnEnable() {
  hand_->KillTweens();
  hand_->position = {};
  if (gesture_ == Gesture::Tap) {
    hand_->MoveBy({0, kTapDepth}, kTapSeconds, Ease::InOutSine).Loops(kForever, LoopMode::Yoyo).RealTime();
  } else {
    hand_->position = {-kSwipeReach / 2, 0};
    hand_->MoveBy({kSwipeReach, 0}, kSwipeSeconds, Ease::InOutSine).Loops(kForever, LoopMode::Yoyo).RealTime();
  }
}

void PointingHand::LateUpdate() {
  if (!target_) return;
  const Rect bounds = target_->Bounds();
  SetWorldPosition(Vec2((bounds.min.x + bounds.max.x) / 2, bounds.min.y) + targetOffset_);
}

}  // namespace sf
