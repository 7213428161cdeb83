#pragma once

#include "foundation/kit/kit.h"

namespace sf {

/// A designer's panel, in English only, whose three buttons each raise the statue by a level for nothing. No screen of
/// the game holds it.
class UpgradeEliteInfo : public Widget {
 public:
  UpgradeEliteInfo();

 private:
  void ShowEliteInfo();
  void RaiseStatue();

  Handle<Label> tvEliteStat_;
  Handle<Label> tvHPUpgrade_;
  Handle<Label> tvGoldUpgrade_;
  Handle<Label> tvArcherUpgrade_;
};

}  // namespace sf
