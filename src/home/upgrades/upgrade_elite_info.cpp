/*
 * Prints the figures of the statue and its archer, with three offers beside them. Whichever offer
 * is tapped, RaiseStatue adds one level to the shared UnitUpgrade data, and ShowEliteInfo then
 * rewrites all four labels from fresh values. Gold is neither checked nor taken on this path.
 */
#include "home/upgrades/upgrade_elite_info.h"

#include "foundation/army/unit_upgrade.h"
#include "foundation/data_manager.h"

namespace sf {

UpgradeEliteInfo::UpgradeEliteInfo() {
  // Takes the label handle by reference, so that Bind fills the member passed in and ShowEliteInfo
  // can write to it later.
  const auto offer = [this](const char* icon, std::string button, Handle<Label>& text) {
    return ui::Card(ui::Icon(icon, 84), ui::Value().TextSize(34).FillWidth().Align(kLeft).Bind(text),
                    ui::IconButton("icons/plus", ui::Green)
                        .Name(std::move(button))
                        .OnTap(this, &UpgradeEliteInfo::RaiseStatue))
        .AsRow()
        .Gap(20)
        .Width(680);
  };
  Append(ui::Dialog("home_statue", ui::Row(ui::Paper(ui::InkBody().Align(kLeft).Bind(tvEliteStat_)).Size(660, kFill),
                                           ui::Column(offer("icons/heart", "upgrade_hp", tvHPUpgrade_),
                                                      offer("icons/gold", "upgrade_gold", tvGoldUpgrade_),
                                                      offer("icons/sword", "upgrade_archer", tvArcherUpgrade_)))));
}

// There is a single count of statue levels, so the three buttons can share this method; they
// differ in name and icon, not in effect.
void UpgradeEliteInfo::RaiseStatue() {
  UnitUpgrade& army = *UnitUpgrade::Instance();
  army.SetStatueLevels(army.StatueLevels() + 1);
  ShowEliteInfo();
}

void UpgradeEliteInfo::ShowEliteInfo() {
  // Read anew on each call, because RaiseStatue has just changed the levels.
  const Statue statue = DataManager::Instance()->Statue();
  const Character& archer = DataManager::Instance()->Character(UnitType::BASE_ARCHER);
  // Each offer shows the present value divided by this. With 5 levels stored it is 10, so an
  // attack of 50 reads "50 + 5.0". The added 5 also keeps the divisor above zero when no level is
  // stored.
  const int steps = UnitUpgrade::Instance()->StatueLevels() + 5;
  const float attack = archer.FinalDamage();
  tvEliteStat_->SetText(
      Format("HP: {0}\nGold Per Sec: {1}\nStatue's Archer ATK: {2}\nStatue's Archer ATK Speed: {3}\n"
             "Statue's Archer Move Speed: {4}",
             statue.HP(), statue.GoldPerSec(), attack, archer.AtkSpeed(), archer.MoveSpeed()));
  tvHPUpgrade_->SetText(Format("HP: {0} + {1}", statue.HP(), statue.HP() / steps));
  tvGoldUpgrade_->SetText(Format("Gold Per Sec: {0} + {1}", statue.GoldPerSec(), statue.GoldPerSec() / steps));
  tvArcherUpgrade_->SetText(Format("ATK: {0} + {1:0.0}\nATK Speed: {2}\nMove Speed: {3}", attack,
                                   attack / static_cast<float>(steps), archer.AtkSpeed(), archer.MoveSpeed()));
}

}  // namespace sf
