/*
 * The heavy fighter whose club strikes an area. PlayActionAnimation counts his blows and marks
 * every so many as a rock smash, and Smash reads that mark when the animation's action event
 * comes. FindSuitableEnemy has separate rules for a boss, for giants in formation and for those
 * already fighting, who share one engaged flag per side. He heals in two ways: by a task that
 * SlowlyHeal starts on the player's side, and by the ticks of HandleTimeChange on the enemy's.
 */
#include "units/kinds/giant.h"

#include "battle/camera/camera_shake.h"
#include "battle/director/game_manager.h"
#include "battle/unit/hp_bar.h"
#include "battle/unit/weapon_trail.h"
#include "engine/render/particles.h"
#include "foundation/game_data.h"
#include "units/boosters/booster_manager.h"

namespace sf {
namespace {

constexpr float kDefendOffset = 3.5f;
constexpr int kMostVictims = 5;
/// How far he turns aside for a spearman, as a multiple of his reach.
constexpr float kSpearHuntReach = 1.2f;
/// Unless ordered to attack, he ignores opponents farther than this beyond the middle.
constexpr float kOrderLeash = 2.5f;
/// A boss ignores whoever has not come this far.
constexpr float kBossDomainX = 5;
constexpr int kFinalLevelIndex = 16;
constexpr int kFinalBossLevel = 60;
/// Of his health, each second of the opponent's giant strength.
constexpr float kEnemyStrengthPercent = 2;

int RockSmashPeriod(const Character& row) { return static_cast<int>(row.value_1[0]); }
// A plain multiplier, not a percentage: 2 doubles the blow.
float RockSmashFactor(const Character& row) { return row.value_2[0]; }
float SmashRadius(const Character& row) { return row.value_3[0]; }

void ShakeGround() { CameraShake::Instance()->Vibrate(0.35f, 0.05f, true); }

}  // namespace

Giant::Giant()
    : Fighter({.type = UnitType::GIANT,
               .animations = UnitAnimations::Of("Giant", {"Giant/smash", "Giant/rock_smash"}),
               .displayScale = 0.48f,
               .arrowHeight = 1.5f},
              kDefendOffset),
      weaponTrail_(Add<WeaponTrail>(*this, AnimationList{"club1", "club2"})),
      dust_(Add<Particles>("fx/foot_dust")) {
  dust_->playOnEnable = false;
}

void Giant::Awake() {
  Fighter::Awake();
  GlobalSetting::Instance()->EvtCounttime.Connect(this, &Giant::HandleTimeChange);
}

void Giant::Spawn(const SpawnOrder& order) {
  // Left over from an earlier life, these would spoil the next. With isStrengthened_ cleared, the
  // first tick sees a change and shows the aura again if the enemy's strength is still on.
  specialAttack_ = raisesDust_ = isStrengthened_ = false;
  countAttack_ = 0;
  dust_->Stop();

  SpawnOrder placed = order;
  // A boss on this level fights with the stats of another, whatever level the order names.
  if (order.isBoss && PlayerData::Instance()->Level() == kFinalLevelIndex) placed.level = kFinalBossLevel;
  // He is wide, and so starts farther out than the others.
  placed.x += Field::OwnHalf(order.isEnemy, order.isBoss ? 1.5f : order.isBooster ? 0 : 1);
  Fighter::Spawn(placed);
}

void Giant::Update() {
  const Vec2 before = position;
  Fighter::Update();
  const bool isWalking = live && position != before;
  // std::exchange stores the new value and returns the old, so the dust is started or stopped only
  // when walking begins or ends. A dead giant counts as standing.
  if (std::exchange(raisesDust_, isWalking) != isWalking) isWalking ? dust_->Play() : dust_->Stop();
}

FieldPoint Giant::FormationPoint() const {
  if (isBoss) return Formation::GetBossFormation();
  // Under a retreat of the whole army he takes the place that his side's formation gives him.
  // Otherwise Fighter decides.
  if (ArmyOrder() == GlobalOrder::RETREAT) return Side().formation.GetPositionInFormation(*this);
  return Fighter::FormationPoint();
}

void Giant::UpdateFormation() {
  Fighter::UpdateFormation();
  // A side's giants advance together.
  if (state == UnitState::INTERCEPT) Side().SetstateUnit(type, state);
}

UnitBase* Giant::FindSuitableEnemy() {
  const bool isInRanks = state == UnitState::FORMATION;
  if (!isBoss) {
    if (isInRanks) return UnitBase::FindSuitableEnemy();
    // With an attackRange of 2 he turns aside for a spearman nearer than 2.4. This way out leaves
    // the engaged flag alone.
    if (UnitBase* spearman = FirstWithin(UnitType::SPEAR, kSpearHuntReach * attackRange)) return Prefer(spearman);
  }

  UnitBase* foe = FindNearestEnemy();
  // That a boss holds back says nothing about the other giants' fight.
  if (isBoss && (!foe || foe->X() < kBossDomainX)) return nullptr;
  // Forward makes the distance count towards the opponent: where it is 1, a foe at X 3 is past the
  // leash of 2.5 and dropped, and one at 2 is kept.
  if (foe && KindOrder() != GlobalOrder::ATTACK && Field::Forward(IsEnemy()) * foe->X() > kOrderLeash) foe = nullptr;
  // A reference, because one flag serves all giants of the side: clearing it below ends the chase
  // for the others too.
  bool& engaged = Side().engaged[type];
  // Ordinary giants get here only outside FORMATION, so without the flag they find nobody. A boss
  // still in FORMATION can take a foe without it. Once engaged, the foe only has to be in the play
  // zone.
  if (foe && (engaged ? Field::InPlayZone(foe->X()) : isInRanks)) return foe;
  engaged = false;
  return nullptr;
}

void Giant::PlayActionAnimation() {
  // With a period of 4 the count goes 1, 2, 3 for plain smashes, and at 4 comes the rock smash and
  // a fresh start.
  specialAttack_ = ++countAttack_ >= RockSmashPeriod(baseData);
  if (!specialAttack_) return PlayBlow(animations.action[0], Template().timeAnimAttack);
  countAttack_ = 0;
  PlayBlow(animations.action[1], Template().timeAnimSpecial);
}

void Giant::OnActionEvent(std::string_view event) {
  if (event == ACTION_EVENT) Smash();
  ShowTrail(*weaponTrail_, event, "VFX_Giant");
  UnitBase::OnActionEvent(event);
}

void Giant::Smash() {
  // Reading the mark also clears it, so a second action event in the same animation would strike
  // as a plain smash.
  const bool isRock = std::exchange(specialAttack_, false);
  const FieldPoint impact{X() + Facing() * attackRange, Z()};
  const Vec2 dent = Field::ToWorld(impact.x, 0, impact.z);
  PlaySound(isRock ? "battle/giant_rock_smash" : "battle/giant_smash");
  EffectManager::Instance()->SpawnBurst(isRock ? "fx/rock_smash" : "fx/ground_slam",
                                        isRock && target ? target->position : dent);
  EffectManager::Instance()->SpawnCrack(dent);

  // The showpiece's boss shakes the whole field.
  const bool strikesAll = isBoss && GlobalSetting::Instance()->CheckMode(PLAY_MODE::SPECIAL_LEVEL);
  if (isRock || strikesAll) ShakeGround();
  const float blow = isRock ? damage * RockSmashFactor(baseData) : damage;
  int victims = 0;
  // A copy, since a hit may kill and so change the list.
  for (UnitBase* foe : std::vector(Opponents().units)) {
    if (!foe->IsStanding()) continue;
    // Either test is enough: near the point where the club lands, or nearer to the giant himself
    // than his reach. The second catches those who stand right at his feet.
    const bool isUnderClub = foe->RangeToAPoint(impact) <= SmashRadius(baseData) || RangeToTarget(*foe) < attackRange;
    // With strikesAll the rest is not evaluated, so nobody is counted and the limit of five does
    // not hold. Otherwise the sixth in reach is spared. Only a rock smash knocks back.
    if (strikesAll || (isUnderClub && ++victims <= kMostVictims)) foe->Hit(blow, this, isRock);
  }
}

void Giant::Hit(float amount, UnitBase* source, bool) {
  // Fighter::Hit is not called on this path, so the counter factor is applied here. The knock is
  // ignored.
  amount = Countered(amount, source);
  EffectManager::Instance()->SpawnBloodOnGiant(position, Facing());
  if (live) {
    ShowDamage(TakeWound(amount, source).reduced);
    if (health <= 0) Kill(source);
    // With a healthMax of 500, each hit that leaves him below 250 asks for the booster, not just
    // the first.
    if (IsEnemy() && health < healthMax / 2 && Battle().Level_Type() == LevelType::kPvp) {
      BoosterManager::Instance()->EnemyUseGiantStrength();
    }
  }
  ReportEndlessHit(amount);
}

void Giant::OnKilled() {
  EffectManager::Instance()->SpawnBloodOnGround(position);
  if (isBoss) Battle().Win();
}

void Giant::SlowlyHeal(float percent, float duration) {
  if (IsEnemy()) return;
  Boost(duration, kGiantAura);
  // The earlier task is stopped first, or two would heal him side by side. The new one counts its
  // seconds from the start.
  slowHealTask_.Stop();
  slowHealTask_ = Regenerate(percent, duration);
}

Task Giant::Regenerate(float percent, float duration) {
  // Each second begins with its step, so a duration of 2.5 gives three: at 0, 1 and 2 seconds.
  // Death ends the loop early.
  for (int second = 0; second < duration && live; ++second) {
    // The last step may pass the maximum.
    if (health < healthMax) {
      health += healthMax / 100 * percent;
      HealthBar().SetHP(health);
    }
    co_await Seconds(1);
  }
}

void Giant::HandleTimeChange() {
  const BoosterManager* boosters = BoosterManager::Instance();
  // Giants of both sides listen to this signal, so the side is tested here. The manager may be
  // absent.
  const bool isStrengthened = live && IsEnemy() && boosters && boosters->isEnemyUsingGiantStrength;
  // The aura is switched only when the state changes, while the healing below runs on every tick.
  if (std::exchange(isStrengthened_, isStrengthened) != isStrengthened) EnableBoosterVFX(isStrengthened, kGiantAura);
  if (!isStrengthened || health >= healthMax) return;
  // Unlike the steps of Regenerate this one is capped: with a healthMax of 500 a tick gives 10,
  // but from 495 it stops at 500.
  health = std::min(health + healthMax / 100 * kEnemyStrengthPercent, healthMax);
  HealthBar().SetHP(health);
}

}  // namespace sf
