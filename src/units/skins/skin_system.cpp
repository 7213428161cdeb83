#include "units/skins/skin_system.h"

#include "battle/director/unit_manager.h"
#include "battle/unit/hp_bar.h"
#include "battle/unit/unit_base.h"
#include "engine/core/random.h"
#include "foundation/data_manager.h"
#include "units/effects/effect_manager.h"
#include "units/status/statuses.h"

namespace sf {
namespace {

bool IsSuitableTarget(const UnitBase& unit) { return unit.live && unit.type != UnitType::GOAL; }

/// One blow in ten puts a status on its victim, unless that wears the set that is proof against it.
template <class Inflicted, UnitSkin skinCounter>
class Inflicting : public SkinSystemBase {
  static constexpr float kProbability = 0.1f;

  void Attack(UnitBase& target, float damage) override {
    if (!IsSuitableTarget(target) || target.unitSkin == skinCounter || !Random::Chance(kProbability)) return;
    if constexpr (std::constructible_from<Inflicted, float>) {
      target.Statuses().Set(std::make_shared<Inflicted>(damage));
    } else {
      target.Statuses().Set(std::make_shared<Inflicted>());
    }
  }
};

using Fire = Inflicting<IGNITE, UnitSkin::ICE>;
using Ice = Inflicting<FREEZE, UnitSkin::FIRE>;
using Diamond = Inflicting<STUN, UnitSkin::BONE>;
using Leaf = Inflicting<POISON, UnitSkin::STONE>;

/// A kill pays a bounty.
class LostTribe : public SkinSystemBase {
  static constexpr std::pair<UnitType, int> kBounties[]{
      {UnitType::MINER, 100}, {UnitType::MINION, 20}, {UnitType::SWORD, 20}, {UnitType::ARCHER, 30},
      {UnitType::SPEAR, 40},  {UnitType::MAGE, 50},   {UnitType::GIANT, 60}};

  void Attack(UnitBase& target, float) override {
    if (!IsSuitableTarget(target) || target.health > 0) return;
    for (const auto& [type, gold] : kBounties) {
      if (type == target.type) target.Opponents().commander->AddGold(gold);
    }
  }
};

/// Badly hurt, the wearer drinks the blood of its own kind, even beyond its full health.
class ChaosLegion : public SkinSystemBase {
 public:
  explicit ChaosLegion(UnitBase* owner) : owner_(owner) {}

 private:
  static constexpr float kThirstShare = 0.3f;
  static constexpr float kLifesteal = 0.5f;

  void Attack(UnitBase& target, float damage) override {
    if (!IsSuitableTarget(target) || target.type != owner_->type) return;
    if (!owner_->live || owner_->health > kThirstShare * owner_->healthMax) return;
    owner_->health += kLifesteal * damage;
    owner_->HealthBar().SetHP(owner_->health);
    EffectManager::Instance()->SpawnHitEffect(owner_->position, kLifesteal * damage, EffectManager::healColor);
  }

  UnitBase* owner_;
};

/// The first lethal blow raises the wearer as a zombie.
class RisingTomb : public SkinSystemBase {
  void Damaged(UnitBase& owner) override {
    if (owner.health > 0 || !std::exchange(canActive_, false)) return;
    owner.health = owner.healthMax;
    owner.Statuses().Set(std::make_shared<TRANSFORM>());
  }

  bool canActive_ = true;
};

/// A shield that grows with the number of kinds for which the player owns the set. The enemy owns none.
class JadeKingdom : public SkinSystemBase {
  static constexpr std::array kShieldValue{0.0f, 0.25f, 0.4f, 0.55f, 0.7f, 0.85f, 1.0f};

  void Spawn(UnitBase& owner) override {
    const size_t owned = owner.IsEnemy() ? 0 : DataManager::Instance()->SKIN().OwnerCount(UnitSkin::JADEKINGDOM);
    owner.receivedDamage = Clamp01(owner.receivedDamage + kShieldValue[std::min(owned, kShieldValue.size() - 1)]);
  }
};

}  // namespace

std::unique_ptr<SkinSystemBase> MakeSkinAbility(UnitSkin set, UnitBase* owner) {
  switch (set) {
    case UnitSkin::DIAMOND: return std::make_unique<Diamond>();
    case UnitSkin::LEAF: return std::make_unique<Leaf>();
    case UnitSkin::ICE: return std::make_unique<Ice>();
    case UnitSkin::FIRE: return std::make_unique<Fire>();
    case UnitSkin::LOSTTRIBE: return std::make_unique<LostTribe>();
    case UnitSkin::CHAOSLEGION: return std::make_unique<ChaosLegion>(owner);
    case UnitSkin::RISINGTOMB: return std::make_unique<RisingTomb>();
    case UnitSkin::JADEKINGDOM: return std::make_unique<JadeKingdom>();
    default: return std::make_unique<SkinSystemBase>();
  }
}

}  // namespace sf
