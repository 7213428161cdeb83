/*
 * Builds the player's two bars along the bottom of the screen as views: the training tray on the
 * left, and the orders with the zoom button on the right.
 */
#include "battle/controls/army_controls.h"

#include "battle/controls/order_buttons.h"
#include "battle/controls/train_button.h"
#include "battle/controls/zoom_button.h"

namespace sf {
namespace {

constexpr float kTrayPadding = 16;
/// The tray runs on below the screen's edge, so that only its upper corners show.
constexpr float kTrayOverhang = 40;

}  // namespace

ui::View Tray(ui::View content) {
  // The tray's left edge comes to 340 - 64 - 16 = 260, which puts the first button's middle at
  // 340. Of the 48 of padding below, 40 lie off the screen.
  return ui::Stack(std::move(content))
      .Background("controls/tray")
      .BlockTouches()
      .Padding(kTrayPadding, kTrayPadding, kTrayPadding, kTrayOverhang + 8)
      .At(kBottomLeft, {kFirstTrainButtonX - kTrainButtonSize.x / 2 - kTrayPadding, kTrayOverhang});
}

ui::View TrainBar() {
  auto buttons = ui::Row(ui::Each(kTrainableTypes, [](UnitType type) { return ui::Make<TrainButton>(type); }));
  // The gap is what the pitch leaves beside a button: 136 - 128 = 8.
  return Tray(buttons.Gap(kTrainButtonPitch - kTrainButtonSize.x)).Name("TrainBar");
}

ui::View OrderBar() {
  return ui::Row(ui::Make<ArmyOrderButtons>(), ui::Stack(ui::Make<ZoomButton>()).Width(92))
      .Name("OrderBar")
      .Gap(10)
      .Align(kBottom)
      .At(kBottomRight, {-12, -12});
}

}  // namespace sf
