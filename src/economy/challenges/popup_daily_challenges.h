#pragma once

#include "foundation/popups/popup.h"

namespace sf {

/// The modes beside the campaign, a card for each.
class PopupDailyChallenges : public SingletonPopup<PopupDailyChallenges> {
 private:
  ui::View Build() override;
  void OnHomeClick();
};

}  // namespace sf
