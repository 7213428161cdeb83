#pragma once

#include "engine/core/node.h"
#include "engine/render/gpu/region.h"
#include "engine/render/image.h"

namespace sf {

/// The health bar over a unit or statue. It shows for a few seconds after each change.
class HpBar : public Node {
 public:
  HpBar();

  /// Full, hidden, of ordinary size, and green or red by side.
  void Init(bool isEnemy, float maxHP);
  void SetHP(float value);
  float Fill() const { return fill_; }
  bool IsShown() const;
  /// Stays in view from now on, empty once the health is gone.
  void ShowAlways();
  void HideHpBar() { hideAt_ = 0; }
  /// Flashes the fill in a status's colour.
  void Hit(Color flash);
  /// Larger and white, until the next Init.
  void SetZombieBar();

 protected:
  void Draw(Painter& painter) const override;
  void LateUpdate() override;

 private:
  Image frameImage_;
  Image fillImage_;
  mutable KnownRegion frameKnown_;
  mutable KnownRegion fillKnown_;
  Color fillColor_;
  Color flash_;
  float maxHP_ = 1;
  float fill_ = 1;
  bool alwaysShow_ = false;
  // In game time.
  double hideAt_ = 0;
  double flashEndsAt_ = 0;
};

}  // namespace sf
