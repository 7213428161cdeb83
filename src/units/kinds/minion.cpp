/*
 * Brings up a small fighter through a rising animation, then lets the charger's behaviour take
 * over. Its tie to the mage is a handle taken from the spawn order, used at death to free a place
 * in his count.
 */
#include "units/kinds/minion.h"

#include "engine/anim/skeleton.h"
#include "units/boosters/booster_manager.h"
#include "units/kinds/mage.h"

namespace sf {
namespace {

constexpr char kRise[] = "Minion/rise";
constexpr std::array kHitClips{"battle/minion_hit"};

}  // namespace

Minion::Minion()
    : Charger({.type = UnitType::MINION,
               .animations = UnitAnimations::Of("Minion", {"Minion/atk1", "Minion/atk2"}),
               .displayScale = 0.18f},
              "Minion/charge", {.takesOrderedLevel = false}) {}

void Minion::Spawn(const SpawnOrder& order) {
  mage_ = order.mage;
  Charger::Spawn(order);
  // Without a fade, or it would first be seen sinking in.
  GetSkeletonAnimation().Stop();
  GetSkeletonAnimation().Play(kRise);
}

// The name alone is not enough, since the rise may still be the current animation after it has
// stopped playing.
bool Minion::IsRising() const {
  return GetSkeletonAnimation().IsPlaying() && GetSkeletonAnimation().CurrentAnimation() == kRise;
}

// The player's rage spurs the minions of both sides.
bool Minion::IsEnraged() const { return BoosterManager::Instance()->wasUseSwordmanRage; }

void Minion::UpdateFormation() {
  // Formation is held back until the rise ends, so that the charger's own animations do not
  // replace it.
  if (!IsRising()) Charger::UpdateFormation();
}

void Minion::OnActionEvent(std::string_view event) {
  if (event == ACTION_EVENT) Strike(kHitClips, kHitClips.front());
  UnitBase::OnActionEvent(event);
}

void Minion::OnKilled() {
  // A minion whose mage is gone, or that was ordered without one, has nobody to tell.
  if (mage_) mage_->HandleMinionDie();
}

}  // namespace sf
