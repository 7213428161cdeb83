#pragma once

#include "units/kinds/charger.h"

namespace sf {

/// The small fighter that a mage raises from the ground. It fights on when its mage has fallen.
class Minion : public Charger {
 public:
  Minion();

  void Spawn(const SpawnOrder& order) override;

 private:
  bool IsRising() const;
  bool IsEnraged() const override;
  void UpdateFormation() override;
  void OnActionEvent(std::string_view event) override;
  void OnKilled() override;

  Handle<Mage> mage_;
};

}  // namespace sf
