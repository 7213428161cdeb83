/*
 * Flies an arrow along an arc from shooter to mark and deals its damage on arrival. Loose fixes
 * the speed, the heights and the arc once; Update then advances along the ground and derives the
 * height from the share of the way still left.
 */
#include "units/projectiles/arrow.h"

#include "battle/unit/unit_base.h"
#include "engine/core/pool.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/render/trail.h"
#include "foundation/audio/sound_manager.h"

namespace sf {
namespace {

constexpr float kSpeed = 15;
/// A shot of this length rises this high. Shorter ones flatten with the square, longer ones rise in proportion.
constexpr float DISTANCE_MAX = 10;
constexpr float ARC_HEIGHT_MAX = 2;

constexpr std::array kShotClips{"battle/arrow_shot_1", "battle/arrow_shot_2", "battle/arrow_shot_3"};
constexpr std::array kHitClips{"battle/arrow_hit_1", "battle/arrow_hit_2", "battle/arrow_hit_3"};

float ArcHeight(float distance) {
  const float share = distance / DISTANCE_MAX;
  // A shot of 5 rises 0.5 (2 × 0.5 × 0.5), one of 10 rises 2, and one of 20 rises 4.
  return ARC_HEIGHT_MAX * share * std::min(share, 1.0f);
}

}  // namespace

Arrow::Arrow() {
  Trail* trail = Add<Trail>();
  trail->image = Image("field/trail");
  trail->width = 0.06f;
  trail->seconds = 0.14f;
  trail->alpha = 0.7f;
  Add<Sprite>("field/arrow");
}

Arrow* Arrow::Loose(UnitBase& shooter, UnitBase& mark, bool isArcherRain) {
  Arrow* arrow = Spawn<Arrow>();
  // Launch comes first, since the start height, the full distance and the halved damage are read
  // from the arrow below.
  arrow->Launch(shooter, mark, 0);
  arrow->speed_ = kSpeed;
  arrow->startHeight_ = arrow->Y();
  arrow->endHeight_ = mark.Template().arrowHeight * Random::Range(0.7f, 1.1f);
  arrow->arcHeight_ = ArcHeight(arrow->FullDistance());
  if (isArcherRain) {
    // Arrows of a rain vary in speed and arc so that they do not fly as one, and each does half
    // damage.
    arrow->speed_ *= Random::Range(0.7f, 1.2f);
    arrow->arcHeight_ *= Random::Range(1.2f, 2.0f);
    arrow->damage_ /= 2;
  }
  SoundManager::Instance()->AssignSO(&shooter, Random::Pick(kShotClips));
  return arrow;
}

void Arrow::Update() {
  if (Advance(speed_)) {
    // The target may be gone by now; the arrow then vanishes without a hit.
    if (UnitBase* victim = target_) {
      SoundManager::Instance()->AssignSO(victim, Random::Pick(kHitClips));
      victim->Hit(damage_, owner_, false);
    }
    return Despawn();
  }
  // This runs from 1 at the start to 0 at the mark, and a shot of no length counts as arrived
  // instead of dividing by zero.
  const float left = FullDistance() > 0 ? Clamp01(DistanceLeft() / FullDistance()) : 0;
  // The arc term is 0 at both ends and full halfway. From height 1 to 0.5 with an arc of 2, the
  // middle lies at 0.75 + 2 = 2.75.
  SetHeight(Lerp(endHeight_, startHeight_, left) + 4 * left * (1 - left) * arcHeight_);
  TurnIntoFlight();
}

}  // namespace sf
