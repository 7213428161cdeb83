/*
 * Turns touches and the wheel into camera movement and orders for units. Two fingers zoom, a new
 * touch picks a unit, a held one drags, and otherwise the view coasts on the speed that the drag
 * left in cameraSpeed_. Nothing here keeps position.x within the field's limit; Update clamps it
 * after HandleInput.
 */
#include "battle/camera/screen_mngr.h"
#include "battle/controls/player_unit_order_board_ui.h"
#include "battle/unit/unit_base.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"

namespace sf {
namespace {

constexpr float kZoomPerPinchPixel = 0.03f;
/// A finger's moves reach the frames unevenly, so its speed is an average, in which the newest frame has this share.
constexpr float kSpeedSmoothing = 0.35f;

/// The dead, and those thrown off their feet, are not to be torn out of their states.
void Instruct(UnitBase* unit, UnitState state) {
  if (unit && unit->live && unit->state != UnitState::DISABLED && unit->state != UnitState::RECOVER) {
    unit->state = state;
  }
}

bool TakesOrders(const UnitBase& unit) {
  return !unit.IsEnemy() && (IsTrainable(unit.type) || unit.type == UnitType::MINION);
}

}  // namespace

void ScreenMngr::HandleInput() {
  const Input& input = Service<Input>();
  const std::vector<Touch>& touches = input.Touches();
  if (touches.size() >= 2) {
    cameraSpeed_ = 0;
    ZoomBy(-input.Pinch() * kZoomPerPinchPixel);
  } else if (touches.empty() || touches.front().phase == Touch::Phase::Ended) {
    Coast();
  } else if (touches.front().phase == Touch::Phase::Began) {
    cameraSpeed_ = 0;
    HandleTap(touches.front().position);
  } else {
    Drag(touches.front().delta.x);
  }
  ZoomBy(-input.Wheel());
}

void ScreenMngr::HandleTap(Vec2 pixel) {
  UnitBase* unit = Pick<UnitBase>(camera_->ScreenToWorld(pixel));
  if (!unit) return ReleaseUnit();

  // Must come before followObj_ changes. A second tap on the same soldier thus sends it to
  // FORMATION and then back to NONE.
  Instruct(followObj_, UnitState::FORMATION);
  followObj_ = unit;
  if (!TakesOrders(*unit)) return;
  PlayerUnitOrderBoardUI::Instance()->Show(*unit);
  Instruct(unit, UnitState::NONE);
}

void ScreenMngr::ReleaseUnit() {
  Instruct(std::exchange(followObj_, nullptr), UnitState::FORMATION);
  PlayerUnitOrderBoardUI::Instance()->Hide();
}

void ScreenMngr::Drag(float pixels) {
  // Pixels become world units: with a view 20 wide on a screen of 1000 pixels, a drag of 100 moves
  // the camera 2 the other way.
  const float distance = -pixels * camera_->View().Size().x / Service<Screen>().size.x;
  position.x += distance;
  // The check avoids a division by zero in a frame that takes no time.
  cameraSpeed_ = Time::Delta() > 0 ? Lerp(cameraSpeed_, distance / Time::Delta(), kSpeedSmoothing) : 0;
}

void ScreenMngr::Coast() {
  cameraSpeed_ = MoveTowards(cameraSpeed_, 0, CAMERA_DECELERATION * Time::Delta());
  position.x += cameraSpeed_ * Time::Delta();
}

void ScreenMngr::ZoomBy(float amount) {
  if (amount != 0) camera_->halfHeight = std::clamp(camera_->halfHeight + amount, CAMERA_MIN_ZOOM, CAMERA_MAX_ZOOM);
}

}  // namespace sf
