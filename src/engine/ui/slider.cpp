/*
 * Draws a share as a bar and, for a slider, turns the place of a press back into a share. Drags go
 * through OnPress too, so both follow the same path, and listeners hear of it only when the value
 * differs.
 */
#include "engine/ui/slider.h"

#include "engine/render/painter.h"

namespace sf {

Tween ProgressBar::FillTo(float target, float seconds, Ease ease) {
  return TweenValue(
      value, target, seconds, [this](float share) { value = share; }, ease);
}

void ProgressBar::Draw(Painter& painter) const {
  const Rect track = ContentRect();
  if (background) painter.DrawImage(background, track, color);
  if (!(value > 0) || !fillImage) return;

  // The least value above nothing still shows both round ends.
  const float shortest = std::min(track.Size().y, track.Size().x);
  // A track of 200 by 20 at 0.5 hides (200 - 20) * 0.5 = 90, leaving 110.
  const float hidden = (track.Size().x - shortest) * (1 - Clamp01(value));
  Rect filled = track;
  fromRight ? filled.min.x += hidden : filled.max.x -= hidden;
  painter.DrawImage(fillImage, filled, fillColor);
}

void Slider::Draw(Painter& painter) const {
  ProgressBar::Draw(painter);
  const Rect track = ContentRect();
  if (knob)
    painter.DrawImage(knob,
                      Rect::Around({Lerp(track.min.x, track.max.x, Clamp01(value)), track.Center().y}, knob.Size()));
}

void Slider::OnPress(Vec2 point) {
  const Rect track = ContentRect();
  // The point comes in world space, so it is brought into the widget's own before it is compared
  // with the track.
  const float share = Clamp01(((WorldTransform().Inverse() * point).x - track.min.x) / track.Size().x);
  if (std::exchange(value, share) != share) onChanged(share);
}

}  // namespace sf
