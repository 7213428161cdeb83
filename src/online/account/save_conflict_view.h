#pragma once

#include "engine/ui/view.h"
#include "foundation/hooks.h"

namespace sf {

/// Sets the account's save beside the device's, and has the player choose one. There is no other way out of it.
class SaveConflictView : public Widget {
 public:
  /// `cloud` holds those of the compared keys that the account has.
  explicit SaveConflictView(const CloudValues& cloud);

  /// With whether the account's save was chosen.
  Signal<bool> onChosen;

 private:
  ui::View SaveCard(bool isServer, const CloudValues& save);
};

}  // namespace sf
