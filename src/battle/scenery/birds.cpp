#include "battle/scenery/birds.h"

#include <cmath>

#include "engine/core/pool.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"

namespace sf {
namespace {

/// The right spawn point; the left one mirrors it.
constexpr Vec2 kSpawnPoint{44, 4.2f};
constexpr float kDespawnMargin = 2;
constexpr float kChanceFromLeft = 0.4f;
// World units in each frame.
constexpr float kMinSpeed = 0.03f;
constexpr float kMaxSpeed = 0.055f;
constexpr float kMinScale = 0.5f;
constexpr float kMaxScale = 1.2f;

}  // namespace

Bird::Bird() : Skeleton("bird"), speed_(Random::Range(kMinSpeed, kMaxSpeed)) {
  scale = Vec2(Random::Range(kMinScale, kMaxScale));
  realTime = true;
  Loop("fly");
}

void Bird::Face(bool right) { scale.x = right ? -scale.y : scale.y; }

void Bird::Update() {
  Skeleton::Update();
  position.x -= std::copysign(speed_, scale.x);
  if (std::abs(position.x) > kSpawnPoint.x + kDespawnMargin) Despawn();
}

void BirdSpawner::Start() {
  // Pictured with the scene, so that the first bird does not stall the fight it flies over. Its bitmaps take room in the
  // atlas ahead of the scene's, which then lie a little further along a shelf: the same bitmaps, whose soft edges the
  // sampler rounds a level otherwise here and there at another place. Neither place is the more exact one.
  if (const Camera* camera = Camera::Instance()) {
    WarmUpSkins("bird", {}, glm::length(camera->WorldToScreen().xAxis) * (kMinScale + kMaxScale) / 2);
  }
  After(Random::Range(2.0f, 8.0f), [this] { SpawnBird(); });
}

void BirdSpawner::SpawnBird() {
  const bool fromLeft = Random::Chance(kChanceFromLeft);
  const Vec2 start{fromLeft ? -kSpawnPoint.x : kSpawnPoint.x, kSpawnPoint.y + Random::Range(-2.0f, 2.5f)};
  Spawn<Bird>(start, this)->Face(fromLeft);
  After(Random::Range(1.0f, 5.0f), [this] { SpawnBird(); });
}

}  // namespace sf
