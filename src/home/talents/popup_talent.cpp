/*
 * Shows one talent and hands the player's choice to TalentInfo once the popup has hidden.
 * Equipping only starts equip mode there, as the slot is still to be picked, while unequipping
 * takes effect at once.
 */
#include "home/talents/popup_talent.h"

#include "home/talents/talent_info.h"
#include "home/talents/talent_slots.h"

namespace sf {

ui::View PopupTalent::Build() {
  ui::View content =
      ui::Column(ui::Icon({}, 220).Bind(icon_), ui::Paper(ui::InkBody().Bind(tvDetail_)).Width(740),
                 ui::Button("talent_equip").Bind(btnEquip_).OnTap(this, [this] { Choose(true); }),
                 ui::Button("talent_unequip", ui::Red).Bind(btnUnEquip_).OnTap(this, [this] { Choose(false); }));
  // Lower than the middle, so that its ribbon stands clear of the upgrade screen's own.
  return ui::Dialog("", std::move(content), this, &PopupTalent::Close).Offset(0, 80).Bind(tvName_);
}

void PopupTalent::ShowInfo(const TalentData& talent) {
  talent_ = talent;
  tvName_->SetText(talent.LocalizedName());
  tvDetail_->SetText(talent.LocalizedDescription());
  icon_->image = TalentIcon(talent);
  // A locked talent that is not equipped gets neither button.
  btnEquip_->SetActive(IsTalentUnlocked(talent) && !IsTalentEquipped(talent));
  btnUnEquip_->SetActive(IsTalentEquipped(talent));
  Show();
}

Task PopupTalent::Choose(bool equip) {
  PlayClick();
  co_await Seconds(0.2f);
  // The talent is copied into the callback, so a later ShowInfo cannot change which one is acted
  // on.
  HideThen([talent = talent_, equip] {
    TalentInfo* talents = TalentInfo::Instance();
    if (!talents) return;
    if (equip) return talents->SetMaskEquipOn(talent);
    talents->Unequip(talent);
  });
}

}  // namespace sf
