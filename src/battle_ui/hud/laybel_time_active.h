#pragma once

#include "engine/ui/view.h"
#include "foundation/types/progress_types.h"

namespace sf {

/// A working booster's icon, with a shade that empties and the seconds that are left. It hides when they are up.
class LaybelTimeActive : public Widget {
 public:
  LaybelTimeActive(PowerupName booster, int seconds);

  const int duration;

  /// Starts a fresh run.
  void HandleCountTime();
  /// Adds `duration` to what was left of a fresh run, or to the whole of an extended one.
  void HandlePlusTime();

 private:
  /// Empties the shade from where it stands.
  void RunFor(float seconds);

  Handle<Picture> mask_;
  Handle<Label> tmpText_;
  /// The length of an extended run; 0 in a fresh one.
  float durationPlus_ = 0;
};

/// A row for such labels.
class LaybelTimeActiveControler : public Singleton<LaybelTimeActiveControler, Widget> {
 public:
  LaybelTimeActiveControler();
};

}  // namespace sf
