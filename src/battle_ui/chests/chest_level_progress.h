#pragma once

#include "engine/ui/view.h"

namespace sf {

class Animator;

/// The campaign map's bar of stars, with the chest that three of them open.
class ChestLevelProgress : public Singleton<ChestLevelProgress, Widget> {
 public:
  ChestLevelProgress();

  /// If a level has just been won for the first time, its star flies in and is counted. Otherwise it ends at once.
  Task CheckCondition();
  /// Reads the stars anew.
  void HandleClosePopup();

 private:
  void Start() override { HandleClosePopup(); }
  void OnChestClick();

  Handle<Widget> star_;
  Handle<ProgressBar> chestProgress_;
  Handle<Label> tvProcess_;
  Handle<Button> btnChest_;
  Handle<Widget> glow_;
  Handle<Animator> chestAnim_;
};

}  // namespace sf
