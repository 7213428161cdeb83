#pragma once

#include "engine/ui/view.h"

namespace sf {

/// A box over one of the battle's controls that bobs up and down to draw the eye to it.
class HintBox : public Widget {
 public:
  static constexpr float kBobHeight = 10;
  static constexpr float kBobSeconds = 1;

  /// Rests at `restY` below its anchor.
  HintBox(ui::View content, float restY);

  /// Comes up from below over `riseSeconds`, settles, and then bobs until stopped.
  void Rise(float riseSeconds);
  /// Starts the bobbing from where it stands.
  void AnimNotice();
  /// Stops the bobbing and settles at its rest.
  void AnimIdle();
  bool IsBobbing() const { return isAnimNotice_; }
  float RestY() const { return originY_; }

  /// Raised when a rise has settled and the bobbing begins.
  Signal<> onSettled;

 private:
  float originY_;
  bool isAnimNotice_ = false;
};

}  // namespace sf
