#include "battle/field/object_base.h"

namespace sf {

void ObjectBase::SetPosition(float px, float py, float pz) {
  x = px;
  y = py;
  z = pz;
  UpdateTransform();
}

void ObjectBase::SetScale(float customScale) {
  displayScale = customScale * 1.2f;
  ResetScale();
}

void ObjectBase::UpdateTransform() {
  position = Field::ToWorld(x, y + offsetY, z);
  order = Field::DrawOrder(z);
}

}  // namespace sf
