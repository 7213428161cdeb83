#pragma once

#include "foundation/kit/kit.h"

namespace sf {

/// The tabs under the swiped home. Arrows beside the selected one show which ways there is more.
class MenuBar : public Widget {
 public:
  /// Each name picks a tab's icon and caption, as for the hub's buttons.
  explicit MenuBar(const std::vector<std::string>& names);

  /// Selects a tab without raising onSwitch.
  void Init(int id);
  /// Does nothing for the selected tab.
  void ClickButton(int id);

  Signal<int> onSwitch;
  /// Follows onSwitch when the tab itself was tapped.
  Signal<int> onTabTapped;

 private:
  void GetClicked(int id);
  Task ShowArrows(int id);

  std::vector<Handle<TabButton>> buttons_;
  Handle<Widget> arrows_;
  Handle<Widget> leftArrow_;
  Handle<Widget> rightArrow_;
};

}  // namespace sf
