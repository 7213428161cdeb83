#pragma once

#include "engine/ui/view.h"

namespace sf {

class MenuBar;
class UpgradeInfo;
class UpgradeSelectBar;

/// Another layout for the home: full-screen panels that the player swipes between, over a bar of tabs. No scene
/// carries it at present.
class HomeScreenManager : public Singleton<HomeScreenManager, Canvas> {
 public:
  HomeScreenManager();

  int CurrentHomeScreenID() const { return currentHomeScreenID_; }
  /// Jumps to a panel.
  void ShowScreen(int id);
  /// Slides to a panel.
  void SwitchScreen(int id);

  void OnOffButtonDailyGift() { btnDailyGift_->SetActive(!btnDailyGift_->IsActive()); }
  void OffButtonDailyGift() { btnDailyGift_->SetActive(false); }

 private:
  ui::View BuildGifts();
  ui::View BuildUpgrades();
  void Start() override;
  void SwitchMenuBar();
  void OnTabTapped(int id);

  int currentHomeScreenID_ = 0;
  Handle<ScrollView> screenScroll_;
  Handle<MenuBar> menuBar_;
  Handle<Widget> btnDailyGift_;
  Handle<UpgradeSelectBar> upgradeTabs_;
  Handle<UpgradeInfo> upgradeInfo_;
  /// While a tab's slide passes other panels, the tabs do not follow it.
  Tween slide_;
};

}  // namespace sf
