#pragma once

#include <deque>

#include "engine/ui/label.h"

namespace sf {

/// Shows the enemy's gold and population in a battle, if the cheat for it is on.
class DebugView : public Canvas {
 public:
  struct Enemy {
    float gold;
    int population;
  };
  /// Gives nothing while there is no enemy.
  using Probe = std::function<std::optional<Enemy>()>;

  explicit DebugView(Probe probe);

 private:
  void Update() override;

  Probe probe_;
  Handle<Label> gold_;
  Handle<Label> population_;
};

/// Shows what a frame costs, along the bottom of the screen.
class StatsRecord : public Canvas {
 public:
  StatsRecord();

 private:
  void Start() override { Display(); }
  void Update() override;
  Task Display();

  Handle<Label> statsText_;
  std::deque<double> mainThreadSeconds_;  // of the latest frames
};

}  // namespace sf
