#pragma once

#include "engine/ui/widget.h"

namespace sf {

/// A blind that closes over its parent, and loads the battle scene once it is shut.
class PanelBlind : public Widget {
 public:
  static constexpr float kSeconds = 0.6f;

  PanelBlind();

 private:
  void Start() override;
  static void EndAnim();
};

}  // namespace sf
