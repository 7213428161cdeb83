/*
 * Puts four full-screen panels in a snapping row above a bar of tabs and keeps the two in step. A
 * tapped tab reaches SwitchScreen through onSwitch, and the row then slides to its panel. A
 * finished or passing swipe reaches SwitchMenuBar through onScrolled, which selects the matching
 * tab. Both paths share currentHomeScreenID_, and its early update is what stops them from calling
 * each other in a circle.
 */
#include "home/swipe/home_screen_manager.h"

#include "foundation/debug/popup_cheat.h"
#include "foundation/game_data.h"
#include "home/confirm/army_cards.h"
#include "home/map/campaign_progress.h"
#include "home/menu_buttons.h"
#include "home/shared_doors.h"
#include "home/swipe/home_screen.h"
#include "home/swipe/menu_bar.h"
#include "home/upgrades/upgrade_info.h"
#include "home/upgrades/upgrade_select_bar.h"

namespace sf {
namespace {

// Positions in the scroll row and in the list of tab names alike: gifts 0, army 1, campaign 2,
// upgrades 3. A panel that is moved or added has to change in both lists and here.
constexpr int kCampaignPanel = 2;
constexpr int kUpgradePanel = 3;
constexpr float kSlideSeconds = 0.3f;

void ChangeToSenceSelectLevel() { LoadScene(Const::SCENE_SELECTLEVEL); }

ui::View BuildCampaign(Node* owner) {
  Handle<Label> level;
  auto play = ui::LeadButton("campaign", "hub/campaign", "hub_campaign", level).OnTap(owner, ChangeToSenceSelectLevel);
  // LeadButton fills the handle, so the caption can only be set after it. The number shown is one
  // higher than LevelToPlay: 0 reads as 1.
  level->SetKey("new_story_title", LevelToPlay() + 1);
  return ui::Column(ui::Icon("loading/logo").Height(560), std::move(play));
}

}  // namespace

HomeScreenManager::HomeScreenManager() : Singleton(Layer::kScreen) {
  flow = Flow::Column;
  padding.bottom = 12;
  Append(ui::Backdrop("loading/sunset").Height(1600).At(kBottom));
  Append(ui::ScrollRow(ui::Make<HomeScreen>(BuildGifts()), ui::Make<HomeScreen>(ui::Panel(PlayerArmyCards())),
                       ui::Make<HomeScreen>(BuildCampaign(this)), ui::Make<HomeScreen>(BuildUpgrades()))
             .Gap(0)
             .Bind(screenScroll_));
  Append(ui::Make<MenuBar>(std::vector<std::string>{"hour_gift", "army", "campaign", "upgrade"}).Bind(menuBar_));
  screenScroll_->snaps = true;
  screenScroll_->onScrolled.Connect(this, &HomeScreenManager::SwitchMenuBar);
  menuBar_->onSwitch.Connect(this, &HomeScreenManager::SwitchScreen);
  menuBar_->onTabTapped.Connect(this, &HomeScreenManager::OnTabTapped);
}

ui::View HomeScreenManager::BuildGifts() {
  return ui::Panel(ui::MenuTile("daily_gift", ui::Gold)
                       .Hidden(!PlayerData::Instance()->canTakeDailyGift)
                       .OnTap(this, Doors::DailyGift)
                       .Bind(btnDailyGift_),
                   ui::MenuTile("hour_gift", ui::Gold).OnTap(this, Doors::HourGifts),
                   ui::MenuTile("cheats", ui::Blue).Hidden().OnTap(this, [] { PopupCheat::Instance()->Show(); }))
      .AsRow()
      .Padding(72);
}

ui::View HomeScreenManager::BuildUpgrades() {
  ui::View panel =
      ui::Panel(ui::Make<UpgradeSelectBar>().Bind(upgradeTabs_), ui::Make<UpgradeInfo>().Bind(upgradeInfo_));
  // Both handles are filled while the panel above is built, so the connection has to wait until
  // then.
  upgradeTabs_->onSelected.Connect(upgradeInfo_.Get(), &UpgradeInfo::ShowUnitInfo);
  return panel.Scale(0.88f).Offset(0, 48);  // clear of the currency HUD
}

void HomeScreenManager::Start() { ShowScreen(kCampaignPanel); }

void HomeScreenManager::ShowScreen(int id) {
  currentHomeScreenID_ = id;
  menuBar_->Init(id);
  screenScroll_->GoToPanel(id, 0);
}

void HomeScreenManager::SwitchScreen(int id) {
  if (std::exchange(currentHomeScreenID_, id) == id) return;
  // Started before the scroll moves, so that SwitchMenuBar already ignores whatever onScrolled
  // reports on the way. A slide from 0 to 3 would otherwise select tabs 1 and 2 in passing.
  slide_ = Sequence().RealTime().Wait(kSlideSeconds);
  screenScroll_->GoToPanel(id, kSlideSeconds);
}

void HomeScreenManager::SwitchMenuBar() {
  if (slide_.IsRunning()) return;
  // Stored before the tab is selected: ClickButton raises onSwitch, and SwitchScreen then finds
  // the same id and returns instead of starting a slide against the player's swipe.
  currentHomeScreenID_ = screenScroll_->CurrentPanel();
  menuBar_->ClickButton(currentHomeScreenID_);
}

void HomeScreenManager::OnTabTapped(int id) {
  // Swiping to the upgrades raises no onTabTapped, so the unit chosen there stays; a tap on the
  // tab goes back to GOAL.
  if (id != kUpgradePanel) return;
  upgradeInfo_->ShowUnitInfo(UnitType::GOAL);
  upgradeTabs_->ChangeTo(UnitType::GOAL);
}

}  // namespace sf
