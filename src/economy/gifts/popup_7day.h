#pragma once

#include "economy/gifts/week_rules.h"
#include "foundation/popups/popup.h"

namespace sf {

/// The week of gifts: a tile for each day, and today's to claim.
class Popup7day : public SingletonPopup<Popup7day> {
 public:
  void Show();

 private:
  ui::View Build() override;
  void SetUp();
  void HandleClamp(Claim claim);

  WeekOffer offer_;
  Handle<Widget> tiles_;
  Handle<Widget> footer_;
};

}  // namespace sf
