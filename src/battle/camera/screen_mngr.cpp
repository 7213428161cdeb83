#include "battle/camera/screen_mngr.h"

#include "battle/camera/camera_shake.h"
#include "battle/director/battle_kind.h"
#include "battle/director/game_event_manager.h"
#include "battle/director/game_manager.h"
#include "battle/field/goal.h"
#include "engine/render/camera.h"
#include "foundation/popups/popup_manager.h"

namespace sf {
namespace {

/// How far the view may reach beyond the field's ends.
constexpr float kOverhang = 0.6f;
constexpr float kEndlessOverhang = 3.2f;

// How far short of a statue the view stops: in the opening sweep, and on a move.
constexpr float kSweepShortfall = 3;
constexpr float kViewShortfall = 4;

constexpr float kSweepPause = 1;
constexpr float kSweepBackSeconds = 2;

constexpr float kZoomStep = 0.05f;
constexpr float kWideZoom = 8;

bool IsInPlay() { return Battle().isPlaying && !PopupManager::Instance()->HasPopupShowing(); }

/// Where a side's statue stands, or would stand in a level without one.
float StatueX(bool isEnemy) {
  const Goal* goal = Battle().Side(isEnemy).goal;
  return goal ? goal->X() : Field::OwnHalf(isEnemy, Field::kStatueX);
}

/// A view that stops so far short of a statue, on the middle's side of it.
float ShortOf(float statueX, float shortfall) { return statueX - std::copysign(shortfall, statueX); }

}  // namespace

ScreenMngr::ScreenMngr() : camera_(Add<CameraShake>()->Add<Camera>()) { camera_->halfHeight = CAMERA_DEFAULT_ZOOM; }

float ScreenMngr::CameraLimit() const {
  const float spare = (Field::FIELD_W - camera_->View().Size().x) / 2;
  return std::max(0.0f, spare + (IsEndlessBattle() ? kEndlessOverhang : kOverhang));
}

void ScreenMngr::SetX(float x) { position.x = std::clamp(x, -CameraLimit(), CameraLimit()); }

void ScreenMngr::Update() {
  if (IsInPlay()) {
    if (!block_ && !isSweeping_) HandleInput();
    StepZoom();
  }
  // A zoom or a resized window may have moved the limit.
  SetX(position.x);
}

void ScreenMngr::StepZoom() {
  if (zoomDirection_ == 0) return;
  camera_->halfHeight += zoomDirection_ * kZoomStep;
  const bool widens = zoomDirection_ > 0;
  if (widens ? camera_->halfHeight > kWideZoom : camera_->halfHeight <= CAMERA_DEFAULT_ZOOM) {
    isWidened_ = widens;
    zoomDirection_ = 0;
  }
}

Task ScreenMngr::Glide(float x, float seconds) {
  glide_.Kill();
  cameraSpeed_ = 0;
  const Tween glide = TweenValue(position.x, x, seconds, [this](float value) { SetX(value); });
  glide_ = glide;
  co_await Until([&] { return !glide.IsRunning(); });
}

void ScreenMngr::ScrollCamera(float share) {
  glide_.Kill();
  cameraSpeed_ = 0;
  SetX(Lerp(-Field::SAFE_X, Field::SAFE_X, share));
}

Task ScreenMngr::ActiveScreen() {
  isSweeping_ = true;
  co_await Until(IsInPlay);
  co_await Glide(ShortOf(StatueX(true), kSweepShortfall));
  co_await Seconds(kSweepPause);
  if (!Battle().IsOver()) co_await Glide(ShortOf(StatueX(false), kSweepShortfall), kSweepBackSeconds);
  isSweeping_ = false;
  if (!Battle().IsOver()) Battle().OnSweepEnded();
}

Task ScreenMngr::MoveToEnemyGoal() {
  // Without a statue, the enemy comes out of its portal.
  const bool hasStatue = Battle().enemyUnit->goal;
  return Glide(ShortOf(hasStatue ? StatueX(true) : Field::kPortalX, kViewShortfall));
}

Task ScreenMngr::MoveToEnemyGoalRefocement() {
  co_await MoveToEnemyGoal();
  if (Battle().Level_Type() != LevelType::kSurvival2 && !Battle().IsOver()) BattleEvents().EvtReinforcementMessage();
}

Task ScreenMngr::MoveToMyGoal(Action onArrival) {
  if (IsShowpiece()) SubSize();
  co_await Glide(ShortOf(StatueX(false), kViewShortfall));
  if (onArrival) onArrival();
}

Task ScreenMngr::HandleButtonMoveToMyGoal() { return Glide(ShortOf(StatueX(false), kViewShortfall)); }

}  // namespace sf
