#pragma once

#include "engine/core/node.h"

namespace sf {

/// Plays an effect of assets/particles, from the start each time it is enabled. It is for show only, and draws no
/// numbers from the game's random source. `Spawn<Particles>(name, place)->despawnWhenDone = true` is a one-off burst.
class Particles : public Node {
 public:
  explicit Particles(std::string effect);
  ~Particles() override;

  bool playOnEnable = true;
  bool despawnWhenDone = false;
  /// Ignores the time scale.
  bool realTime = false;

  /// Starts emitting anew; living particles stay.
  void Play();
  /// Stops emitting; living particles live out their time.
  void Stop();
  void Clear();
  /// Whether it emits, or has particles left.
  bool IsPlaying() const;

 protected:
  void Draw(Painter& painter) const override;
  void OnEnable() override;
  void Update() override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace sf
