#pragma once

#include "engine/ui/view.h"

namespace sf {

/// In an endless battle, the health of the player's whole side against that of the enemy's army.
class HPPanelManager : public Widget {
 public:
  /// One side's bar. Its value stays between 0 and its maximum.
  struct Gauge {
    float value = 0;
    float maximum = 0;
    Handle<ProgressBar> bar;
    Handle<Label> tvLevel;
    Handle<Label> tvHP;

    void Set(float health);
  };

  HPPanelManager();

  Gauge PlayerHP;
  Gauge EnemyHP;

  /// Takes stock of both sides, and comes into view.
  void Init();
  void UpdatePlayerHpScoreWhenSpawnUnit(float value);
  void UpdatePlayerHpScoreWhenGetHit(float value) { PlayerHP.Set(PlayerHP.value - value); }

 private:
  void Awake() override;
  void Update() override;
};

}  // namespace sf
