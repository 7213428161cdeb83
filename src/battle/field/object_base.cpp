/*
 * Writes an object's place and turns it into the drawn position and draw order, with offsetY added
 * to the height.
 */
#include "battle/field/object_base.h"

namespace sf {

void ObjectBase::SetPosition(float px, float py, float pz) {
  SetGround({px, pz});
  SetHeight(py);
  UpdateTransform();
}

void ObjectBase::SetScale(float customScale) {
  displayScale = customScale * 1.2f;
  ResetScale();
}

void ObjectBase::UpdateTransform() {
  position = Field::ToWorld(x_, y_ + offsetY, z_);
  order = Field::DrawOrder(z_);
}

}  // namespace sf
