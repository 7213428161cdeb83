/*
 * A popup with a unit's figure, its main stats and a title made of name and level. Show opens it
 * and then fills it, and the side decides three things there: the tint, the set of stats and where
 * the level comes from. Both sides share the text layout of StatsText and differ only in the
 * numbers they pass to it.
 */
#include "home/upgrades/popup_info_unit.h"

#include "foundation/game_data.h"
#include "home/upgrades/upgrade_rules.h"
#include "home/upgrades/upgrade_stats.h"
#include "home/upgrades/upgrade_widgets.h"
#include "units/skins/skin_mix.h"

namespace sf {
namespace {

// Health is cut rather than rounded, so 119.8 is shown as 119. The attack goes to the format as it
// is.
std::string StatsText(UnitType type, float hp, float attack, int price) {
  return Format("{0}: {1:0}\n{2}: {3:0}\n{4}: {5}", GameLanguage::Get("unit_stats_hp"), std::trunc(hp),
                GameLanguage::Get(AttackLabelKey(type)), attack, GameLanguage::Get("unit_stats_price"), price);
}

std::string OwnStats(const Character& unit) {
  return StatsText(unit.type, unit.FinalHP(), unit.FinalDamage(), unit.Price());
}

std::string EnemyStats(const Character& unit, UnitSkin skin) {
  const int level = DataManager::Instance()->Level(PlayerData::Instance()->Level())->GetEnemyUnitLevel(unit.type);
  return StatsText(unit.type, unit.EnemyHp(level, skin), unit.EnemyDamage(level, skin), unit.EnemyPrice());
}

}  // namespace

ui::View PopupInfoUnit::Build() {
  canCloseWithOverlay = true;
  ui::View stage = ui::Stack(ui::Make<UpgradeFigure>(54).Margin(0, 0, 0, 62).Bind(figure_))
                       .Background("upgrades/stage")
                       .Size(336, 506);
  // Wide enough that the ribbon, which holds a skin's long name and the level, stays clear of the close button.
  ui::View stats = ui::Paper(ui::InkValue().TextSize(46).Align(kLeft).Bind(content_)).Size(800, kFill);
  // The handle can be used here because Bind filled it while the paper above was being built; this
  // line must stay below that one.
  content_->style.lineHeight = 1.9f;
  return ui::Dialog("", ui::Row(std::move(stage), std::move(stats)), this, &PopupInfoUnit::Close).Bind(name_);
}

void PopupInfoUnit::Show(UnitType type, UnitSkin skin, Side side, const Level& levelPlay) {
  BasePopup::Show();
  const Character& unit = DataManager::Instance()->Character(type);
  const bool isOwn = side == Side::Player;
  figure_->ShowUnit(type, skin, isOwn ? kPlayerTint : kEnemyTint);
  content_->SetText(isOwn ? OwnStats(unit) : EnemyStats(unit, skin));
  // ShownLevel already counts from 1, while an enemy's level counts from 0 and needs the 1 added:
  // a stored 4 appears as 5.
  name_->SetText(Format("{0} {1} {2}", GameLanguage::LocalizeUnitName(skin, type), GameLanguage::Get("txt_level"),
                        isOwn ? ShownLevel(type) : levelPlay.GetEnemyUnitLevel(type) + 1));
}

}  // namespace sf
