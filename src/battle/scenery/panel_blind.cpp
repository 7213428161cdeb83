/*
 * Covers its parent with a sheet that blocks touches and fades in from nothing, then loads the
 * game scene when the fade completes.
 */
#include "battle/scenery/panel_blind.h"

#include "foundation/kit/kit.h"
#include "foundation/storage/keys.h"

namespace sf {

PanelBlind::PanelBlind() {
  size = {kFill, kFill};
  alpha = 0;
  Append(ui::Solid(kNight).Cover().BlockTouches().Holding(ui::Icon("shell/crest")));
}

void PanelBlind::Start() { FadeTo(1, kSeconds).RealTime().OnComplete(EndAnim); }

void PanelBlind::EndAnim() { LoadScene(Const::SCENE_GAME); }

}  // namespace sf
