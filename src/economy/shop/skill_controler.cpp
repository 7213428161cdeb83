/*
 * Shows the boosters in stock as a row of tappable icons, or a text when there are none. The row
 * is rebuilt from the game data whenever the widget is enabled or its owner asks, and nothing is
 * cached between rebuilds. Taps leave through onSkillClick.
 */
#include "economy/shop/skill_controler.h"

#include "foundation/data_manager.h"
#include "foundation/kit/kit.h"
#include "units/boosters/booter_power_up.h"

namespace sf {
namespace {

// Both the rebuild and Celebrate use this name, which is how an icon is found again by id.
std::string IconName(int id) { return Format("owned_{0}", id); }

std::vector<const Powerup*> OwnedByRank() {
  std::vector<const Powerup*> owned;
  for (const Powerup& booster : DataManager::Instance()->powerup_data.Powerups) {
    if (booster.Amount() > 0) owned.push_back(&booster);
  }
  // The sort is stable, so boosters of equal rank keep the order of the data. It moves pointers
  // into that data and leaves the data itself as it was.
  std::ranges::stable_sort(owned, std::greater(), &Powerup::rank);
  return owned;
}

}  // namespace

SkillControler::SkillControler() {
  background = "ui/well";
  padding = {8, 4, 8, 4};
  Append(ui::ScrollRow().Gap(12).Padding(8).Align(kLeft).Bind(list_));
  Append(ui::Body("shop_no_boosters").Tint(kLilac).Bind(emptyPower_));
}

void SkillControler::CheckDataAndSetUp() {
  const std::vector<const Powerup*> owned = OwnedByRank();
  list_->DestroyChildren();
  for (const Powerup* booster : owned) {
    auto amount = ui::Value(ToText(booster->Amount())).TextSize(38).At(kBottomRight, {-10, -4});
    list_->Append(ui::Tappable(BoosterTile(*booster, 116), std::move(amount))
                      .Name(IconName(booster->id))
                      .OnTap(this, [this, id = booster->id] { onSkillClick(id); }));
  }
  emptyPower_->SetActive(owned.empty());
}

void SkillControler::Celebrate(int idPowerUp) {
  // The icon must exist, so the booster has to be in stock and the row rebuilt before this call.
  Widget* icon = list_->Find<Widget>(IconName(idPowerUp));
  list_->ScrollToShow(icon, 0.3f);
  icon->PunchScale(0.2f, 0.35f, 1).RealTime();
}

}  // namespace sf
