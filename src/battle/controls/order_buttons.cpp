/*
 * Makes the order buttons and keeps one of them lit. A row only raises onOrder when tapped, and
 * its owner decides what the order means. For the army's row the order goes to PlayerControl, and
 * the light moves when EvtPlayerOrder comes back from the battle. LookOf and ButtonOf both use the
 * order's number as an index, so the table and the row must follow the enum's order.
 */
#include "battle/controls/order_buttons.h"

#include "battle/commanders/player_control.h"
#include "battle/director/game_event_manager.h"
#include "foundation/kit/kit.h"

namespace sf {
namespace {

struct OrderLook {
  ui::Hue hue;
  const char* icon;
  const char* caption;
};

/// By GlobalOrder.
constexpr OrderLook kLooks[] = {{ui::Blue, "icons/back", "order_retreat"},
                                {ui::Green, "icons/shield", "order_defend"},
                                {ui::Red, "icons/swords", "order_attack"}};

const OrderLook& LookOf(GlobalOrder order) { return kLooks[ToInt(order)]; }

constexpr Color kDimmed{0.6f, 0.6f, 0.6f};

}  // namespace

Image OrderIcon(GlobalOrder order) { return LookOf(order).icon; }

CommandButton::CommandButton(ui::Hue hue, Image icon, const std::string& captionKey) : ChunkyButton(hue) {
  name = captionKey;
  flow = Flow::Column;
  size = {146, 156};
  minSize = {};
  padding = {5, 10, 5, 18};
  gap = 2;
  Append(ui::Icon(icon, 84));
  Append(ui::Text(captionKey).TextSize(30).Lines(1));
}

CommandButton::CommandButton(GlobalOrder order)
    : CommandButton(LookOf(order).hue, OrderIcon(order), LookOf(order).caption) {}

void CommandButton::SetSelected(bool selected) {
  color = selected ? kWhite : kDimmed;
  // The picture has a colour of its own, so it is dimmed along with the button's face.
  Find<Picture>()->color = color;
}

OrderButtons::OrderButtons() {
  flow = Flow::Row;
  gap = 5;
  // The buttons are bound in the enum's order because ButtonOf finds them in buttons_ by
  // ToInt(order).
  for (const GlobalOrder order : AllOf<GlobalOrder>()) {
    Append(ui::Make<CommandButton>(order).Bind(buttons_).OnTap(this, [this, order] { onOrder(order); }));
  }
  ShowSelected(GlobalOrder::DEFEND);
}

void OrderButtons::ShowSelected(GlobalOrder order) {
  for (const GlobalOrder each : AllOf<GlobalOrder>()) ButtonOf(each).SetSelected(each == order);
}

void ArmyOrderButtons::Awake() {
  // The order board and the soldier it was opened for stay as they are: only a tap on the field lets him go.
  onOrder.Connect(this, [](GlobalOrder order) { PlayerControl::Instance()->SetGlobalOrder(order, true); });
  // This also lights the right button when the order did not come from a tap here, and it ends
  // whatever disabling a tutorial had set.
  BattleEvents().EvtPlayerOrder.Connect(this, [this](GlobalOrder order) {
    ShowSelected(order);
    SetInteractable(true);
  });
}

void ArmyOrderButtons::SetInteractable(bool isInteractable) {
  for (const GlobalOrder order : AllOf<GlobalOrder>()) ButtonOf(order).interactable = isInteractable;
}

}  // namespace sf
