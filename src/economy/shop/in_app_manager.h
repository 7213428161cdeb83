#pragma once

#include "engine/core/node.h"

namespace sf {

/// Has the app store update the game, which it does as it starts, and ask for a review. Nothing waits for either, and
/// their outcome is only logged.
class InAppManager : public Singleton<InAppManager> {
 public:
  /// Made on first use; it ends with the scene.
  static InAppManager* Instance();

  void Review();
  void CheckAppUpdate();

 private:
  void Start() override { CheckAppUpdate(); }
};

}  // namespace sf
