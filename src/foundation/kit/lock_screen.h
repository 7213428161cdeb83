#pragma once

#include "engine/ui/widget.h"

namespace sf {

/// The campaign map's tutorial lock: while it is active, the map's buttons rest. It starts inactive.
class LockScreen : public Node {
 public:
  explicit LockScreen(std::vector<Handle<Widget>> buttons);

  /// Whether the node of a level, counted from 1, ignores taps. Only the first two ever do: under the lock the one that
  /// is the highest level won, and once the lock has been lifted the others.
  bool BlocksLevel(int level) const;

  Signal<> locked;
  /// Not raised when the map itself goes.
  Signal<> lifted;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void SetButtonsInteractable(bool interactable);

  std::vector<Handle<Widget>> buttons_;
  bool wasLocked_ = false;
};

}  // namespace sf
