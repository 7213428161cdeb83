#pragma once

#include "battle/field/formation.h"
#include "battle/field/object_base.h"
#include "battle/unit/unit_template.h"
#include "foundation/types/battle_types.h"

namespace sf {

class Character;
class Collider;
class HpBar;
class Skeleton;
class SkinSystemBase;
class UnitManager;
class UnitStatus;

/// The core of every soldier and statue: its numbers, its state machine, and how it finds, walks, is hurt and dies.
/// A kind gives it a template, sets its stats in Spawn, and overrides only the steps in which it differs.
///
/// Units are pooled, and may return on either side: keep a `Handle<UnitBase>`, which empties when the corpse is
/// cleared. The node itself is never scaled or mirrored (only its skeleton is), so effects hang on it at world size.
class UnitBase : public ObjectBase {
 public:
  /// The skeleton's event on which a blow lands.
  static constexpr std::string_view ACTION_EVENT = "EventsATK";

  ~UnitBase() override;

  const UnitType type;
  const Character& baseData;

  // --- Stats. The kind sets them before it calls the core's Spawn.

  float healthMax = 1;
  float damage = 0;
  /// Without slows or haste; see WalkSpeed.
  float walkSpeed = 0;
  float attackSpeed = 1;
  float attackRange = 0;
  /// With an opponent this near, it walks and stands on guard.
  float selfDefendRange = 0;

  // --- The present life. The core's Spawn resets all of it.

  bool live = false;
  float health = 0;
  UnitState state = UnitState::FORMATION;
  Handle<UnitBase> target;
  UnitSkin unitSkin = UnitSkin::NONE;
  bool isBoss = false;
  /// The share taken off each hit that it receives, and off each that it deals.
  float receivedDamage = 0;
  float damageMinimized = 0;
  /// Multiplies the walking speed while a status slows it.
  float slowFactor = 1;
  /// Multiplies the walking speed until it reaches the play zone.
  float marchFactor = 1;
  float baseWalkSpeed = 1;
  /// Multiplies the skeleton's own time scale, whatever it plays.
  float trackTimeScale = 1;
  /// A status may swap them for the rest of the life.
  UnitAnimations animations;
  /// Kept by the formation.
  FormationSlot formationSlot;
  /// Raised once, when it dies; then its listeners are dropped.
  Signal<> DeathEvent;

  /// Begins a life: dresses the unit, counts it in, and lets it join its side's formation.
  virtual void Spawn(const SpawnOrder& order);
  /// Puts a unit that is on the field somewhere else at once, and tells its foe index.
  void SetPosition(float px, float py, float pz) override;

  bool IsEnemy() const { return isEnemy_; }
  /// Alive with health left, and so worth attacking.
  bool IsStanding() const { return live && health > 0; }
  bool IsStunned() const;
  UnitManager& Side() const { return *side_; }
  UnitManager& Opponents() const { return *opponents_; }
  /// What its commander has ordered the whole army, and units of its kind, to do.
  GlobalOrder ArmyOrder() const;
  GlobalOrder KindOrder() const;
  const UnitTemplate& Template() const { return template_; }
  /// The player's call for reinforcements, which its side passes on: a living unit of the player's drops its target
  /// and falls in.
  void HandleCallReinforce();

  // --- Parts

  Skeleton& GetSkeletonAnimation() const { return *skeleton_; }
  HpBar& HealthBar() const { return *hpBar_; }
  UnitStatus& Statuses() const { return *unitStatus_; }
  /// Unscaled nodes that ride on the head and the chest. Pooled effects under a unit return to their pools with it.
  Node& HeadPivot();
  Node& BodyPivot();

  // --- Looks (unit_looks.cpp)

  /// Faces the opposing statue.
  void ResetScale() override;
  void FaceToward(float pointX);
  /// 1 while it looks to the right, else -1.
  float Facing() const;
  /// Puts a skin at the front of the mix, or takes it out.
  void SetSkin(bool isAdd, const std::string& skin);
  /// Shows or removes the aura of a booster. There is one at most, and it ends with the unit's life.
  void EnableBoosterVFX(bool isActive, int boosterType = 0);

  // --- Targets and movement (unit_targeting.cpp)

  float RangeToAPoint(FieldPoint point) const;
  float RangeToTarget(const ObjectBase& other) const { return RangeToAPoint(other.Ground()); }
  /// With depth counted three times.
  float RangeToTargetWithZPenalty(const ObjectBase& other) const;
  /// The speed at which it walks now.
  float WalkSpeed() const;
  /// The Freeze Time booster's hold.
  void LockByFreezeBooster();
  void UnLockByFreezeBooster();

  // --- Harm and healing (unit_combat.cpp)

