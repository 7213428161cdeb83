#pragma once

#include "engine/ui/scroll_view.h"

namespace sf {

/// The boosters that the player owns, the highest rank first.
class SkillControler : public Widget {
 public:
  SkillControler();

  void CheckDataAndSetUp();
  /// Brings a booster's icon into view, and bounces it.
  void Celebrate(int idPowerUp);

  /// With the booster's id.
  Signal<int> onSkillClick;

 private:
  void OnEnable() override { CheckDataAndSetUp(); }

  Handle<ScrollView> list_;
  Handle<Widget> emptyPower_;
};

}  // namespace sf
