#pragma once

#include "engine/core/node.h"
#include "engine/core/random.h"

namespace sf {

/// The camera's mount. A shake is an offset of its own, so the view always comes back to where it was.
class CameraShake : public Singleton<CameraShake> {
 public:
  /// For heavy blows. With `isVibrate`, now and then the device vibrates too.
  void Vibrate(float shakeDuration, float shakeAmount, bool isVibrate);
  /// For a falling statue. The device vibrates too.
  void VibrateGoal(float shakeDuration, float shakeAmount);
  void StopVibrate();
  /// Unless the player has switched vibration off.
  static void VibrateDevice();

 private:
  void Update() override;

  float shakeDuration_ = 0;
  float shakeAmount_ = 0;
  RandomSource jitter_{1};
};

}  // namespace sf
