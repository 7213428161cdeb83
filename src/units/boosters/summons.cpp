// The boosters that bring troops, bring them sooner, or pay for them.

#include "battle/director/game_manager.h"
#include "battle/unit/unit_base.h"
#include "engine/core/random.h"
#include "foundation/audio/sound_manager.h"
#include "units/boosters/booster_controler.h"
#include "units/boosters/booster_manager.h"

namespace sf {
namespace {

constexpr int kEliteRanks = 4;
constexpr float kStepThroughSeconds = 0.2f;
constexpr int kHasteRate = 2;
constexpr int kRainedGold = 1000;

void SpawnGolden(UnitType type, bool isEnemy, float offset) {
  const UnitBase* unit = Battle().SpawnUnitWithCustomPosition(type, isEnemy, offset, UnitSkin::GOLD, true);
  EffectManager::Instance()->SpawnVFX("PowerUps_43_All", unit->position, type == UnitType::GIANT ? 2 : 1);
}

}  // namespace

void BoosterManager::SummonAtOnce(PowerupName booster, UnitType type) {
  SpawnGolden(type, false, 0);
  SoundManager::Instance()->PlaySfxRewind(kBoostClip);
  AddToDict(booster);
}

void BoosterManager::GoldenSwordman() { SummonAtOnce(PowerupName::GoldenSwordman, UnitType::SWORD); }

void BoosterManager::GoldenArcher() { SummonAtOnce(PowerupName::GoldenArcher, UnitType::ARCHER); }

void BoosterManager::GoldenSpearman() { SummonAtOnce(PowerupName::GoldenSpearman, UnitType::SPEAR); }

// The troops are taken by value because the coroutine goes on after its caller has returned; a
// reference would point to a list already gone.
Task BoosterManager::SummonThroughPortal(std::vector<UnitType> troops, bool isEnemy, float portalSpeed, float delay) {
  // Drawn once for the portal and the troops, so that they come out where it stands.
  const float offset = Random::Range(0.0f, Field::kPortalSpread);
  Battle().SpawnPortal(isEnemy, offset, portalSpeed);
  co_await RealSeconds(delay);
  for (UnitType type : troops) {
    SpawnGolden(type, isEnemy, offset);
    // The troops step out one after another: with twelve of them and a delay of 1.2 seconds, the
    // last appears at about 1.2 + 11 * 0.2 = 3.4 seconds.
    co_await RealSeconds(kStepThroughSeconds);
  }
}

void BoosterManager::SummonTheElite(bool isEnemy) {
  std::vector<UnitType> troops;
  // Four ranks of three make 12 troops, one of each kind in turn, so the kinds come out mixed
  // rather than in blocks.
  for (int rank = 0; rank < kEliteRanks; ++rank) {
    troops.insert(troops.end(), {UnitType::SWORD, UnitType::ARCHER, UnitType::SPEAR});
  }
  SoundManager::Instance()->PlaySfxOverride("battle/reinforce");
  // Not awaited, so the use is counted without waiting for the last troop.
  SummonThroughPortal(std::move(troops), isEnemy, 1, 1.2f);
  AddToDict(PowerupName::SummonTheElite);
}

void BoosterManager::GoldenMage(bool isEnemy) {
  SoundManager::Instance()->PlaySfxRewind("boosters/spawn_mage");
  SummonThroughPortal({UnitType::MAGE}, isEnemy, 2, 1);
  AddToDict(PowerupName::GoldenMage);
}

void BoosterManager::GoldenGiant(bool isEnemy) {
  SoundManager::Instance()->PlaySfxRewind("boosters/spawn_giant");
  SummonThroughPortal({UnitType::GIANT}, isEnemy, 2, 1);
  AddToDict(PowerupName::GoldenGiant);
}

void BoosterManager::TrainingHaste(float duration) {
  // Set rather than multiplied, so a second haste during the first keeps the rate at 2, and a
  // single end is enough to bring it back to 1.
  rateSpeedTrain = kHasteRate;
  Prolong(PowerupName::TrainingHaste, duration, [this] { rateSpeedTrain = 1; });
  SoundManager::Instance()->PlaySfxRewind(kBoostClip);
  AddToDict(PowerupName::TrainingHaste);
}

void BoosterManager::RainingGold() {
  BoosterControler* bar = BoosterControler::Instance();
  // Without a bar there is no button to start from, so the coins come from the middle of the
  // canvas.
  const Vec2 source = bar ? bar->ButtonOf(PowerupName::RainingGold).Center() : CanvasSize() / 2.0f;
  EffectManager::Instance()->SpawnCoinUseInGame(source, kRainedGold);
  EffectManager::Instance()->Shower("fx/coin_rain");
  AddToDict(PowerupName::RainingGold);
}

}  // namespace sf
