#include "battle/unit/hp_bar.h"

#include "engine/core/time.h"
#include "engine/render/painter.h"

namespace sf {
namespace {

constexpr Color kPlayerFill = Color::Hex(0x7ddc4a);
constexpr Color kEnemyFill = Color::Hex(0xff5a48);
constexpr float kShowSeconds = 3;
constexpr float kFlashSeconds = 0.5f;
constexpr float kFillLeftEnd = -0.37f;
/// Over every unit, whatever its depth.
constexpr int kOrderAboveOwner = 1200;

}  // namespace

HpBar::HpBar() : frameImage_("field/hp_frame"), fillImage_("field/hp_fill") { order = kOrderAboveOwner; }

void HpBar::Init(bool isEnemy, float maxHP) {
  fillColor_ = isEnemy ? kEnemyFill : kPlayerFill;
  maxHP_ = maxHP;
  fill_ = 1;
  scale = {1, 1};
  hideAt_ = flashEndsAt_ = 0;
}

void HpBar::SetHP(float value) {
  fill_ = value > 0 ? std::min(value / maxHP_, 1.0f) : 0;
  hideAt_ = Time::Now() + kShowSeconds;
  SetActive(true);
}

bool HpBar::IsShown() const { return alwaysShow_ || (fill_ > 0 && Time::Now() < hideAt_); }

void HpBar::ShowAlways() {
  alwaysShow_ = true;
  SetActive(true);
}

// A bar out of view rests until it is shown again, so that drawing passes it over: a battle has hundreds of bars, and
// shows few of them at a time.
void HpBar::LateUpdate() {
  if (!IsShown()) SetActive(false);
}

void HpBar::Hit(Color flash) {
  flash_ = flash;
  flashEndsAt_ = Time::Now() + kFlashSeconds;
}

void HpBar::SetZombieBar() {
  scale += Vec2(0.3f, 0.25f);
  fillColor_ = kWhite;
}

void HpBar::Draw(Painter& painter) const {
  if (!IsShown()) return;
  constexpr float kPixel = 1 / kPixelsPerUnit;
  const float flash = Clamp01(static_cast<float>(flashEndsAt_ - Time::Now()) / kFlashSeconds);
  // Both in one go, each keeping where its picture was found: a battle shows hundreds of bars.
  SpriteRoom<2> room(painter);
  if (frameImage_)
    room.Add(frameImage_.Data(), Transform::From({}, 0, Vec2(kPixel)), kWhite, Blend::Normal, &frameKnown_);
  if (fillImage_) {
    room.Add(fillImage_.Data(), Transform::From({kFillLeftEnd, 0}, 0, {kPixel * fill_, kPixel}),
             Lerp(fillColor_, flash_, flash), Blend::Normal, &fillKnown_);
  }
  room.HandOn();
}

}  // namespace sf