  /// `source` is the attacker, or the unit itself for a booster's strike. It is null if the attacker's life has ended.
  virtual void Hit(float amount, UnitBase* source, bool knock);
  /// Does nothing to a unit that is dead already. Kinds add to it in OnKilled.
  virtual void Kill(UnitBase* source, bool knock = false, bool withDivinePunishment = false);
  /// One tick of a burn.
  void Ignite(float amount);
  void HealToFullHP() { HealPercentOfHP(100); }
  void HealPercentOfHP(float percent);
  /// After `delay`, lightning takes half its health and throws it back.
  Task SpawnStorm(float delay);
  /// After `delay`, a ray from the sky kills it.
  Task SpawnDivinePunishment(float delay);

  // --- What boosters ask of the kinds that they affect

  virtual void ChangeBlockDamagePercent(float /*percent*/, float /*duration*/) {}
  virtual void SlowlyHeal(float /*percent*/, float /*duration*/) {}
  virtual void MultiplyATKDamage(int /*multiplier*/, float /*duration*/) {}
  virtual void ArcherRain(float /*duration*/) {}
  virtual void ChangeMinionAmountPerCast(int /*amount*/, float /*duration*/) {}

 protected:
  explicit UnitBase(UnitTemplate kind);

  void Awake() override;
  void Update() override;
  /// The start of every Spawn: side, place, full health and a fresh health bar.
  void EnterField(const SpawnOrder& order);

  // --- The state machine (unit_behaviour.cpp). It runs each frame of play, for the living only.

  /// Unless stunned, takes the step of the present state.
  virtual void UpdateUnitBehaviour();
  virtual void UpdateFormation();
  virtual void UpdateIntercept();
  virtual void UpdateAttack();
  virtual void UpdateRetreat();
  virtual void UpdateSpecial() {}
  /// Where it stands in FORMATION.
  virtual FieldPoint FormationPoint() const;
  void ReturnToFormation();
  /// What follows a blow: another if a target is in range, else FORMATION. Only a unit still ATTACKING is affected.
  void FinishAttack();

  /// One step; true on arrival. `prioritizeZ` closes the depth early, and an `overrideSpeed` of 0 means its own speed.
  virtual bool MoveToward(FieldPoint point, bool prioritizeZ = false, float overrideSpeed = 0);
  /// The one writer of where the unit stands. Its side's foe index passes over units by how far they may have moved
  /// since it sorted them, so it is told of every move. It hides ObjectBase's, which tells nobody.
  void SetGround(FieldPoint point);
  /// The nearest opponent that its orders let it attack. Notes for its whole kind whether there is one.
  virtual UnitBase* FindSuitableEnemy();
  /// The nearest opponent, or their statue if that one hides behind it.
  virtual UnitBase* FindNearestEnemy();
  /// The first three opponents in reach, in the order of their list; the rest null.
  std::array<UnitBase*, 3> FindListNearestEnemy() const;

  virtual void PlayIdleAnimation();
  virtual void PlayMoveAnimation();
  /// Starts a blow that ends in FinishAttack.
  virtual void PlayActionAnimation();
  void PlayBlow(std::string_view animation, float pace);
  /// Keeps to the loop that is playing if it is one of these.
  void LoopAnyOf(const AnimationList& names);
  /// The skeleton's events, while the unit lives.
  virtual void OnActionEvent(std::string_view event);

  /// What is left of a hit after the unit's armour, and after the attacker's weakness too.
  struct Wound {
    float reduced;
    float dealt;
  };
  /// The heart of Hit: takes the health, runs both skins' abilities and updates the bar. An ability may kill the unit;
  /// otherwise the test for death is the caller's.
  Wound TakeWound(float amount, UnitBase* source);
  void ShowDamage(float amount) const;
  /// Tells an endless battle's health panel of a hit on the player's side.
  void ReportEndlessHit(float amount) const;
  /// The last step of Kill.
  virtual void OnKilled() {}

 private:
  void Dress();
  void AwaitEnd(GameResult result);
  void Celebrate(bool hasWon);
  void KnockBack(const UnitBase* source);
  void StartFlight(const UnitBase* source);
  void HandleKnockBack();
  void UpdateCorpse();
  void PlayDeath(const UnitBase* source, bool knock, bool withDivinePunishment);

  // Where its side's foe index last put it, and in which frame. SetGround tells the index of every move.
  friend class FoeIndex;
  unsigned indexedSlot_ = 0;
  float indexedX_ = 0;
  int64_t indexedInFrame_ = -1;

  bool isEnemy_ = false;
  UnitManager* side_ = nullptr;
  UnitManager* opponents_ = nullptr;
  const UnitTemplate template_;

  Skeleton* skeleton_;
  HpBar* hpBar_;
  UnitStatus* unitStatus_;
  Collider* collider_;
  Node* headPivot_ = nullptr;
  Node* bodyPivot_ = nullptr;
  Handle<Node> aura_;
  std::unique_ptr<SkinSystemBase> skinSystem_;

  Handle<UnitBase> lastAttacker_;
  Vec2 knockSpeed_;
  bool needToSelfDefend_ = false;
  bool canMove_ = true;
  bool timeFrozen_ = false;
  float recoverTime_ = 0;
  float despawnCount_ = 0;
  double fidgetAt_ = 0;
};

}  // namespace sf
