/*
 * Turns a value into text that floats above a head. The subclasses each fix a text size when built
 * and, for each use, hand Float a string, a tint and two rises. Float resets the pooled node,
 * plays the rises one after the other and despawns it.
 */
#include "units/effects/floating_numbers.h"

#include "engine/core/format.h"
#include "foundation/kit/palette.h"

namespace sf {
namespace {

constexpr float kAboveHead = 1.75f;
constexpr Color kGoldColor = Color::Hex(0xffd23e);

}  // namespace

FloatingNumber::FloatingNumber(float textSize) {
  TextStyle style = kOutlinedStyle;
  style.size = textSize;
  text_ = Add<WorldText>(style);
}

// A number comes back from the pool risen and faded out, so place and alpha are set anew before
// the sequence starts.
void FloatingNumber::Float(std::string number, Color tint, Rise fadingIn, Rise fadingOut) {
  text_->SetText(std::move(number));
  text_->color = tint;
  text_->position = {0, kAboveHead};
  alpha = 0;
  Sequence()
      .Append(text_->MoveBy({0, fadingIn.height}, fadingIn.seconds))
      .Join(FadeTo(1, fadingIn.seconds))
      .Append(text_->MoveBy({0, fadingOut.height}, fadingOut.seconds))
      .Join(FadeTo(0, fadingOut.seconds))
      .OnComplete([this] { Despawn(); });
}

HitValueEffect::HitValueEffect() : FloatingNumber(300) {}

void HitValueEffect::SetText(float damage, Color tint) {
  text_->scale = Vec2(0.35f);
  text_->ScaleTo(0.1f, 0.5f);
  // The value is rounded, not cut off: 12.7 shows as 13, and 0.3 as 0.
  Float(std::to_string(std::lrint(damage)), tint, {0.1f, 0.5f}, {0.15f, 0.25f});
}

PlusGoldEffect::PlusGoldEffect() : FloatingNumber(44) {}

void PlusGoldEffect::SetText(int value) { Float(Format("+{0}", value), kGoldColor, {0.4f, 0.85f}, {0.5f, 0.75f}); }

}  // namespace sf
