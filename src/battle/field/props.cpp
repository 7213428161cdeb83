#include "battle/field/props.h"

#include "engine/core/random.h"
#include "engine/render/sprite.h"

namespace sf {
namespace {

constexpr float kPortalSeconds = 4.5f;
/// Behind everybody who steps out of it.
constexpr float kPortalDrawDepth = Field::kMiddleZ + 0.8f;

}  // namespace

Barricade::Barricade(FieldPoint place) {
  Add<Sprite>("field/barricade");
  SetPosition(place.x, 0, place.z);
  SetScale(0.4f);
}

void Barricade::ResetScale() { scale = {X() > 0 ? -displayScale : displayScale, displayScale}; }

Portal::Portal(bool isEnemy, float x, float speed) : Skeleton(isEnemy ? "fx/portal_enemy" : "fx/portal_player") {
  position = Field::ToWorld(x, Random::Range(-0.7f, 0.3f), Field::kMiddleZ);
  order = Field::DrawOrder(kPortalDrawDepth);
  // Its troops come in real time, so it opens and closes in real time.
  realTime = true;
  timeScale = speed;
  Play("animation");
}

void Portal::Start() {
  AfterReal(kPortalSeconds, [this] { Destroy(); });
}

}  // namespace sf
