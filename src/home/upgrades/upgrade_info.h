#pragma once

#include "foundation/kit/kit.h"
#include "foundation/types/unit_types.h"

namespace sf {

class Particles;
class UpgradeButton;
class UpgradeFigure;
class ValueDisplay;
struct TalentData;

/// The panel of one unit type or of the statue: its figure, its stats now and a level later, and the button that buys
/// that level.
class UpgradeInfo : public Singleton<UpgradeInfo, Widget> {
 public:
  UpgradeInfo();

  /// GOAL for the statue.
  UnitType Type() const { return type_; }
  /// Also refreshes the talent views, if there are any.
  void ShowUnitInfo(UnitType type);
  void Refresh() { ShowUnitInfo(type_); }
  /// Lets what a newly equipped talent adds rise over the figure.
  void ShowTalentGain(const TalentData& talent);

  Widget* BuyButton() const;

  /// A level has been bought.
  Signal<> onUpgraded;

 private:
  ui::View BuildPreview();
  ui::View BuildMageView(UnitType type, Handle<TabButton>& button);
  void Awake() override;

  /// The mage's panel can show its minion's instead.
  void ShowStatsOf(UnitType type);
  void OnUpgradeClick();
  void ShowUpgradeEffect();

  UnitType type_ = UnitType::GOAL;
  Handle<Label> tvUnitName_;
  Handle<Label> tvLevel_;
  Handle<UpgradeFigure> figure_;
  Handle<Widget> rays_;
  Handle<Particles> sparkles_;
  Handle<ValueDisplay> gains_;
  Handle<TabButton> btnViewMage_;
  Handle<TabButton> btnViewMinion_;
  Handle<Widget> stats_;
  Handle<UpgradeButton> buyButton_;
};

}  // namespace sf
