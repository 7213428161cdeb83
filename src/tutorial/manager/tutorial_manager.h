#pragma once

#include "engine/core/engine.h"

namespace sf {

/// Lives for the whole run. Into every battle scene it puts the tutorial hub, the lessons' board and hands, and the two
/// lessons, each of which decides for itself whether its time has come.
class TutorialManager : public Singleton<TutorialManager> {
 public:
  TutorialManager() : Singleton("TutorialManager") {}

 private:
  void Awake() override;
  void HandleSceneLoaded(const std::string& scene);
};

}  // namespace sf
