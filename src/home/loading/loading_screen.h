#pragma once

#include "engine/ui/view.h"

namespace sf {

/// The first scene: the logo and a bar, and then the way to the hub or, for a new player, into the first battle.
class LoadingScreen : public Singleton<LoadingScreen, Canvas> {
 public:
  LoadingScreen();

 private:
  void Start() override;
  void Update() override;
  void SetupBackground();
  void ShowProgress(float share);
  Task LoadToHomeScene();

  Handle<ProgressBar> loadBar_;
  Handle<Label> tvPecent_;
  Handle<Picture> background_;
  /// Covers the picture until a theme is known.
  Handle<Widget> initialBackground_;
  double startTime_ = 0;
  bool activeLoadScene_ = false;
};

}  // namespace sf
