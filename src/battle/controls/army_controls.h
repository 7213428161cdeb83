#pragma once

#include "engine/ui/view.h"

namespace sf {

/// The size of a train button, and the distance from one to the next.
inline const Vec2 kTrainButtonSize{128, 164};
inline constexpr float kTrainButtonPitch = 136;
/// From the screen's left edge to the middle of the miner's button. The corner before it is the HUD's.
inline constexpr float kFirstTrainButtonX = 340;

// The widgets through which the player commands the army. Each finds its own place in a parent that covers the screen's
// width and reaches its bottom edge; the tutorials' hands point at those places.

/// A tray that rises from the bottom edge, beside the HUD's corner.
ui::View Tray(ui::View content);
/// The tray of the six train buttons, bottom left.
ui::View TrainBar();
/// Retreat, defend and attack, and the zoom button, bottom right.
ui::View OrderBar();

}  // namespace sf
