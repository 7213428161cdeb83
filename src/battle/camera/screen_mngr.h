#pragma once

#include "engine/core/node.h"

namespace sf {

class Camera;
class UnitBase;

/// Slides the battle's camera along the field: in the opening sweep, under the player's finger, and to the statues on
/// request. It also turns a tap on a soldier into the order board. It holds the scene's Camera and CameraShake.
class ScreenMngr : public Singleton<ScreenMngr> {
 public:
  // A zoom is half the view's height, in world units.
  static constexpr float CAMERA_DEFAULT_ZOOM = 5.4f;
  static constexpr float CAMERA_MIN_ZOOM = 4.8f;
  static constexpr float CAMERA_MAX_ZOOM = 8.4f;
  /// How fast a flung view slows down, in units a second each second.
  static constexpr float CAMERA_DECELERATION = 100;

  ScreenMngr();

  /// Keeps the player's hands off, for a story, a tutorial or a message. The opening sweep has a lock of its own.
  void Lock() { block_ = true; }
  void Unlock() { block_ = false; }

  /// Starts the opening sweep, as soon as the battle runs and no popup covers it.
  Task ActiveScreen();
  bool IsSweeping() const { return isSweeping_; }

  // Each move takes a second of game time, and replaces the one before.
  Task MoveToEnemyGoal();
  /// Then has the reinforcement message shown.
  Task MoveToEnemyGoalRefocement();
  /// `onArrival` runs once, even if the move is cut short.
  Task MoveToMyGoal(Action onArrival = {});
  /// The same move for a button of the HUD, which leaves the showpiece's wide view as it is.
  Task HandleButtonMoveToMyGoal();
  void MoveToAPoint(float x) { Glide(x); }
  /// Jumps to a share of the way from the player's end of the field to the enemy's.
  void ScrollCamera(float share);

  /// Widen the view, and narrow it again, a little in each frame of play.
  void PlusSize() { zoomDirection_ = 1; }
  void SubSize() { zoomDirection_ = -1; }
  /// Whether the last of those to finish was PlusSize.
  bool IsWidened() const { return isWidened_; }

  /// Sends the soldier that was tapped back to its place, and closes the order board.
  void ReleaseUnit();

  /// How far from the middle the view's centre may go.
  float CameraLimit() const;

 private:
  void Update() override;
  /// Ends on arrival, or when another glide takes over.
  Task Glide(float x, float seconds = 1);
  void SetX(float x);
  void StepZoom();

  // The player's hands (camera_input.cpp).
  void HandleInput();
  void HandleTap(Vec2 pixel);
  void Drag(float pixels);
  void Coast();
  void ZoomBy(float amount);

  Camera* camera_;
  Tween glide_;
  bool block_ = false;
  bool isSweeping_ = false;
  float cameraSpeed_ = 0;
  float zoomDirection_ = 0;
  bool isWidened_ = false;
  /// The unit that was tapped last. The next tap sends it back to its place.
  Handle<UnitBase> followObj_;
};

}  // namespace sf
