#pragma once

#include "engine/ui/label.h"

namespace sf {

/// The army's power score behind its icon. It counts to the new score when a refresh is announced.
class PowerDisplay : public Label {
 public:
  PowerDisplay();

 private:
  void Awake() override;
  void UpdatePowerScore();
  void ShowPower(int power);

  int currentPower_ = 0;
  Tween count_;
};

}  // namespace sf
