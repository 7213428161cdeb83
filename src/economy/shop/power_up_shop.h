#pragma once

#include "foundation/popups/popup.h"

namespace sf {

class PackPowerUp;
class SkillControler;

/// The booster shop: a card for each booster, above the ones that the player owns.
class PowerUpShop : public SingletonPopup<PowerUpShop> {
 public:
  void Show();
  /// Sends the boosters and the gems to the cloud.
  void Hide() override;

 private:
  ui::View Build() override;
  /// Scrolls to the card of a booster, and marks it.
  void SnapTo(int id);
  void Highlight(int id);
  void OnBought(int id);

  Handle<ScrollView> scrollRect_;
  std::vector<Handle<PackPowerUp>> lsPackPowerUp_;
  Handle<SkillControler> owned_;
};

}  // namespace sf
