/*
 * Switches between two ways of dimming: a mask with a window on one widget and a hand above it, or
 * a plain shade over everything. Reveal and DimAll each turn the other's parts off, so they can be
 * called in any order, and Close hides the whole widget with all its parts.
 */
#include "tutorial/overlay/spotlight.h"

#include "foundation/kit/kit.h"
#include "home/upgrades/upgrade_mask.h"
#include "tutorial/overlay/pointing_hand.h"

namespace sf {
namespace {

/// Small enough that the window never reaches a neighbour in a row of buttons.
constexpr float kWindowMargin = 3;

}  // namespace

Spotlight::Spotlight() {
  name = "Spotlight";
  size = {kFill, kFill};
  anchor = kCenter;
  Append(ui::Solid(kDim).BlockTouches().Cover().Bind(shade_).Hidden());
  Append(ui::Make<UpgradeMask>(kWindowMargin).Cover().Bind(mask_));
  Append(ui::Make<PointingHand>(PointingHand::Gesture::Tap).Name("hand").Bind(hand_));
  SetActive(false);
}

void Spotlight::Reveal(Widget* target, Vec2 handOffset) {
  SetActive(true);
  shade_->SetActive(false);
  mask_->Reveal(target);
  // Follow places the hand at once, so it is already at the target when Show brings it into sight.
  hand_->Follow(target, handOffset);
  hand_->Show();
}

void Spotlight::DimAll() {
  SetActive(true);
  mask_->SetActive(false);
  hand_->Hide();
  shade_->SetActive(true);
}

void Spotlight::Close() { SetActive(false); }

}  // namespace sf
