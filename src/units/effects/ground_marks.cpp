/*
 * Marks that lie on the field for a time. Cracks and stains set themselves up in OnEnable, while
 * bones wait for RandomCoutTime, which needs to know the kind of the dead unit. Those that go do
 * so through FadeAway, which fades for a second and then despawns.
 */
#include "units/effects/ground_marks.h"

#include "engine/core/format.h"
#include "engine/core/random.h"

namespace sf {
namespace {

constexpr float kCrackSeconds = 3;
constexpr float kCrackAlpha = 0.8f;
constexpr float kCrackStayChance = 0.1f;
constexpr float kStainSeconds = 10;
constexpr float kStainStayChance = 0.7f;

void FadeAway(Node& mark) {
  mark.FadeTo(0, 1).OnComplete([&mark] { mark.Despawn(); });
}

std::array<const char*, 3> RemainsOf(UnitType type) {
  switch (type) {
    case UnitType::SPEAR: return {"Bone4", "Bone2", "Spearman"};
    case UnitType::MAGE: return {"Bone", "Bone2", "Mage"};
    case UnitType::GIANT: return {"Bone3", "Bone2", "Giant"};
    default: return {"Skull", "Bone", "Swordman"};
  }
}

}  // namespace

void CrackEffect::OnEnable() {
  image = Format("fx/crack{0}", Random::Range(0, 4));
  rotation = Random::Range(-4.0f, 4.0f);
  alpha = kCrackAlpha;
  // isLeave is read when the three seconds are up, so a caller can still set it after the crack
  // has been enabled.
  After(kCrackSeconds, [this] {
    if (!isLeave || !Random::Chance(kCrackStayChance)) FadeAway(*this);
  });
}

void BloodOnGroundEffect::OnEnable() {
  image = Format("fx/splat{0}", Random::Range(0, 2));
  alpha = 1;
  scale = Vec2(0);
  ScaleTo(1, 1);
  // The roll decides who gets a timer: about three stains in ten do, and the rest have nothing
  // that would remove them.
  if (!Random::Chance(kStainStayChance)) After(kStainSeconds, [this] { FadeAway(*this); });
}

void BoneEffect::RandomCoutTime(UnitType unitType) {
  alpha = 1;
  Stop();
  Play(Random::Pick(RemainsOf(unitType)));
  After(Random::Range(10, 90), [this] { FadeAway(*this); });
}

}  // namespace sf
