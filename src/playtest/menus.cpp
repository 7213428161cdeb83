/*
 * Brings a driver to a known menu, first by storing progress and then by tapping as a player
 * would. EnterMap sets out from the hub where EnterHub ends.
 */
#include "playtest/menus.h"

#include "foundation/storage/keys.h"

namespace sf::playtest {

void BecomeReturningPlayer(int levelsWon) {
  Prefs().SetInt("highest_level", levelsWon);
  for (const char* key :
       {Sync::FIRSTTIMEOPPEN, "TUTORIAL_GAMEPLAY", "TUTORIAL_RETREAT", "FIRST_TIME_VISITING_HOME", "review"}) {
    Prefs().SetInt(key, 1);
  }
}

void EnterHub(Driver& driver, int levelsWon) {
  // Stored before Start, so the game's first frame finds them.
  BecomeReturningPlayer(levelsWon);
  driver.Start();
  driver.Step(2);
  Prefs().SetInt("SHOW_PACKS", 1);
  driver.UntilScene(Const::SCENE_HOME);
  driver.Wait(1.2f);
}

void EnterMap(Driver& driver) {
  driver.Tap("HomeManager/campaign");
  driver.UntilNode("PopupConfirm");
  driver.Wait(1);
}

}  // namespace sf::playtest
