#pragma once

#include "foundation/kit/kit.h"
#include "foundation/types/unit_types.h"

namespace sf {

class Particles;
class SkinStatueBase;
class UpgradeFigure;
struct SkinProperty;

/// The preview of the skins screen: the selected skin on a stage, what it does, and the ways to get it. Where there is
/// nothing to buy, the free gems take the buttons' place.
class SkinScreenSkin : public Widget {
 public:
  SkinScreenSkin();

  void UpdateSkinUnitDisplay(const SkinProperty& row, UnitType unit, bool isComingSoon);
  void UpdateSkinStatueDisplay(const SkinStatueBase& skin);
  /// Celebrates a purchase.
  void ShowEffect();
  /// Writes "Free" over the price of the skin on show, and answers the button.
  Widget* ShowTutorialBuySkin();

  Signal<> onBuyUnitSkin;
  Signal<> onVideoReward;
  Signal<> onBuyStatueSkin;

 private:
  ui::View BuildStage();
  ui::View BuildMageSwitch(UnitType type, Handle<TabButton>& button);
  ui::View BuildButtons();
  void ShowHeading(std::string skinName, UnitType type);
  /// One line of the text beside each icon.
  void ShowStats(std::string_view text, std::initializer_list<const char*> icons);
  void OnMinionInfoClick(bool show);

  Handle<UpgradeFigure> figure_;
  Handle<Widget> rays_;
  Handle<Particles> sparkles_;
  Handle<Label> skinNameDisplay_;
  Handle<Label> levelDisplay_;
  Handle<Widget> stats_;
  Handle<Label> skinEffectText_;
  Handle<TabButton> btnUnit_;
  Handle<TabButton> btnMinion_;

  /// Holds the advert button too, so that a skin that cannot be bought offers no adverts either.
  Handle<Widget> unitButtons_;
  Handle<Widget> buttonBuyUnitSkin_;
  Handle<Label> unitSkinPrice_;
  Handle<Widget> buttonSkinVideoReward_;
  Handle<Label> skinVideoRewardDisplay_;
  Handle<Widget> buttonBuyStatueSkin_;
  Handle<Label> statueSkinPrice_;
  Handle<Widget> buttonFreeGems_;

  UnitType unit_ = UnitType::GOAL;
  std::string unitInfo_;
};

}  // namespace sf
