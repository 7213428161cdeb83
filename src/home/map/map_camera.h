#pragma once

#include "engine/render/camera.h"

namespace sf {

/// A camera that follows a finger along one axis, glides on after a flick and stays within its map. A pinch or the
/// wheel changes how far a drag carries it, but not the picture.
class MapCamera : public Camera {
 public:
  /// While set, it ignores all input, and whoever moves it keeps it within the map.
  bool block = false;

  /// The nearest place along its axis at which the view is within the map.
  virtual float WithinMap(float place) const = 0;

 protected:
  /// 0 is x and 1 is y.
  explicit MapCamera(int axis);

  virtual bool IsBlocked() const { return block; }

 private:
  void Awake() override;
  void Update() override;
  void FollowOrGlide();
  void Zoom(float change);

  const int axis_;
  float zoom_;
  /// In world units a second.
  float speed_ = 0;
};

/// The camera of the campaign map. It also rests while a tutorial is showing.
class ScrollHoriizontal : public MapCamera {
 public:
  explicit ScrollHoriizontal(float lastNodeX) : MapCamera(0), lastNodeX_(lastNodeX) {}

  float WithinMap(float x) const override;

 private:
  bool IsBlocked() const override;

  const float lastNodeX_;
};

/// The camera for a map that runs upwards.
class Scroll : public MapCamera {
 public:
  Scroll() : MapCamera(1) {}

  float WithinMap(float y) const override;
};

}  // namespace sf
