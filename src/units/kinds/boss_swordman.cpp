/*
 * A boss whose fight turns on one counter, specialCount_. PlayActionAnimation raises it with each
 * ordinary swing, and once it is full a new swing plays another animation and Cleave deals the
 * heavier blow and sets it back to 0. The damage itself falls on animation events: "ATK" cleaves,
 * "SkillATK" strikes all around him. His numbers come from the value columns of his row in
 * baseData.
 */
#include "units/kinds/boss_swordman.h"

#include "battle/director/game_manager.h"
#include "battle/unit/hp_bar.h"
#include "foundation/game_data.h"
#include "foundation/util/lists.h"
#include "units/kinds/swordman.h"

namespace sf {
namespace {

constexpr float kDefendOffset = 2.3f;
constexpr std::array kSlashClips{"battle/boss_slash_1", "battle/boss_slash_2", "battle/boss_slash_3"};

int CleaveWidth(const Character& row) { return static_cast<int>(row.value_1[0]); }
// A percentage: 80 lets 40 of a blow of 50 through.
float ShareTaken(const Character& row) { return row.value_2[0] / 100; }
float SwingsToHeavyBlow(const Character& row) { return row.value_3[0]; }
float HeavyBlowFactor(const Character& row) { return row.value_4[0] / 100; }
float WhirlRadius(const Character& row) { return row.value_4[0]; }

float WhirlDamage(const Character& row) {
  // The row has an entry per difficulty, and a difficulty beyond the last entry takes the last.
  // The row must not be empty.
  const float* amount = ElementAt(row.value_1, PlayerData::Instance()->Level_Difficult);
  return amount ? *amount : row.value_1.back();
}

}  // namespace

BossSwordman::BossSwordman()
    : Fighter({.type = UnitType::BOSS_SWORDMAN,
               .animations = {.action = {"Boss/atk1", "Boss/atk2"},
                              .walk = {"Boss/walk"},
                              .standing = "idle",
                              .idle = {"Swordman/idle"}},
               .displayScale = 0.48f,
               .arrowHeight = 1.4f,
               .baseWalkSpeed = 2.6f},
              kDefendOffset, {.takesOpponentLevel = false, .takesEndlessLevel = false}) {}

void BossSwordman::Spawn(const SpawnOrder& order) {
  specialCount_ = 0;
  // A skin makes him stronger, but he wears his own armour.
  TakeStats(order);
  // The copy without a skin goes straight to UnitBase::Spawn, after the stats have been taken from
  // the full order.
  SpawnOrder plain = order;
  plain.skin = UnitSkin::NONE;
  UnitBase::Spawn(plain);
  HealthBar().ShowAlways();
}

void BossSwordman::Hit(float amount, UnitBase* source, bool) {
  // His share comes off before Fighter::Hit applies the counter factor, so a blow of 50 at 80
  // percent and a factor of 2 counts 80. The knock is dropped, whatever the attacker asked for.
  Fighter::Hit(amount * ShareTaken(baseData), source, false);
}

// A stun holds up his blows, but not his advance.
void BossSwordman::UpdateUnitBehaviour() {
  if (state != UnitState::FORMATION && state != UnitState::INTERCEPT) return Fighter::UpdateUnitBehaviour();
  state == UnitState::FORMATION ? UpdateFormation() : UpdateIntercept();
  trackTimeScale = AnimationPace();
}

void BossSwordman::UpdateIntercept() {
  // CloseIn returns true only with a target set, so it can be used here without a check.
  if (!CloseIn() || RangeToTarget(*target) >= attackRange) return;
  state = UnitState::ATTACK;
  // ATTACK begins the swing again, so a first contact counts for two.
  PlayActionAnimation();
}

float BossSwordman::AnimationPace() const { return Swordman::kPace * Template().timeAnimAttack * attackSpeed; }

bool BossSwordman::IsHeavyBlowDue() const { return specialCount_ >= SwingsToHeavyBlow(baseData); }

void BossSwordman::PlayActionAnimation() {
  if (IsHeavyBlowDue()) {
    PlaySound("battle/boss_skill");
    PlayBlow("ATK1", Template().timeAnimAttack);
  } else {
    Fighter::PlayActionAnimation();
    // Counted as the swing begins, before its "ATK" event. With a period of 4, the fourth count
    // since the reset already makes that swing's Cleave heavy.
    ++specialCount_;
  }
}

void BossSwordman::OnActionEvent(std::string_view event) {
  UnitBase::OnActionEvent(event);
  if (event == "ATK" && target) Cleave(*target);
  if (event == "SkillATK") Whirl();
}

void BossSwordman::Cleave(UnitBase& foe) {
  // The target is struck once by itself, and again with the crowd.
  foe.Hit(damage, this, false);
  const float blow = IsHeavyBlowDue() ? damage * HeavyBlowFactor(baseData) : damage;
  int victims = 0;
  // The loop runs over a copy, since a hit may kill and so change the opponents' list.
  for (UnitBase* other : std::vector(Opponents().units)) {
    // The count comes last in the condition, so that only living units in reach use it up. With a
    // width of 3 the fourth of them is spared. The order is that of the list, not of distance.
    if (other->live && RangeToTarget(*other) <= attackRange && ++victims <= CleaveWidth(baseData)) {
      other->Hit(blow, this, false);
    }
  }
  SoundBlow(foe, kSlashClips, "battle/sword_statue");
  if (IsHeavyBlowDue()) specialCount_ = 0;
}

void BossSwordman::Whirl() {
  PlaySound("battle/boss_whirl");
  // The burst shows at arm's length in front of him, but the radius below is measured from
  // himself.
  EffectManager::Instance()->SpawnBurst("fx/ground_slam", position + Vec2(Facing() * attackRange, 0));
  for (UnitBase* foe : std::vector(Opponents().units)) {
    if (foe->live && RangeToTarget(*foe) <= WhirlRadius(baseData)) foe->Hit(WhirlDamage(baseData), this, false);
  }
}

void BossSwordman::OnKilled() { Battle().Win(); }

}  // namespace sf
