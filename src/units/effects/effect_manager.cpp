/*
 * Creates visual effects for the battle and decides where each sits and how it is layered. Status
 * effects are hung on a unit or one of its pivots, while bursts, numbers and ground marks are
 * placed at a position of their own. The draw order of a placed effect comes from the shared
 * constants, except where it follows the order of a given unit.
 */
#include "units/effects/effect_manager.h"

#include "battle/unit/unit_base.h"
#include "engine/core/pool.h"
#include "engine/core/random.h"
#include "units/effects/floating_numbers.h"
#include "units/effects/ground_marks.h"
#include "units/effects/skeleton_effects.h"

namespace sf {
namespace {

// SpawnBoosterEffect uses its type as an index here, so the order must match the values that
// callers pass.
constexpr std::array kAuras{"fx/aura_rage", "fx/aura_spear", "fx/aura_giant", "fx/aura_miner"};
constexpr float kGiantAuraScale = 1.5f;
/// Of auras and ice: in a crowd they pile up, and must not hide whose side a unit is on.
constexpr float kSeeThrough = 0.65f;

// Draw orders. Units stand between 200 and 1100.
constexpr int kAboveUnit = 5;
// Blood and cracks use 50, remains 51 and played animations 52, which keeps them all under the
// units.
constexpr int kOnGround = 50;
constexpr int kBeforeArmies = 1200;
constexpr int kNumbers = 1600;

const Vec2 kWaist{0, 0.6f};

// Returns the effect with its own type, so that a call to one of that type's methods can follow in
// the same expression.
template <class T>
T* Ordered(T* effect, int order) {
  effect->order = order;
  return effect;
}

StatusOrder* Hang(std::string_view particles, Node& parent) { return Spawn<StatusOrder>(particles, {}, &parent); }

float SizeOf(const UnitBase& unit) { return unit.type == UnitType::GIANT ? kGiantAuraScale : 1; }

}  // namespace

StatusOrder* EffectManager::SpawnPoisonEffect(UnitBase& unit) { return Hang("fx/poison", unit.BodyPivot()); }

StatusOrder* EffectManager::SpawnIgniteEffect(UnitBase& unit) { return Hang("fx/ignite", unit.BodyPivot()); }

StatusOrder* EffectManager::SpawnBoosterEffect(UnitBase& unit, int type) {
  // Types 0 to 3 have an aura; for the others the caller gets null and has to allow for it.
  if (type < 0 || type >= std::ssize(kAuras)) return nullptr;
  StatusOrder* aura = Hang(kAuras[type], unit);
  aura->alpha = kSeeThrough;
  aura->scale = Vec2(SizeOf(unit));
  return aura;
}

Node* EffectManager::EnableIcon(UnitBase& unit) {
  Skeleton* stars = Ordered(Spawn<Skeleton>("fx/stun_icon", {}, &unit.HeadPivot()), kAboveUnit);
  stars->scale = Vec2(SizeOf(unit));
  stars->Loop("animation");
  return stars;
}

void EffectManager::SpawnStunEffect(const Node& unit) { SpawnBurst("fx/stun", unit.WorldPosition() + kWaist); }

void EffectManager::SpawnHealEffect(const Node& unit) { SpawnBurst("fx/heal", unit.WorldPosition() + kWaist); }

void EffectManager::SpawnFreeze(UnitBase& unit, float duration) {
  // Ice already on the unit is used again with the new duration, so repeated freezes do not pile
  // up layers.
  FreezeEffect* ice = unit.Find<FreezeEffect>();
  if (!ice) ice = Spawn<FreezeEffect>(unit.IsEnemy() ? "fx/freeze_enemy" : "fx/freeze_player", {0, -0.05f}, &unit);
  ice->order = 1;
  ice->alpha = kSeeThrough;
  ice->scale = Vec2(SizeOf(unit));
  ice->SetEffect(duration);
}

void EffectManager::SpawnHitEffect(Vec2 post, float damage, Color tint) {
  if (damage != 0) Ordered(Spawn<HitValueEffect>(post), kNumbers)->SetText(damage, tint);
}

void EffectManager::SpawnPlusGold(Vec2 post, int value) {
  Ordered(Spawn<PlusGoldEffect>(post), kNumbers)->SetText(value);
}

Particles* EffectManager::SpawnBurst(std::string_view particles, Vec2 post) {
  Particles* burst = Ordered(Spawn<Particles>(particles, post), kBeforeArmies);
  burst->scale = Vec2(1);
  // The burst goes away by itself when it is done, so the returned pointer is for setting it up,
  // not for keeping.
  burst->despawnWhenDone = true;
  return burst;
}

Node* EffectManager::SpawnVFX(std::string_view animation, Vec2 post, float size) {
  SkeletonVFX* effect = Ordered(Spawn<SkeletonVFX>("fx/vfx", post), kOnGround + 2);
  effect->PlayVFX(animation, size);
  return effect;
}

void EffectManager::SpawnBloodUnit(Vec2 post) { SpawnBurst("fx/blood_small", post + Vec2(0, 0.75f)); }

void EffectManager::SpawnBloodOnGiant(Vec2 post, float flipSide) {
  constexpr float kTilt = 11.5f;
  // Only x is taken from the given position; the height is drawn between -0.4 and -0.1.
  const Vec2 chest{post.x, Random::Range(-0.4f, -0.1f)};
  SpawnBurst("fx/blood_large", chest)->rotation = flipSide > 0 ? -kTilt : kTilt;
}

void EffectManager::SpawnBloodOnGround(Vec2 post) { Ordered(Spawn<BloodOnGroundEffect>(post), kOnGround); }

void EffectManager::SpawnCrack(Vec2 post, bool isLeave) {
  Ordered(Spawn<CrackEffect>(post), kOnGround)->isLeave = isLeave;
}

void EffectManager::SpawnRemains(const UnitBase& unit) {
  Ordered(Spawn<BoneEffect>(unit.position), kOnGround + 1)->RandomCoutTime(unit.type);
}

void EffectManager::SpawnGoalExplosion(Vec2 post) { SpawnBurst("fx/statue_explosion", post); }

void EffectManager::SpawnStorm(Vec2 post) {
  Ordered(Spawn<SkeletonVFX>("fx/storm", post), kBeforeArmies)->Strike(1.2f, 1.5f);
}

void EffectManager::SpawnDivinePunishment(Vec2 post, int unitOrder) {
  // One below the unit's own order puts the strike just behind it: a unit at 640 gives 639.
  Ordered(Spawn<SkeletonVFX>("fx/divine", post), unitOrder - 1)->Strike(0.8f, 1.2f);
  SpawnCrack(post, true);
}

}  // namespace sf
