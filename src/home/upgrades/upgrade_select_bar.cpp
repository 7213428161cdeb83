/*
 * A row of tabs, one for each trainable type and a last one for the statue, with one marked as
 * selected. A tap goes through GetSelected, which moves the mark and then raises onSelected;
 * ChangeTo moves the mark alone, for callers that update the panel themselves.
 */
#include "home/upgrades/upgrade_select_bar.h"

#include "foundation/audio/sound_manager.h"
#include "foundation/data_manager.h"
#include "home/upgrades/upgrade_widgets.h"

namespace sf {

UpgradeSelectBarButton::UpgradeSelectBarButton(UnitType unit) : type(unit) {
  name = "tab_" + ToLower(NameOf(type));
  size = {kFill, 132};
  Append(ui::Make<UpgradeFigure>(16.5f).Margin(0, 0, 0, 4))->ShowOwn(type);

  const Character& character = DataManager::Instance()->Character(type);
  // Decided once, when the tab is built. A locked tab takes no taps and gets a shade with the
  // level on it; level_unlock counts from 0, so 4 is shown as 5.
  interactable = character.IsUnlocked();
  if (interactable) return;
  Append(ui::Column(ui::Icon("icons/lock", 56), ui::Value(ToText(character.level_unlock + 1)).TextSize(36))
             .Gap(0)
             .Background("upgrades/shade")
             .Cover());
}

UpgradeSelectBar::UpgradeSelectBar() {
  flow = Flow::Row;
  gap = 12;
  size.x = kFill;
  for (const UnitType type : kTrainableTypes) AddTab(type);
  AddTab(UnitType::GOAL);
  ChangeTo(UnitType::GOAL);
}

void UpgradeSelectBar::AddTab(UnitType type) {
  Append(ui::Make<UpgradeSelectBarButton>(type).Bind(tabs_).OnTap(this, [this, type] { GetSelected(type); }));
}

void UpgradeSelectBar::ChangeTo(UnitType type) {
  for (const auto& tab : tabs_) tab->SetSelected(tab->type == type);
}

// Null if no tab stands for the type.
UpgradeSelectBarButton* UpgradeSelectBar::TabOf(UnitType type) const {
  const auto found = std::ranges::find_if(tabs_, [type](const auto& tab) { return tab->type == type; });
  return found == tabs_.end() ? nullptr : found->Get();
}

void UpgradeSelectBar::GetSelected(UnitType type) {
  // TabOf cannot give null here, since the type comes from the tap of a tab that AddTab made. The
  // selected tab skips the click and the bounce, yet still raises onSelected.
  if (!TabOf(type)->IsSelected()) {
    PlayClick();
    TabOf(type)->PunchScale(0.1f, 0.3f, 1).RealTime();
    ChangeTo(type);
  }
  onSelected(type);
}

}  // namespace sf
