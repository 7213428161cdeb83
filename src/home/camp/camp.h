#pragma once

#include "engine/core/node.h"

namespace sf {

/// What lies behind the hub's buttons: the army's camp in its home meadow, with the soldiers that have joined it.
class Camp : public Node {
 public:
  Camp();

 private:
  void LateUpdate() override;
};

}  // namespace sf
