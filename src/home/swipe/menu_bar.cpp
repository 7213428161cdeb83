/*
 * Builds one tab for each name, marks the selected one and hangs the arrows on it. A tap runs
 * through GetClicked and a swipe enters at ClickButton; both end in Init, which selects without a
 * signal.
 */
#include "home/swipe/menu_bar.h"

#include "foundation/audio/sound_manager.h"

namespace sf {
namespace {

constexpr float kArrowDelay = 0.25f;

}  // namespace

MenuBar::MenuBar(const std::vector<std::string>& names) {
  flow = Flow::Row;
  gap = 12;
  padding = {14, 14, 14, 14};
  background = "ui/well";
  for (int id = 0; id < std::ssize(names); ++id) {
    Append(ui::Tab(ui::Icon("hub/" + names[id], 84), ui::Text("hub_" + names[id]).TextSize(34).Lines(1))
               .Name("tab_" + names[id])
               .Size(440, 108)
               .Padding(56, 8)
               .OnTap(this, [this, id] { GetClicked(id); })
               .Bind(buttons_));
  }
  Append(ui::Stack(ui::Icon("icons/back", 44).At(kLeft, {10, 0}).Bind(leftArrow_),
                   ui::Icon("icons/next", 44).At(kRight, {-10, 0}).Bind(rightArrow_))
             .Cover()
             .Hidden()
             .Bind(arrows_));
}

void MenuBar::Init(int id) {
  for (TabButton* button : buttons_) button->SetSelected(button == buttons_.at(id));
  // Ends an earlier ShowArrows that still waits, which would otherwise move the arrows to a tab no
  // longer selected.
  StopTasks();
  ShowArrows(id);
}

void MenuBar::ClickButton(int id) {
  if (buttons_.at(id)->IsSelected()) return;
  Init(id);
  SoundManager::Instance()->PlaySfxRewind("ui/switch_tab");
  onSwitch(id);
}

void MenuBar::GetClicked(int id) {
  // Tested here as well as in ClickButton, which would return quietly and let onTabTapped go out
  // for a tab already selected.
  if (buttons_.at(id)->IsSelected()) return;
  ClickButton(id);
  onTabTapped(id);
}

Task MenuBar::ShowArrows(int id) {
  // With four tabs, tab 0 has no left arrow and tab 3 no right one, since 3 + 1 is not below 4.
  leftArrow_->SetActive(id > 0);
  rightArrow_->SetActive(id + 1 < std::ssize(buttons_));
  arrows_->SetActive(false);
  co_await Seconds(kArrowDelay);
  arrows_->SetParent(buttons_[id]);
  arrows_->SetActive(true);
}

}  // namespace sf
