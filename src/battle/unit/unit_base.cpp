/*
 * Puts a unit's parts together once and begins each of its lives. Spawn resets what the last life
 * left, then EnterField chooses the sides, lists the unit and fills its health, and Dress gives
 * the skeleton its data and skins. Only then do the formation and the commander take the unit in.
 * The kind must have set healthMax beforehand, since EnterField copies it into the health and the
 * bar.
 */
#include "battle/unit/unit_base.h"

#include "battle/director/battle_kind.h"
#include "battle/director/game_event_manager.h"
#include "battle/director/game_manager.h"
#include "battle/unit/hp_bar.h"
#include "engine/anim/skeleton.h"
#include "engine/core/time.h"
#include "engine/render/collider.h"
#include "foundation/game_data.h"
#include "units/skins/skeleton_skin_database.h"
#include "units/status/unit_status.h"

namespace sf {

UnitBase::UnitBase(UnitTemplate kind)
    : type(kind.type),
      baseData(DataManager::Instance()->Character(kind.type)),
      template_(std::move(kind)),
      skeleton_(Add<Skeleton>()),
      hpBar_(Add<HpBar>()),
      unitStatus_(Add<UnitStatus>(*this)),
      collider_(Add<Collider>(Rect{})) {}

// Defined here because the header only declares SkinSystemBase, and the unique_ptr needs the
// complete type to delete it.
UnitBase::~UnitBase() = default;

void UnitBase::Awake() {
  skeleton_->onEvent.Connect(this, [this](const std::string& event) {
    if (live) OnActionEvent(event);
  });
}

void UnitBase::EnterField(const SpawnOrder& order) {
  // A unit back from the pool within the frame may still be in its old side's layout, which would
  // offer it as a foe there. This must come before side_ is overwritten.
  if (side_ && indexedInFrame_ == Time::Frame()) side_->foes.Forget();
  isEnemy_ = order.isEnemy;
  side_ = &Battle().Side(isEnemy_);
  opponents_ = &Battle().Side(!isEnemy_);
  if (type == UnitType::BASE_ARCHER) {
    side_->baseArchers.push_back(this);
  } else {
    side_->units.push_back(this);
    // Follows the push, since the index ranks joined units in the order of the side's list.
    side_->foes.Joined(*this);
  }

  live = true;
  health = healthMax;
  hpBar_->Init(isEnemy_, healthMax);
  displayScale = template_.displayScale;
  skeleton_->tint = isEnemy_ ? kEnemyTint : kPlayerTint;
  collider_->SetActive(type != UnitType::GOAL);
  // Needs side_, whose foe index is told of the move.
  SetPosition(order.x, order.y, order.z);
  ResetScale();
}

void UnitBase::Spawn(const SpawnOrder& order) {
  state = UnitState::FORMATION;
  target = lastAttacker_ = nullptr;
  unitSkin = order.skin;
  isBoss = order.isBoss;
  receivedDamage = order.isEnemy ? baseData.EnemyReceivedDamage() : baseData.FinalRecievedDamage();
  damageMinimized = recoverTime_ = 0;
  slowFactor = marchFactor = trackTimeScale = skeleton_->timeScale = 1;
  baseWalkSpeed = template_.baseWalkSpeed;
  animations = template_.animations;
  knockSpeed_ = {};
  needToSelfDefend_ = timeFrozen_ = false;
  canMove_ = true;

  EnterField(order);
  Dress();
  PlayIdleAnimation();
  side_->formation.AddUnit(*this);
  side_->commander->UpdateUnitNumber(type, 1);
  // Enemies and base archers are counted by their commander above, but are not announced as the
  // player's spawns.
  if (isEnemy_ || type == UnitType::BASE_ARCHER) return;

  if (IsEndlessBattle()) {
    BattleEvents().EvtEndlessHpAdded(healthMax);
  }
  BattleEvents().EvtSpawnUnit(type);
}

void UnitBase::Dress() {
  SkeletonSkinDatabase wardrobe(this, unitSkin);
  const std::vector<std::string>& mix = wardrobe.GetSkinmix(type);
  // A unit from the pool mostly comes back in what it wore in its last life. Then only its figure starts afresh, as
  // it would with the same data and skins set anew.
  if (skeleton_->DataName() == wardrobe.dataAsset && skeleton_->Skins() == mix) {
    skeleton_->Stop();
  } else {
    skeleton_->SetData(wardrobe.dataAsset);
    skeleton_->SetSkins(mix);
  }
  skinSystem_ = std::move(wardrobe.skinbase);
  skinSystem_->Spawn(*this);
}

bool UnitBase::IsStunned() const { return unitStatus_->IsContain(Status::STUN); }

GlobalOrder UnitBase::ArmyOrder() const { return side_->commander->globalOrder; }

GlobalOrder UnitBase::KindOrder() const { return side_->commander->dictUnitOrder[type]; }

}  // namespace sf
