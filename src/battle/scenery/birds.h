#pragma once

#include "engine/anim/skeleton.h"

namespace sf {

/// Crosses the sky the way it faces, also while the battle is paused, and returns to its pool beyond the field.
class Bird : public Skeleton {
 public:
  Bird();

  void Face(bool right);

 protected:
  void Update() override;

 private:
  float speed_;
};

/// Sends a bird over the field every few seconds.
class BirdSpawner : public Singleton<BirdSpawner> {
 public:
  void SpawnBird();

 protected:
  void Start() override;
};

}  // namespace sf
