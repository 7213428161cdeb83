#pragma once

#include "foundation/popups/popup.h"

namespace sf {

/// A ranking for each difficulty of the campaign. The backend keeps no such boards, so it stays empty.
class PopupTotalHornorRank : public SingletonPopup<PopupTotalHornorRank> {
 private:
  ui::View Build() override;
  void Select(int hardMode);

  std::vector<Handle<TabButton>> tabs_;
};

}  // namespace sf
