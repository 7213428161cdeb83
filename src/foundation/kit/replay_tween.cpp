/*
 * Wraps a view in a node that asks a stored function for a new endless tween whenever it is
 * enabled, and kills that tween when it is disabled.
 */
#include "foundation/kit/replay_tween.h"

namespace sf {

void ReplayTween::OnEnable() { tween_ = motion_(*this); }

ui::View ui::Spinning(View content, float secondsPerTurn) {
  const auto turn = [=](Node& node) {
    // A killed turn leaves the node at the angle it had reached, so each start resets it.
    node.rotation = 0;
    return node.RotateTo(-360, secondsPerTurn, Ease::Linear).Loops(kForever).RealTime();
  };
  return Make<ReplayTween>(turn).Holding(std::move(content));
}

ui::View ui::Pulsing(View content, float largest, float secondsPerBeat) {
  const auto beat = [=](Node& node) {
    node.scale = {1, 1};
    // Yoyo plays the tween there and back, so a beat of 1.2 seconds is 0.6 up and 0.6 down.
    return node.ScaleTo(largest, secondsPerBeat / 2, Ease::InOutSine).Loops(kForever, LoopMode::Yoyo).RealTime();
  };
  return Make<ReplayTween>(beat).Holding(std::move(content));
}

}  // namespace sf
