#pragma once

#include "engine/render/sprite.h"

namespace sf {

/// A number that fades in above a head, rises, fades out and returns to the pool.
class FloatingNumber : public Node {
 protected:
  /// One half of the way.
  struct Rise {
    float height;
    float seconds;
  };

  explicit FloatingNumber(float textSize);
  void Float(std::string number, Color tint, Rise fadingIn, Rise fadingOut);

  WorldText* text_;
};

/// The damage of a hit, or a heal. It starts large and shrinks.
class HitValueEffect : public FloatingNumber {
 public:
  HitValueEffect();
  void SetText(float damage, Color tint);
};

/// The gold that a miner has delivered.
class PlusGoldEffect : public FloatingNumber {
 public:
  PlusGoldEffect();
  void SetText(int value);
};

}  // namespace sf
