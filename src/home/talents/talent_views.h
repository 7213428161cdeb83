#pragma once

#include "foundation/kit/kit.h"
#include "foundation/types/unit_types.h"

namespace sf {

struct TalentData;

/// One entry of the talent list: what the talent does, and the level it needs or a button to equip or remove it.
class TalentItem : public Button {
 public:
  explicit TalentItem(const TalentData& talent);
};

/// One talent slot: empty, filled, or locked until a level is reached or a pack is bought.
class TalentDetail : public Button {
 public:
  explicit TalentDetail(int slot);

  /// While a talent waits for its slot, an open one glows and a locked one takes no tap.
  void InitData(UnitType type, bool isEquipMode);

 private:
  ui::View BuildLock();
  void OnShopClick();

  int slot_;
};

}  // namespace sf
