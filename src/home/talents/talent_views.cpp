/*
 * Draws the entries of the talent list and the talent slots. An entry is built once for the state
 * it finds, so TalentInfo has to build a new one when a talent is equipped, removed or unlocked. A
 * slot view lives on and is redrawn by InitData. Taps on the buttons go back to TalentInfo, which
 * does the work.
 */
#include "home/talents/talent_views.h"

#include "economy/shop/offer_popups.h"
#include "foundation/army/talent_table.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/language/game_language.h"
#include "foundation/settings/global_setting.h"
#include "home/talents/talent_info.h"
#include "home/talents/talent_slots.h"
#include "home/upgrades/upgrade_rules.h"

namespace sf {
namespace {

constexpr float kActionWidth = 176;

// As wide as the equip button, so the text of locked and unlocked entries gets the same room.
ui::View LevelLock(int level) {
  return ui::Column(ui::Icon("icons/lock", 46),
                    ui::Value(Format("{0} {1}", GameLanguage::Get("txt_unlock_at_level"), level)).TextSize(26))
      .Gap(2)
      .Width(kActionWidth);
}

ui::View EquipButton(const TalentData& talent, Widget* owner) {
  const bool isEquipped = IsTalentEquipped(talent);
  // What the tap does is fixed when the button is built, in line with its caption and colour, and
  // is not looked up again.
  const auto onTap = [talent, isEquipped] {
    PlayClick();
    if (isEquipped) return TalentInfo::Instance()->Unequip(talent);
    TalentInfo::Instance()->SetMaskEquipOn(talent);
  };
  const char* key = isEquipped ? "talent_unequip" : "talent_equip";
  return ui::Make<ChunkyButton>(isEquipped ? ui::Red : ui::Green)
      .Name(key)
      .Holding(ui::Text(key).TextSize(34).Lines(1))
      .MinSize(0)
      .Size(kActionWidth, 96)
      .Padding(14, 8, 14, 16)
      .OnTap(owner, onTap);
}

}  // namespace

TalentItem::TalentItem(const TalentData& talent) {
  const bool isUnlocked = IsTalentUnlocked(talent);
  name = Format("talent_{0}", talent.id);
  flow = Flow::Row;
  gap = 12;
  size.x = kFill;
  minSize.y = 132;
  padding = {14, 14, 14, 14};
  // A press does not shrink the entry; the tap on the row itself only makes a sound.
  pressedScale = 1;
  background = isUnlocked ? "ui/paper" : "ui/card";
  onTap.Connect(this, PlayClick);

  Append(ui::Icon(TalentIcon(talent), 100).Tint(isUnlocked ? kWhite : kLilac));
  auto title = isUnlocked ? ui::InkValue(talent.LocalizedName()).Tint(kInk) : ui::Value(talent.LocalizedName());
  auto description = ui::Body().TextSize(27).Tint(isUnlocked ? kPlum : kCream);
  description->SetText(talent.LocalizedDescription());
  description->style.lineHeight = 1.08f;
  Append(
      ui::Column(title.TextSize(33).FillWidth().Align(kLeft), description.FillWidth().Align(kLeft)).Gap(2).FillWidth());
  Append(isUnlocked ? EquipButton(talent, this) : LevelLock(talent.unlockLevel));
}

TalentDetail::TalentDetail(int slot) : slot_(slot) {
  name = Format("talent_slot_{0}", slot);
  size = {kFill, 156};
}

void TalentDetail::InitData(UnitType type, bool isEquipMode) {
  const bool isLocked = IsTalentSlotLocked(type, slot_);
  const TalentData* talent = TalentInSlot(type, slot_);
  // In equip mode a tap means "put it here", which a locked slot must not accept. At other times
  // it stays tappable, so that the pack slot can lead to the shop.
  interactable = !(isEquipMode && isLocked);
  // The order decides: a locked slot looks locked even in equip mode, and in that mode an open
  // slot is gold whether filled or empty.
  background = isLocked ? "ui/well" : isEquipMode ? "ui/card_gold" : talent ? "ui/card_blue" : "ui/card";
  // The old icon goes with its endless pulse, so leaving equip mode needs no step of its own to
  // stop it.
  DestroyChildren();
  if (isLocked) {
    Append(BuildLock());
    return;
  }
  Widget* icon = Append(ui::Icon(talent ? TalentIcon(*talent) : "talents/empty", 124));
  if (isEquipMode) icon->ScaleTo(1.1f, 0.4f, Ease::InOutSine).Loops(kForever, LoopMode::Yoyo).RealTime();
}

ui::View TalentDetail::BuildLock() {
  // Slot 0 is never locked, so whatever passes this line is the pack slot.
  if (slot_ == kLevelSlot) return LevelLock(kSecondSlotLevel);
  return ui::Stack(ui::Icon("icons/lock", 60).At(kLeft, {26, 0}), ui::Tappable(ui::Icon("talents/pack", 92))
                                                                      .Name("talent_pack")
                                                                      .At(kRight, {-12, 0})
                                                                      .OnTap(this, &TalentDetail::OnShopClick))
      .Fill();
}

void TalentDetail::OnShopClick() {
  SoundManager::Instance()->PlayUIButtonClick();
  const GlobalSetting& state = *GlobalSetting::Instance();
  // Opens the pack's own popup, unlike a tap elsewhere on the slot, which TalentInfo answers with
  // the shop. Both stay shut during the tutorial.
  if (!state.isShowTutorial && state.m_Is_Show_IAP) PopupLimitedPack::Instance()->Show();
}

}  // namespace sf
