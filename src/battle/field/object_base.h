#pragma once

#include "battle/field/field.h"
#include "engine/core/node.h"

namespace sf {

/// Anything that has a place on the battlefield. Each frame its place decides where, and in what order, it is drawn.
class ObjectBase : public Node {
 public:
  float x = 0;
  float y = 0;
  float z = 0;
  /// Added to the height on the screen.
  float offsetY = 0;
  /// How large its art is drawn; takes hold with ResetScale.
  float displayScale = 0.4f;

  void SetPosition(float px, float py, float pz);
  FieldPoint Ground() const { return {x, z}; }

  /// Sets the display scale to 1.2 times `customScale`.
  void SetScale(float customScale);
  /// Applies the display scale, facing the object's own way.
  virtual void ResetScale() { scale = Vec2(displayScale); }

 protected:
  void Update() override { UpdateTransform(); }
  void UpdateTransform();
};

}  // namespace sf
