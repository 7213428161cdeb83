#pragma once

#include "battle/controls/order_buttons.h"
#include "engine/platform/store.h"
#include "support/hud_test.h"
#include "tutorial/manager/tutorial_manager.h"
#include "tutorial/overlay/new_tutorial_manager.h"
#include "tutorial/overlay/tutorial_board.h"

namespace sf {

/// A battle with its HUD and the lessons, as the game's start-up gives them to every battle scene.
class LessonTest : public HudTest {
 protected:
  LessonTest() { Persistent().Add<TutorialManager>(); }

  static NewTutorialManager& Overlay() { return *NewTutorialManager::Instance(); }
  static TutorialBoard& Board() { return Overlay().Board(); }
  static bool IsOrderOpen(GlobalOrder order) { return ArmyOrderButtons::Instance()->ButtonOf(order).IsInteractable(); }
  static int OnField(UnitType type) { return static_cast<int>(Side(kPlayer).UnitsOf(type).size()); }
};

}  // namespace sf
