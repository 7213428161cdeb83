/*
 * Switches the camera between its normal and its widened view. The button keeps no state: both the
 * tap and the icon ask ScreenMngr.
 */
#include "battle/controls/zoom_button.h"

#include "battle/camera/screen_mngr.h"
#include "battle/director/battle_kind.h"
#include "engine/ui/view.h"
#include "foundation/audio/sound_manager.h"

namespace sf {

ZoomButton::ZoomButton() : ChunkyButton(ui::Blue, true) {
  size = {92, 99};
  Append(ui::Icon("controls/zoom_out", 60).Bind(plusSize_));
  Append(ui::Icon("controls/zoom_in", 60).Bind(subSize_).Hidden());
  onTap.Connect(this, &ZoomButton::Toggle);
  SetActive(!IsShowpiece());
}

void ZoomButton::Update() {
  // Asking each frame keeps the icon right even when something other than this button changes the
  // view.
  const bool isWidened = ScreenMngr::Instance()->IsWidened();
  plusSize_->SetActive(!isWidened);
  subSize_->SetActive(isWidened);
}

void ZoomButton::Toggle() {
  PlayClick();
  ScreenMngr& camera = *ScreenMngr::Instance();
  camera.IsWidened() ? camera.SubSize() : camera.PlusSize();
}

}  // namespace sf
