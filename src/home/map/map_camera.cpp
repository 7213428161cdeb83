/*
 * Moves a camera along one axis by drag, glide and zoom, and holds it inside its map. Each frame
 * Update drops the speed if the camera is blocked or pinched, and otherwise lets FollowOrGlide set
 * or reduce it. The subclasses supply the limits through WithinMap, which is applied last, after
 * all movement.
 */
#include "home/map/map_camera.h"

#include "engine/platform/input.h"
#include "foundation/profile/player_data.h"
#include "foundation/settings/global_setting.h"

namespace sf {
namespace {

constexpr float kHalfHeight = 5;
/// In world units a second, each second.
constexpr float kDeceleration = 100;
constexpr float kDefaultZoom = 5.4f;
constexpr float kMinZoom = 4.8f;
constexpr float kMaxZoom = 8;
constexpr float kZoomPerPinchedPixel = 0.03f;

constexpr float kMapLeft = -10;
constexpr float kRoomAfterLastNode = 6;
constexpr float kUprightMapTop = 80;

}  // namespace

MapCamera::MapCamera(int axis) : axis_(axis), zoom_(kDefaultZoom) { halfHeight = kHalfHeight; }

void MapCamera::Awake() {
  GlobalSetting::Instance()->SetScreen(GAME_SCREEN::LEVEL);
  GlobalSetting::Instance()->EvtChangeScene(GAME_SCREEN::LEVEL);
  Time::SetScale(PlayerData::Instance()->x2Speed ? 2 : 1);
  position[axis_] = WithinMap(position[axis_]);
}

void MapCamera::Update() {
  if (IsBlocked()) {
    speed_ = 0;
    return;
  }
  const Input& input = Service<Input>();
  if (input.Touches().size() >= 2) {
    Zoom(-input.Pinch() * kZoomPerPinchedPixel);
    speed_ = 0;
  } else if (Time::Delta() > 0) {
    FollowOrGlide();
  }
  Zoom(-input.Wheel());
  position[axis_] = WithinMap(position[axis_]);
}

void MapCamera::FollowOrGlide() {
  const std::vector<Touch>& touches = Service<Input>().Touches();
  if (!touches.empty() && touches[0].phase != Touch::Phase::Ended) {
    // Zoom counts here only: at 5.4 on a screen 1080 pixels high, one pixel is 0.01 units, while
    // halfHeight stays as it is.
    const float unitsPerPixel = zoom_ * 2 / Service<Screen>().size.y;
    const Vec2 pull{-touches[0].delta.x, touches[0].delta.y};
    // The division cancels against the multiplication below, so a drag moves the camera by the
    // finger's own distance. What remains in speed_ feeds the glide after release.
    speed_ = pull[axis_] * unitsPerPixel / Time::Delta();
  } else {
    // Slows by 100 units a second each second, so a speed of 50 runs out in half a second. The max
    // stops it at zero instead of turning it round.
    speed_ = std::copysign(std::max(std::abs(speed_) - kDeceleration * Time::Delta(), 0.0f), speed_);
  }
  position[axis_] += speed_ * Time::Delta();
}

void MapCamera::Zoom(float change) { zoom_ = std::clamp(zoom_ + change, kMinZoom, kMaxZoom); }

float ScrollHoriizontal::WithinMap(float x) const {
  const Vec2 screen = Service<Screen>().size;
  const float halfWidth = halfHeight * screen.x / screen.y;
  // With the last node at 40 and a screen twice as wide as high, halfWidth is 10 and x stays
  // within 0 to 36. The max is applied last, so the left edge wins if the map is narrower than the
  // view.
  return std::max(std::min(x, lastNodeX_ + kRoomAfterLastNode - halfWidth), kMapLeft + halfWidth);
}

bool ScrollHoriizontal::IsBlocked() const { return block || GlobalSetting::Instance()->isShowTutorial; }

float Scroll::WithinMap(float y) const { return std::clamp(y, 0.0f, kUprightMapTop); }

}  // namespace sf
