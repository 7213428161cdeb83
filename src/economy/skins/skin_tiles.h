#pragma once

#include "foundation/kit/kit.h"
#include "foundation/types/unit_types.h"

namespace sf {

class SkinStatueBase;
class UpgradeFigure;
struct SkinProperty;

/// A skin in the list of the skins screen: a living figure, with its price or the mark of the one that is worn.
class SkinTile : public TabButton {
 public:
  /// Covers the figure, and hides the price.
  void SetComingSoon();
  bool IsComingSoon() const { return isComingSoon_; }

 protected:
  SkinTile();

  /// An owned skin has no price.
  void ShowState(std::string price, bool isEquipped);

  Handle<UpgradeFigure> figure_;

 private:
  Handle<Label> priceDisplay_;
  Handle<Widget> priceStrip_;
  Handle<Widget> equipIcon_;
  bool isComingSoon_ = false;
};

/// One row of the unit-skin table, worn by whichever unit type is being looked at.
class SkinUnitItem : public SkinTile {
 public:
  explicit SkinUnitItem(const SkinProperty& row);

  void Set(UnitType unit);
  void Refresh(UnitType unit);
  const SkinProperty& Row() const;

  const UnitSkin skin;
};

/// A look of the statue.
class SkinStatueItem : public SkinTile {
 public:
  explicit SkinStatueItem(const SkinStatueBase& skin);
  /// A look that is not on sale yet, by its name in the statue's skeleton.
  explicit SkinStatueItem(std::string skeletonSkin);

  void Refresh();
  const SkinStatueBase& Info() const;

 private:
  int id_ = 0;
};

/// The scrolling grid that either kind of tile stands in.
class SkinTileList : public ScrollView {
 protected:
  SkinTileList();
};

}  // namespace sf
