#pragma once

#include "engine/render/particles.h"

namespace sf {

/// A pooled effect that hangs on a unit and is drawn just above it, wherever the unit walks. Despawn removes it at
/// once.
class StatusOrder : public Particles {
 public:
  explicit StatusOrder(std::string effect) : Particles(std::move(effect)) { order = 5; }

  /// Stops emitting, and returns to the pool when its last particle has gone.
  void DieOut() {
    Stop();
    despawnWhenDone = true;
  }

 private:
  void OnDisable() override { despawnWhenDone = false; }
};

}  // namespace sf
