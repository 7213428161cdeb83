#pragma once

#include "foundation/popups/popup.h"

namespace sf {

/// The missions on two pages: the daily tasks, and the achievements that are claimed once for good.
class PopupDailyAchiments : public SingletonPopup<PopupDailyAchiments> {
 private:
  enum class Page { Daily, Achievements };

  ui::View Build() override;
  ui::View BuildTab(Page page, Image icon, std::string key);
  void Awake() override { ShowPage(Page::Daily); }
  void ShowPage(Page page);
  void RefreshRows();

  Handle<Label> title_;
  Handle<TabButton> dailyTab_;
  Handle<TabButton> achievementsTab_;
  Handle<ScrollView> list_;
};

}  // namespace sf
