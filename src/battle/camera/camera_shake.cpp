#include "battle/camera/camera_shake.h"

#include "engine/platform/device.h"
#include "foundation/profile/player_data.h"

namespace sf {
namespace {

/// A shake runs out this many times faster than its duration says.
constexpr float kDecreaseFactor = 2;
constexpr float kVibrateChance = 0.3f;

}  // namespace

void CameraShake::Vibrate(float shakeDuration, float shakeAmount, bool isVibrate) {
  shakeDuration_ = shakeDuration;
  shakeAmount_ = shakeAmount;
  if (isVibrate && jitter_.Value() < kVibrateChance) VibrateDevice();
}

void CameraShake::VibrateGoal(float shakeDuration, float shakeAmount) {
  Vibrate(shakeDuration, shakeAmount, false);
  VibrateDevice();
}

void CameraShake::StopVibrate() { shakeDuration_ = 0; }

void CameraShake::VibrateDevice() {
  if (!PlayerData::Instance()->LockVibrate()) Service<Device>().Vibrate();
}

void CameraShake::Update() {
  position = {};
  // A pause holds the picture still.
  if (shakeDuration_ <= 0 || Time::Delta() == 0) return;
  const Vec2 direction = Direction(jitter_.Range(0.0f, 360.0f));
  position = direction * jitter_.Range(0.0f, shakeAmount_);
  shakeDuration_ -= Time::Delta() * kDecreaseFactor;
}

}  // namespace sf
