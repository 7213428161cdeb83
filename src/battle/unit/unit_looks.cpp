// A unit's facing, attachments and animations.

#include "battle/unit/hp_bar.h"
#include "battle/unit/unit_base.h"
#include "engine/anim/skeleton.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/collider.h"
#include "units/effects/effect_manager.h"

namespace sf {
namespace {

// In the figure's own units, before its display scale.
constexpr float kFigureHeight = 5.5f;
// Scaled by 0.24, a soldier's area is 0.96 wide and 1.56 high.
constexpr Rect kTapArea{{-2, -0.5f}, {2, 6}};

constexpr float kBarClearance = 0.25f;

constexpr float kSecondsBeforeFidget = 5;

/// Follows a bone of a sibling skeleton, without taking on its scale or its mirroring.
class BonePivot : public Node {
 public:
  BonePivot(const Skeleton& skeleton, std::string_view bone) : skeleton_(skeleton), bone_(bone) {}

  Transform LocalTransform() const override {
    // The bone's origin passes through the skeleton's transform, so the pivot changes sides when
    // the figure is mirrored, yet only that point is kept.
    return Transform::From(skeleton_.LocalTransform() * skeleton_.BoneTransform(bone_).origin);
  }

 private:
  const Skeleton& skeleton_;
  // A view, not a copy: the name must outlive the pivot, as the literals passed above do.
  std::string_view bone_;
};

bool IsPlayingAnyOf(const Skeleton& skeleton, const AnimationList& names) {
  return skeleton.IsPlaying() && std::ranges::find(names, skeleton.CurrentAnimation()) != names.end();
}

}  // namespace

// Pivots are made on first use: each one has its skeleton posed in every frame, on the screen or off it.
Node& UnitBase::HeadPivot() { return *(headPivot_ ? headPivot_ : headPivot_ = Add<BonePivot>(*skeleton_, "head")); }

Node& UnitBase::BodyPivot() { return *(bodyPivot_ ? bodyPivot_ : bodyPivot_ = Add<BonePivot>(*skeleton_, "body")); }

void UnitBase::ResetScale() {
  skeleton_->scale = {Field::Forward(isEnemy_) * displayScale, displayScale};
  // The clearance is not scaled: the bar sits at 1.57 for a scale of 0.24 and at 2.89 for 0.48.
  hpBar_->position.y = kFigureHeight * displayScale + kBarClearance;
  collider_->box = {kTapArea.min * displayScale, kTapArea.max * displayScale};
}

// The sign of the horizontal scale is the facing, which Facing reads back. A point at the unit's
// own X faces it right.
void UnitBase::FaceToward(float pointX) { skeleton_->scale.x = pointX < X() ? -displayScale : displayScale; }

float UnitBase::Facing() const { return std::copysign(1.0f, skeleton_->scale.x); }

void UnitBase::SetSkin(bool isAdd, const std::string& skin) {
  std::vector<std::string> mix = skeleton_->Skins();
  // Erasing first keeps a skin from being listed twice, and an added one goes to the front: adding
  // b to {a, b} gives {b, a}.
  std::erase(mix, skin);
  if (isAdd) mix.insert(mix.begin(), skin);
  skeleton_->SetSkins(mix);
}

void UnitBase::EnableBoosterVFX(bool isActive, int boosterType) {
  // While an aura is held, another activation changes nothing, even with a different type.
  if (isActive && live && !aura_) aura_ = EffectManager::Instance()->SpawnBoosterEffect(*this, boosterType);
  if (!isActive && aura_) aura_->Despawn();
}

void UnitBase::LoopAnyOf(const AnimationList& names) {
  // An animation from the list that is still playing is left alone, so repeated calls do not
  // restart it. The list must not be empty when a pick is needed.
  if (!IsPlayingAnyOf(*skeleton_, names)) skeleton_->Loop(Random::Pick(names));
}

void UnitBase::PlayIdleAnimation() {
  skeleton_->timeScale = 1;
  if (needToSelfDefend_ && !animations.defendIdle.empty()) return LoopAnyOf(animations.defendIdle);
  // A running fidget is left to finish. After it, the standing loop starts again below and the
  // five seconds are counted anew.
  if (IsPlayingAnyOf(*skeleton_, animations.idle)) return;

  if (skeleton_->CurrentAnimation() != animations.standing) {
    skeleton_->Loop(animations.standing);
    fidgetAt_ = Time::Now() + kSecondsBeforeFidget;
  } else if (Time::Now() >= fidgetAt_ && !animations.idle.empty() &&
             (state == UnitState::NONE || state == UnitState::FORMATION)) {
    skeleton_->Play(Random::Pick(animations.idle));
  }
}

void UnitBase::PlayMoveAnimation() {
  // Ties the steps to the ground covered: at half of baseWalkSpeed the walk plays at half pace.
  skeleton_->timeScale = WalkSpeed() / baseWalkSpeed;
  LoopAnyOf(needToSelfDefend_ && !animations.defendWalk.empty() ? animations.defendWalk : animations.walk);
}

void UnitBase::PlayActionAnimation() { PlayBlow(Random::Pick(animations.action), template_.timeAnimAttack); }

void UnitBase::PlayBlow(std::string_view animation, float pace) {
  skeleton_->timeScale = pace * attackSpeed;
  // The attack ends with its animation, so a higher attackSpeed also brings FinishAttack sooner.
  skeleton_->Play(animation, [this] { FinishAttack(); });
}

void UnitBase::Celebrate(bool hasWon) {
  state = UnitState::CHEER;
  // Slightly different paces keep a crowd from moving in step. The cheer loops, while the defeat
  // plays once.
  skeleton_->timeScale = Random::Range(0.9f, 1.1f);
  hasWon ? LoopAnyOf(animations.cheer) : skeleton_->Play(animations.lose);
}

void UnitBase::OnActionEvent(std::string_view event) {
  // MoveToward heeds this flag only for enemies in an endless battle, which stand still until
  // zombie_out.
  if (event == "zombie_in") canMove_ = false;
  if (event == "zombie_out") canMove_ = true;
}

}  // namespace sf
