#pragma once

#include "engine/ui/widget.h"
#include "foundation/types/battle_types.h"
#include "foundation/types/unit_types.h"

namespace sf {

class OrderButtons;
class UnitBase;

/// Opens on a tapped soldier, and gives all of its kind an order of their own, until the army's next. A miner cannot be
/// sent to attack, but can be dismissed to make room. It hangs in the sky, in a parent that covers the screen.
class PlayerUnitOrderBoardUI : public Singleton<PlayerUnitOrderBoardUI, Widget> {
 public:
  PlayerUnitOrderBoardUI();

  void Show(UnitBase& unit);
  void Hide();

 private:
  void Awake() override;
  void Update() override;
  void SetOrder(GlobalOrder order);
  void MinerSuicide();

  Handle<Widget> imgUnit_;
  Handle<OrderButtons> listButtonOrder_;
  Handle<Widget> btnSuicide_;
  Handle<UnitBase> unit_;
  UnitType type_ = UnitType::SWORD;
};

}  // namespace sf
