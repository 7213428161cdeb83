// How a unit is hurt, healed, thrown back and killed.

#include "battle/director/battle_kind.h"
#include "battle/director/game_event_manager.h"
#include "battle/director/game_manager.h"
#include "battle/unit/hp_bar.h"
#include "battle/unit/unit_base.h"
#include "engine/anim/skeleton.h"
#include "engine/core/random.h"
#include "engine/render/collider.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/game_data.h"
#include "units/boosters/booster_manager.h"
#include "units/effects/effect_manager.h"
#include "units/skins/skin_system.h"
#include "units/status/unit_status.h"

namespace sf {
namespace {

// Speeds are per second and the brake is per second squared, so a throw at 4 slows to a stop after
// about 0.8 seconds and 1.6 units of ground.
constexpr float KNOCK_SPEED_X = 4;
constexpr float KNOCK_SPEED_Y = 1;
constexpr float KNOCK_BRAKE = 5;
constexpr float GRAVITY = 9;
constexpr float BOUNCE_RATIO = 0.2f;
constexpr float kSmallestBounce = 0.01f;
constexpr float DESPAWN_AFTER = 2;

constexpr std::array kDeathCries{"battle/die_1", "battle/die_2", "battle/die_3", "battle/die_4", "battle/die_5"};

// A type without a row, such as MINION, credits no mission.
constexpr std::pair<UnitType, TypeMisson> kKillMissions[]{{UnitType::SWORD, TypeMisson::DailyKillSwordsmen},
                                                          {UnitType::ARCHER, TypeMisson::DailyKillArchers},
                                                          {UnitType::SPEAR, TypeMisson::DailyKillSpearmen},
                                                          {UnitType::MAGE, TypeMisson::DailyKillMages},
                                                          {UnitType::GIANT, TypeMisson::DailyKillGiants}};

void CreditKill(UnitType victim) {
  for (const auto& [type, mission] : kKillMissions) {
    if (type == victim) Achievement::Instance()->SetAchivement(mission);
  }
}

}  // namespace

void UnitBase::Hit(float amount, UnitBase* source, bool knock) {
  if (live) {
    if (!isEnemy_ && Battle().Level_Type() == LevelType::kPvp) BoosterManager::Instance()->EnemyUserBuffPower();
    // TakeWound lowers the health but never kills, so the death check has to come after it. It
    // also hands this unit to the skin systems, which is why live is tested again before a
    // knock-back.
    const Wound wound = TakeWound(amount, source);
    // Only an attacker's first blow shows a number, or a melee would drown in them.
    if (!source || source != lastAttacker_) ShowDamage(wound.dealt);
    // Stored after the comparison above. A hit without a source stores null, so an earlier
    // attacker's next blow shows its number again.
    lastAttacker_ = source;

    if (health <= 0) {
      Kill(source, knock);
    } else if (knock && live && state != UnitState::DISABLED) {
      KnockBack(source);
    }
  }
  if (!isEnemy_) BattleEvents().EvtGoalGetHIt();
  ReportEndlessHit(amount);
}

// Both modifiers are fractions, the second taken from the attacker. A blow of 100 with
// receivedDamage 0.2 is reduced to 80, and a source with damageMinimized 0.25 then deals 60.
UnitBase::Wound UnitBase::TakeWound(float amount, UnitBase* source) {
  const float reduced = std::max(amount - receivedDamage * amount, 0.0f);
  const float dealt = source ? reduced - reduced * source->damageMinimized : reduced;
  // Health may drop below zero here, and ReportEndlessHit uses that overshoot: a plain blow of 20
  // on 15 health leaves -5 and reports 15.
  health -= dealt;
  skinSystem_->Damaged(*this);
  if (source && source->skinSystem_) source->skinSystem_->Attack(*this, dealt);
  // Set after the skin systems have run, so the bar shows the health they leave behind.
  hpBar_->SetHP(health);
  return {reduced, dealt};
}

void UnitBase::ShowDamage(float amount) const { EffectManager::Instance()->SpawnHitEffect(position, amount); }

void UnitBase::ReportEndlessHit(float amount) const {
  if (isEnemy_ || !IsEndlessBattle()) return;
  // What a blow takes beyond the last of the health does not count.
  BattleEvents().EvtEndlessHpLost(std::max(amount + std::min(health, 0.0f), 0.0f));
}

// Burning skips TakeWound, so neither damage modifiers nor skins affect it. A negative amount
// counts as 1.
void UnitBase::Ignite(float amount) {
  if (!live) return;
  if (amount < 0) amount = 1;
  health -= amount;
  ShowDamage(amount);
  hpBar_->SetHP(health);
  if (health <= 0) Kill(nullptr);
}

void UnitBase::HealPercentOfHP(float percent) {
  if (!live) return;
  // The percentage is of the full health, not of what is left: 20 on a maximum of 250 adds 50,
  // capped at the maximum.
  health = std::min(healthMax, health + healthMax / 100 * percent);
  hpBar_->SetHP(health);
  EffectManager::Instance()->SpawnHealEffect(*this);
}

Task UnitBase::SpawnStorm(float delay) {
  co_await Seconds(delay);
  EffectManager::Instance()->SpawnStorm(position);
  co_await Seconds(Random::Range(0.2f, 0.5f));
  // Half of the health left after both waits, not of the health at the call. If the unit has died
  // meanwhile, Hit wounds nobody.
  Hit(health / 2, this, true);
}

Task UnitBase::SpawnDivinePunishment(float delay) {
  co_await Seconds(delay);
  EffectManager::Instance()->SpawnDivinePunishment(position, order);
  co_await Seconds(Random::Range(0.5f, 1.0f));
  // This must precede Kill, which clears live. A unit that died during the waits leaves no
  // remains, and Kill then returns at once.
  if (live) EffectManager::Instance()->SpawnRemains(*this);
  Kill(this, false, true);
}

void UnitBase::KnockBack(const UnitBase* source) {
  state = UnitState::DISABLED;
  StartFlight(source);
  // The flight dies down by itself; it is the animation's end that lets the unit get up.
  skeleton_->timeScale = 1;
  skeleton_->Play(animations.knockBack, [this] {
    // A death or another state change may come before the animation ends, and the unit must not
    // get up then. The recovery's callback checks for the same reason, as a unit can be knocked
    // back again while it recovers.
    if (state != UnitState::DISABLED) return;
    state = UnitState::RECOVER;
    recoverTime_ = 0;
    skeleton_->Play(animations.recovery, [this] {
      if (state == UnitState::RECOVER) state = UnitState::FORMATION;
    });
  });
}

void UnitBase::StartFlight(const UnitBase* source) {
  // The unit flies away from its source. Without one, enemies fly right and the others left.
  const bool fliesRight = source ? source->X() < X() : isEnemy_;
  knockSpeed_ = {fliesRight ? KNOCK_SPEED_X : -KNOCK_SPEED_X, KNOCK_SPEED_Y};
}

void UnitBase::HandleKnockBack() {
  if (knockSpeed_ == Vec2(0)) return;
  const float seconds = Time::Delta();
  SetGround({X() + seconds * knockSpeed_.x, Z()});
  SetHeight(Y() + seconds * knockSpeed_.y);
  knockSpeed_.x = MoveTowards(knockSpeed_.x, 0, seconds * KNOCK_BRAKE);
  knockSpeed_.y -= seconds * GRAVITY;
  // In the air only gravity and the brake act. The bounce below needs the unit on the ground,
  // where it turns a fall at 1 into a rise at 0.2.
  if (Y() > 0) return;
  SetHeight(0);
  knockSpeed_.y *= -BOUNCE_RATIO;
  if (knockSpeed_.y < kSmallestBounce) knockSpeed_.y = 0;
}

void UnitBase::Kill(UnitBase* source, bool knock, bool withDivinePunishment) {
  // Only the first call in a life gets past this line, so the unit is removed, counted and
  // credited once, even if a listener below calls Kill again.
  if (!std::exchange(live, false)) return;
  state = UnitState::DEAD;
  target = nullptr;
  despawnCount_ = DESPAWN_AFTER;
  unitStatus_->Clear();
  EnableBoosterVFX(false);
  hpBar_->SetHP(0);
  collider_->SetActive(false);
  DeathEvent();
  // The listeners run while the unit is still in its side's list, and are then dropped so that
  // they hear of one death only.
  DeathEvent.DisconnectAll();

  side_->RemoveUnit(*this);
  side_->commander->UpdateUnitNumber(type, -1);
  if (isEnemy_) CreditKill(type);
  PlayDeath(source, knock, withDivinePunishment);
  OnKilled();
}

void UnitBase::PlayDeath(const UnitBase* source, bool knock, bool withDivinePunishment) {
  if (type != UnitType::MINION) {
    SoundManager::Instance()->AssignSO(this, type == UnitType::GIANT ? "battle/giant_die" : Random::Pick(kDeathCries));
  }
  skeleton_->timeScale = 1;
  // Without a source there is no direction to be thrown in, so such a death plays in place even if
  // knock is set.
  if (knock && source) {
    StartFlight(source);
    skeleton_->Play(animations.knockBackDead);
  } else {
    skeleton_->Play(withDivinePunishment ? animations.divinePunishment : Random::Pick(animations.dead));
  }
}

void UnitBase::UpdateCorpse() {
  // A body thrown by the fatal blow keeps flying until it despawns.
  HandleKnockBack();
  despawnCount_ -= Time::Delta();
  if (despawnCount_ <= 0) Despawn();
}

}  // namespace sf
