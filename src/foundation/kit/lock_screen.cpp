/*
 * Switches a set of buttons off when the node is enabled and on again when it is disabled, and
 * decides from that state which level nodes ignore taps.
 */
#include "foundation/kit/lock_screen.h"

#include "foundation/profile/player_data.h"

namespace sf {
namespace {

constexpr int kLastTutorialLevel = 2;

}  // namespace

LockScreen::LockScreen(std::vector<Handle<Widget>> buttons) : buttons_(std::move(buttons)) { SetActive(false); }

bool LockScreen::BlocksLevel(int level) const {
  if (!wasLocked_ || level > kLastTutorialLevel) return false;
  // With 1 as the highest level, level 1 is blocked while the lock is active, and level 2 once it
  // is lifted.
  return (level == PlayerData::Instance()->HighestLevel()) == IsActive();
}

void LockScreen::OnEnable() {
  wasLocked_ = true;
  SetButtonsInteractable(false);
  locked();
}

void LockScreen::OnDisable() {
  // An inactive parent means that the whole map is going, so the buttons stay off.
  if (!Parent()->IsActiveInTree()) return;
  SetButtonsInteractable(true);
  lifted();
}

void LockScreen::SetButtonsInteractable(bool interactable) {
  for (Widget* button : buttons_) {
    if (button) button->interactable = interactable;
  }
}

}  // namespace sf
