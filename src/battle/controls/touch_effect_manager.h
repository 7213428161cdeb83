#pragma once

#include "engine/ui/picture.h"

namespace sf {

/// Answers every press, on any screen, with a little burst under the finger. It belongs among the persistent nodes.
class TouchEffectManager : public Canvas {
 public:
  TouchEffectManager();

 private:
  void ShowPress(Vec2 pixel);

  Figure* figure_;
};

}  // namespace sf
