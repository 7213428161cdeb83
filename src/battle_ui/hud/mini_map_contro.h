#pragma once

#include "engine/ui/view.h"

namespace sf {

/// The whole field on a strip, with a dot for each soldier. Sliding along it moves the camera, and the button at
/// either end sends the camera to that side's statue.
class MiniMapContro : public Singleton<MiniMapContro, Widget> {
 public:
  MiniMapContro();

  Handle<Slider> btnScroll;

 private:
  void Update() override;
};

}  // namespace sf
