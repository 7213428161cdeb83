/*
 * Sends a pooled bolt after one unit and, on arrival, hurts up to three standing opponents around
 * the place where it lands. Cast fills in the flight and the burst before the first Update. Update
 * then moves the bolt each frame until Advance reports arrival, and hides it.
 */
#include "units/projectiles/magic_missile.h"

#include "battle/camera/camera_shake.h"
#include "battle/director/unit_manager.h"
#include "battle/unit/unit_base.h"
#include "engine/core/pool.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "foundation/audio/sound_manager.h"
#include "units/effects/effect_manager.h"

namespace sf {
namespace {

constexpr float kSpeed = 10;
/// It starts at the head of the staff.
constexpr float kStaffReach = 1;
constexpr float DEATH_DELAY = 0.4f;
constexpr int kMostVictims = 3;
constexpr std::array kBursts{"fx/burst_magic", "fx/burst_fire"};

}  // namespace

MagicMissile::MagicMissile() : bolt_(Add<Sprite>("field/missile", 1)), sparks_(Add<Particles>("fx/missile_trail")) {}

MagicMissile* MagicMissile::Cast(UnitBase& mage, UnitBase& mark, float burstRadius) {
  MagicMissile* missile = Spawn<MagicMissile>();
  missile->Launch(mage, mark, kStaffReach);
  missile->opponents_ = &mage.Opponents();
  missile->affectRange_ = burstRadius;
  missile->bolt_->SetActive(true);
  EffectManager::Instance()->SpawnBurst("fx/muzzle_star", missile->position);
  return missile;
}

void MagicMissile::Update() {
  // The hidden bolt also marks the missile as spent. Without this test it would burst again on
  // each frame of the delay before it despawns.
  if (!bolt_->IsActive()) return;
  const bool hasArrived = Advance(kSpeed);
  TurnIntoFlight();
  if (!hasArrived) return;
  if (target_) Burst();
  bolt_->SetActive(false);
  sparks_->Stop();
  DespawnAfter(DEATH_DELAY);
}

void MagicMissile::Burst() {
  // The sound goes with the target, since the missile is gone before it ends.
  SoundManager::Instance()->AssignSO(target_, "battle/missile_burst");
  EffectManager::Instance()->SpawnBurst(Random::Pick(kBursts), position);
  CameraShake::Instance()->Vibrate(0.35f, 0.05f, true);
  int victims = 0;
  // The loop walks a copy, so it stays valid if a hit changes the list of units.
  for (UnitBase* foe : std::vector(opponents_->units)) {
    // The count comes last, so only foes that pass the other tests use it up. The victims are the
    // first three in list order, not the nearest.
    if (foe->IsStanding() && foe->RangeToTarget(*this) < affectRange_ && ++victims <= kMostVictims) {
      foe->Hit(damage_, owner_, false);
    }
  }
}

}  // namespace sf
