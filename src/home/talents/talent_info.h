#pragma once

#include "foundation/army/talent_table.h"
#include "foundation/kit/kit.h"

namespace sf {

class TalentDetail;

/// The talent half of the upgrade screen: the three slots and the ten talents of the unit that UpgradeInfo shows.
/// Equipping takes two taps, one on a talent and one on a slot; between them the screen is in equip mode.
class TalentInfo : public Singleton<TalentInfo, Widget> {
 public:
  TalentInfo();

  /// Builds the views anew from the stored slots. GOAL is the statue.
  void ShowTalentInfo(UnitType type);

  void SetMaskEquipOn(const TalentData& talent);
  void SetMaskEquipOff();
  void Equip(int slot, const TalentData& talent);
  void Unequip(const TalentData& talent);

  // For masks and pointers.
  Widget* Slots() const { return slotRow_; }
  Widget* FirstSlot() const;
  Widget* FirstEntry() const;

  /// Equip mode begins or ends.
  Signal<bool> onEquipMode;

 private:
  void ShowSlots();
  void OnSlotClickEquip(int slot);

  UnitType type_ = UnitType::GOAL;
  /// The talent that waits for its slot.
  std::optional<TalentData> chosen_;
  Handle<Label> tvTalentCount_;
  Handle<Widget> slotRow_;
  std::vector<Handle<TalentDetail>> slots_;
  Handle<ScrollView> list_;
};

}  // namespace sf
