#pragma once

#include "engine/ui/view.h"

namespace sf {

/// The bottom of the HUD: a switch, the tray that it turns from train buttons to boosters and back, and the orders.
class BottomBar : public Widget {
 public:
  BottomBar();

  Handle<Button> btnSwicth;
  /// Exactly one of the two is shown.
  Handle<Widget> unitLayout;
  Handle<Widget> boosterLayout;

  /// Takes over the army's controls, which keep their places.
  void Host(Widget& trainBar, Widget& orderBar);

  /// The switch's tap. While boosters are locked, it only tells when they come.
  void HandleButtonSwitch();
  /// Opens the booster bar for a player who has not unlocked it yet.
  void HandleButtonSwitchTutorial();
  /// Turns the tray without a sound, locked or not.
  void ShowBoosters(bool isShown);

 private:
  void Update() override;

  Handle<Picture> iconBtnSwitch_;
  Handle<Label> caption_;
  Handle<Widget> lock_;
  /// Shows while a timed booster works.
  Handle<Widget> clock_;
};

}  // namespace sf
