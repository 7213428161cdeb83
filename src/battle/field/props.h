#pragma once

#include "battle/field/object_base.h"
#include "engine/anim/skeleton.h"

namespace sf {

/// Stakes behind a statue, pointing at the middle of the field. They are only for show.
class Barricade : public ObjectBase {
 public:
  explicit Barricade(FieldPoint place);

  void ResetScale() override;
};

/// The opening through which summoned troops step. It closes by itself, also while the battle is paused.
class Portal : public Skeleton {
 public:
  Portal(bool isEnemy, float x, float speed);

 private:
  void Start() override;
};

}  // namespace sf
