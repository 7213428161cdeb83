/*
 * Takes a player's booster from its name to its effect and keeps the bookkeeping that effects
 * share. Use announces the booster, then hands over to the method that carries it out. The use
 * counts and the timed ends that effect methods call for live here too, with one pending end kept
 * for each booster.
 */
#include "units/boosters/booster_manager.h"

#include "engine/core/format.h"
#include "foundation/game_data.h"
#include "online/analytics/global_event_manager.h"

namespace sf {

void BoosterManager::Use(PowerupName booster, float duration) {
  using enum PowerupName;
  const Powerup& row = *DataManager::Instance()->Powerup(booster);
  EffectManager::Instance()->Announce(row.avatar, row.LocalizedName());
  switch (booster) {
    case MinerGoldRush: return ActiveMinerGoldRush(duration);
    case SwordmanRage: return ActiveSwordmanRage(duration);
    case ArcherRain: return ActiveArcherRain(duration, false);
    case SpearmanMadness: return ActiveSpearmanMadness(duration, false);
    case MageOverpowered: return MageOverPowered(duration, false);
    case GiantStrength: return GainStrength(duration);
    // The enumerators brought in by "using enum" hide the methods of the same name, so this-> is
    // needed to call them here.
    case StatueDefense: return this->StatueDefense(duration);
    case HealAll: return this->HealAll();
    case MinorHeal: return this->MinorHeal();
    case GoldenSwordman: return this->GoldenSwordman();
    case GoldenArcher: return this->GoldenArcher();
    case GoldenSpearman: return this->GoldenSpearman();
    case SummonTheElite: return this->SummonTheElite(false);
    case GoldenMage: return this->GoldenMage(false);
    case GoldenGiant: return this->GoldenGiant(false);
    case TrainingHaste: return this->TrainingHaste(duration);
    case RainingGold: return this->RainingGold();
    case FreezeTime: return this->FreezeTime(duration, true);
    case LightingStorm: return ActiveLightningStorm();
    case DivinePunishment: return ActiveDivinePunishment();
  }
}

bool BoosterManager::IsTimed(PowerupName booster) {
  using enum PowerupName;
  // Depends on the order of the enum: whatever is declared up to StatueDefense counts as timed, so
  // a new booster placed there would too.
  return booster <= StatueDefense || booster == TrainingHaste || booster == FreezeTime;
}

std::string BoosterManager::PowerupUse() const {
  std::string text;
  for (const auto& [booster, uses] : dictUse_) text += Format("{0}_{1}", NameOf(booster), uses);
  return text;
}

void BoosterManager::AddToDict(PowerupName booster) {
  const auto entry = std::ranges::find(dictUse_, booster, &std::pair<PowerupName, int>::first);
  // A first use is appended with 0 and then raised to 1.
  ++(entry != dictUse_.end() ? *entry : dictUse_.emplace_back(booster, 0)).second;
  GlobalEventManager::Instance()->OnPowerupUse(booster, PlayerData::Instance()->Level());
}

void BoosterManager::Prolong(PowerupName booster, float duration, Action end) {
  // Without this, the earlier timer could still run its end in the middle of the new period.
  periods_[booster].Kill();
  periods_[booster] = After(duration, std::move(end));
}

}  // namespace sf
