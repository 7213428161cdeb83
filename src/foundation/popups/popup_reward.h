#pragma once

#include "foundation/popups/popup.h"
#include "foundation/types/progress_types.h"

namespace sf {

/// Explains what a currency or a booster is good for.
class PopupReward : public SingletonPopup<PopupReward> {
 public:
  /// `amount` is written under the picture. Stars and cups have no explanation, and for them nothing opens.
  static void Explain(REWARD_TYPE type, int idBooster = 0, std::string amount = {});
  void Hide() override;

 private:
  ui::View Build() override;

  Handle<Label> name_;
  Handle<Label> description_;
  Handle<Label> amount_;
  Handle<Picture> thumbnail_;
};

}  // namespace sf
