#pragma once

#include "engine/ui/view.h"

namespace sf {

/// Makes a unit's hint box bob up and down from where it rests. The bobbing runs on game time and ends with the box.
class AnimBoxTuto : public Widget {
 public:
  /// The box's resting height, as its `position.y`.
  float originY = 0;

  void AnimNotice();
  void AnimIdle();
  bool IsAnimNotice() const { return isAnimNotice_; }

 private:
  bool isAnimNotice_ = false;
};

}  // namespace sf
