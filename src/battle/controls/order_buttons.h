#pragma once

#include "foundation/kit/controls.h"
#include "foundation/types/battle_types.h"

namespace sf {

/// The picture that stands for an order.
Image OrderIcon(GlobalOrder order);

/// A square button with a picture over a caption. It is named after the caption's key.
class CommandButton : public ChunkyButton {
 public:
  CommandButton(ui::Hue hue, Image icon, const std::string& captionKey);
  /// Named "order_retreat", "order_defend" or "order_attack".
  explicit CommandButton(GlobalOrder order);

  /// Of a set of orders, those that are not in force are dimmed.
  void SetSelected(bool selected);
};

/// A row of the three orders, of which one is lit.
class OrderButtons : public Widget {
 public:
  OrderButtons();

  Signal<GlobalOrder> onOrder;

  CommandButton& ButtonOf(GlobalOrder order) const { return *buttons_[ToInt(order)]; }
  void ShowSelected(GlobalOrder order);

 private:
  std::vector<Handle<CommandButton>> buttons_;
};

/// The HUD's orders to the whole army. A tutorial may disable some of them, until the next order is given.
class ArmyOrderButtons : public Singleton<ArmyOrderButtons, OrderButtons> {
 public:
  void SetInteractable(bool isInteractable);

 private:
  void Awake() override;
};

}  // namespace sf
