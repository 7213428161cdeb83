#pragma once

#include "engine/core/node.h"

namespace sf {

/// The scenery of a battle: the layers of one of the themes in assets/themes, and its birds.
class Background : public Singleton<Background> {
 public:
  static constexpr int kThemeCount = 7;

  /// `cameraLimit` is how far the camera may stray from the middle of the field.
  explicit Background(float cameraLimit) : cameraLimit_(cameraLimit) {}

  /// Shows the theme of a map in place of the one shown. A map that has none gets the first.
  static void SetTheme(int theme);

 private:
  void Load(int theme);

  float cameraLimit_;
};

}  // namespace sf
