#pragma once

#include "engine/ui/view.h"

namespace sf {

/// Holds a decoration that moves by itself, and starts the movement afresh whenever it comes into view.
class ReplayTween : public Widget {
 public:
  using Motion = std::function<Tween(Node&)>;

  explicit ReplayTween(Motion motion) : motion_(std::move(motion)) {}

 private:
  void OnEnable() override;
  void OnDisable() override { tween_.Kill(); }

  Motion motion_;
  Tween tween_;
};

namespace ui {

/// Turns clockwise for ever, in real time.
View Spinning(View content, float secondsPerTurn);
/// Swells and shrinks for ever, in real time.
View Pulsing(View content, float largest = 1.08f, float secondsPerBeat = 1.2f);

}  // namespace ui
}  // namespace sf
