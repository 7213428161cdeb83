#pragma once

#include "foundation/kit/kit.h"
#include "foundation/types/unit_types.h"

// What the upgrade, talent and research screens have in common.
namespace sf {

class Skeleton;

/// A living picture of a unit or of the statue, standing on the widget's bottom edge.
class UpgradeFigure : public Figure {
 public:
  explicit UpgradeFigure(float pixelsPerUnit);

  /// The player's unit as it is dressed now; GOAL is the statue.
  void ShowOwn(UnitType type);
  void ShowUnit(UnitType type, UnitSkin skin, Color tint);
  void ShowStatue(std::string skeletonSkin);
  /// A unit raises its weapon, and then stands again.
  void Cheer();

 private:
  Handle<Skeleton> skeleton_;
};

/// The big button that buys a level or a research. It is grey, but can still be tapped, while gold is short.
class UpgradeButton : public ChunkyButton {
 public:
  UpgradeButton();

  void SetPrice(int price);

 private:
  void Update() override;

  Handle<Label> text_;
  int price_ = 0;
};

/// Lowers a dialog so that it stays clear of the currency HUD.
ui::View BelowCurrencyHud(ui::View dialog);

}  // namespace sf
