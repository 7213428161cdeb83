// The boosters that befall a whole formation. Miners, statues and statue archers are in none.

#include "battle/camera/camera_shake.h"
#include "battle/director/game_manager.h"
#include "battle/unit/unit_base.h"
#include "engine/core/random.h"
#include "foundation/audio/sound_manager.h"
#include "units/boosters/booster_manager.h"

namespace sf {
namespace {

constexpr Color kFrostFlash = Color::Hex(0x7cc8ff, 0.7f);
constexpr Color kStormFlash = Color::Hex(0x1c1848, 0.75f);
constexpr Color kDivineFlash = Color::Hex(0x3a0c24, 0.8f);

/// Starts `strike` on each enemy fighter but a boss giant, within `spread` seconds.
void StrikeEnemies(Task (UnitBase::*strike)(float delay), float spread) {
  // Works on a copy of the list, so a strike that takes a unit out of the formation cannot upset
  // the loop.
  for (UnitBase* unit : std::vector(Battle().enemyUnit->formation.Units())) {
    // Only a giant that is also a boss is spared; ordinary giants are struck. Each unit draws its
    // own delay, so with a spread of 0.2 the strikes start at different moments within 0.2
    // seconds.
    if (unit->type != UnitType::GIANT || !unit->isBoss) (unit->*strike)(Random::Range(0.0f, spread));
  }
  CameraShake::Instance()->Vibrate(0.8f, 0.12f, false);
}

}  // namespace

void BoosterManager::FreezeTime(float duration, bool isFreezingEnemy) {
  // Remembers exactly who was locked, so units that join the formation later are left out of both
  // the freeze and the release. Handles let the release skip units that are gone by then.
  std::vector<Handle<UnitBase>> frozen;
  for (UnitBase* unit : Battle().Side(isFreezingEnemy).formation.Units()) {
    unit->LockByFreezeBooster();
    EffectManager::Instance()->SpawnFreeze(*unit, duration);
    frozen.push_back(unit);
  }
  // Another freeze within the period replaces the pending release, so the first timer cannot thaw
  // the units early.
  Prolong(PowerupName::FreezeTime, duration, [frozen] {
    for (UnitBase* unit : frozen) {
      if (unit) unit->UnLockByFreezeBooster();
    }
  });
  EffectManager::Instance()->Flash(kFrostFlash, 2);
  EffectManager::Instance()->Shower("fx/blizzard");
  SoundManager::Instance()->PlaySfxRewind("boosters/freeze_time");
}

void BoosterManager::ActiveLightningStorm() {
  StrikeEnemies(&UnitBase::SpawnStorm, 0.2f);
  EffectManager::Instance()->Flash(kStormFlash, 1.6f);
  EffectManager::Instance()->Shower("fx/downpour");
  SoundManager::Instance()->PlaySfxRewind("boosters/lightning_storm");
  AddToDict(PowerupName::LightingStorm);
}

void BoosterManager::ActiveDivinePunishment() {
  StrikeEnemies(&UnitBase::SpawnDivinePunishment, 0.4f);
  EffectManager::Instance()->Flash(kDivineFlash, 2);
  SoundManager::Instance()->PlaySfxRewind("boosters/divine_punishment");
  AddToDict(PowerupName::DivinePunishment);
}

}  // namespace sf
