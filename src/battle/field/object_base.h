#pragma once

#include "battle/field/field.h"
#include "engine/core/node.h"

namespace sf {

/// Anything that has a place on the battlefield. Each frame its place decides where, and in what order, it is drawn.
///
/// The place is read by anyone but written only through the setters, since a unit must tell its side's foe index of
/// every move (see UnitBase::SetGround).
class ObjectBase : public Node {
 public:
  /// Added to the height on the screen.
  float offsetY = 0;
  /// How large its art is drawn; takes hold with ResetScale.
  float displayScale = 0.4f;

  float X() const { return x_; }
  /// The height above the ground.
  float Y() const { return y_; }
  float Z() const { return z_; }
  FieldPoint Ground() const { return {x_, z_}; }

  /// Puts it there at once, and draws it there. A unit overrides it to tell its foe index.
  virtual void SetPosition(float px, float py, float pz);

  /// Sets the display scale to 1.2 times `customScale`.
  void SetScale(float customScale);
  /// Applies the display scale, facing the object's own way.
  virtual void ResetScale() { scale = Vec2(displayScale); }

 protected:
  void Update() override { UpdateTransform(); }
  void UpdateTransform();

  /// Moves it for the next UpdateTransform, as it does from frame to frame. UnitBase hides it with one of its own.
  void SetGround(FieldPoint point) {
    x_ = point.x;
    z_ = point.z;
  }
  void SetHeight(float height) { y_ = height; }

 private:
  float x_ = 0;
  float y_ = 0;
  float z_ = 0;
};

}  // namespace sf
