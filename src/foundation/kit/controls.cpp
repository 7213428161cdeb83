/*
 * The kit's buttons and switch, which show their state by swapping background images, colours or
 * positions. Their constructors end by calling the same setter that later changes use, so the
 * first look and the later ones cannot differ. The setters only change what is shown; charging,
 * choosing and saving are left to the owner.
 */
#include "foundation/kit/controls.h"

#include "foundation/kit/kit.h"

namespace sf {
namespace {

constexpr float kKnobTravel = 34;

}  // namespace

ChunkyButton::ChunkyButton(ui::Hue hue, bool round) : round_(round) {
  flow = Flow::Row;
  gap = 12;
  sinkDepth = 7;
  padding = round ? Insets{8, 6, 8, 14} : Insets{28, 8, 28, 16};
  size = round ? Vec2(104, 112) : Vec2(kFit, 112);
  minSize.x = round ? 0 : 260;
  // SetHue picks its images by round_, which the initializer list has already set.
  SetHue(hue);
}

void ChunkyButton::SetHue(ui::Hue hue) {
  const std::string shape = round_ ? "ui/round_" : "ui/button_";
  background = shape + ui::NameOf(hue);
  pressedBackground = shape + ui::NameOf(hue) + "_down";
  // The disabled look is grey for every hue, in the button's own shape.
  disabledBackground = shape + ui::NameOf(ui::Grey);
}

PriceButton::PriceButton(Image currency, ui::Hue hue) : ChunkyButton(hue) {
  Append(ui::Icon({}, 62).Bind(currency_));
  Append(ui::Value().TextSize(48).Lines(1).Bind(amount_));
  SetCurrency(currency);
}

void PriceButton::SetPrice(int64_t price, bool affordable) {
  amount_->SetNumber(price);
  amount_->color = affordable ? kWhite : kRedText;
}

void PriceButton::SetPriceText(std::string text) {
  amount_->SetPlainText(std::move(text));
  // An earlier SetPrice may have left the label red.
  amount_->color = kWhite;
}

void PriceButton::SetCurrency(Image currency) {
  currency_->image = currency;
  // An empty image deactivates the picture, and a later one brings it back.
  currency_->SetActive(static_cast<bool>(currency));
}

TabButton::TabButton() {
  flow = Flow::Row;
  gap = 12;
  padding = {14, 8, 14, 8};
  minSize = {96, 96};
  SetSelected(false);
}

void TabButton::SetSelected(bool selected) {
  selected_ = selected;
  background = selected ? "ui/card_gold" : "ui/card";
}

ToggleSwitch::ToggleSwitch(bool on) {
  size = {156, 96};
  Append(ui::Stack(ui::Icon("ui/knob").At(kCenter).Bind(knob_)).Size(144, 72).Bind(track_));
  SetOn(on);
}

void ToggleSwitch::SetOn(bool on) {
  on_ = on;
  track_->background = on ? "ui/switch_on" : "ui/switch_off";
  // Stops a slide from an earlier tap, which would otherwise pull against the new one.
  knob_->KillTweens();
  const Tween slide = knob_->MoveXTo(on ? kKnobTravel : -kKnobTravel, 0.12f).RealTime();
  // A hidden switch jumps to its end, 34 units right for on or left for off, so the knob is not
  // seen sliding when the screen opens.
  if (!IsActiveInTree()) slide.Complete();
}

}  // namespace sf
