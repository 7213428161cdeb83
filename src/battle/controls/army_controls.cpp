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

ui::View TrainBar() {
  return ui::Row(ui::Each(kTrainableTypes, [](UnitType type) { return ui::Make<TrainButton>(type); }))
      .Name("TrainBar")
      .Background("controls/tray")
      .BlockTouches()
      .Gap(kTrainButtonPitch - kTrainButtonSize.x)
      .Padding(kTrayPadding, kTrayPadding, kTrayPadding, kTrayOverhang + 8)
      .At(kBottomLeft, {kFirstTrainButtonX - kTrainButtonSize.x / 2 - kTrayPadding, kTrayOverhang});
}

ui::View OrderBar() {
  return ui::Row(ui::Make<ArmyOrderButtons>(), ui::Stack(ui::Make<ZoomButton>()).Width(92))
      .Name("OrderBar")
      .Gap(10)
      .Align(kBottom)
      .At(kBottomRight, {-12, -12});
}

}  // namespace sf
