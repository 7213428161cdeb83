#pragma once

#include "foundation/kit/controls.h"

namespace sf {

/// Widens the view of the field, and then narrows it again. The special level directs its own camera, and has none.
class ZoomButton : public ChunkyButton {
 public:
  ZoomButton();

 private:
  void Update() override;
  void Toggle();

  Handle<Picture> plusSize_;
  Handle<Picture> subSize_;
};

}  // namespace sf
