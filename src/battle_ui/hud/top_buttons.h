#pragma once

#include "engine/ui/view.h"
#include "foundation/kit/controls.h"
#include "foundation/types/play_state.h"

namespace sf {

class BasePopup;

/// Which of the HUD's top buttons a battle has.
struct TopButtonSet {
  bool pause = false;
  bool quit = false;
  bool doubleSpeed = false;
  bool help = false;

  bool operator==(const TopButtonSet&) const = default;
};

/// Only a battle that can be tried again at no cost can be paused; any other can be given up.
TopButtonSet TopButtonsFor(PLAY_MODE mode, PLAYER_STATUS status);

/// The HUD's top right corner: help, double speed, and pause or quit. The first two levels go without it.
class TopButtons : public Widget {
 public:
  TopButtons();

  Handle<Button> buttonPause;

  void ShowPausePopup();
  /// Asks first, while the battle goes on.
  void OnQuitClick();

 private:
  void Awake() override;
  void ShowSpeed();

  Handle<ChunkyButton> btnSuport_;
  Handle<Label> tvBtnSuport_;
  /// The quit question, while it is open.
  Handle<BasePopup> question_;
};

}  // namespace sf
