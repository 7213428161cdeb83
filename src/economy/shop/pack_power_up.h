#pragma once

#include "engine/ui/widget.h"

namespace sf {

class Powerup;

/// The card that sells one booster at a time, for gems.
class PackPowerUp : public Widget {
 public:
  explicit PackPowerUp(const Powerup& booster);

  void SetHighlighted(bool highlighted) { bgSelect_->SetActive(highlighted); }

  const int idPack;
  Signal<> onBought;

 private:
  void HandleClamp();

  Handle<Widget> bgSelect_;
};

}  // namespace sf
