#pragma once

#include <algorithm>
#include <chrono>

#include "engine/core/time.h"

namespace sf {

/// Keeps the fixed steps in time with the machine's clock.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kStep = Clock::duration(std::chrono::seconds(1)) / Time::kFramesPerSecond;
  static constexpr int kMaxSteps = 5;

  explicit FramePacer(Clock::time_point now) : due_(now) {}

  /// When the next frame should begin.
  Clock::time_point Due() const { return due_; }

  /// How many steps the frame that begins now must take. Up to one and a half steps of lateness are let pass, so that a
  /// display of nearly the same rate does not make the count flicker. What the most steps cannot make up is lost.
  int TakeSteps(Clock::time_point now) {
    const auto behind = (now - due_ + kStep / 2) / kStep;
    const int steps = static_cast<int>(std::clamp<Clock::rep>(behind, 1, kMaxSteps));
    due_ = behind > kMaxSteps ? now + kStep : due_ + steps * kStep;
    return steps;
  }

 private:
  Clock::time_point due_;
};

}  // namespace sf
