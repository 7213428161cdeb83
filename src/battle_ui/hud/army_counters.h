#pragma once

#include "engine/ui/view.h"

namespace sf {

/// The player's battle gold and population. Each pulses when it is the reason that a unit cannot be trained.
class ArmyCounters : public Widget {
 public:
  ArmyCounters();

 private:
  void Awake() override;
  void Update() override;

  Handle<Widget> coinInGame_;
  Handle<Widget> population_;
  Handle<Label> goldText_;
  Handle<Label> supplyText_;
};

}  // namespace sf
