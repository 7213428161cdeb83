#pragma once

#include "engine/ui/view.h"
#include "foundation/types/play_state.h"

namespace sf {

/// The living picture on a challenge's card: a small landscape with the figures that fight in that mode.
ui::View ChallengePicture(PLAYER_STATUS status);

}  // namespace sf
