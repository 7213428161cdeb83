/*
 * Gives the older lessons their shared screen and battle helpers. The constructor builds one
 * hidden board whose OK button calls the virtual OnOk, and AddPanel adds further hidden panels
 * with a callback each. ShowBoard and SwitchPanel bring one of them in front, while Update keeps
 * their height in step with the advert banner. The static helpers pass calls on to singletons for
 * analytics, camera and HUD; a subclass sets the order of its steps itself.
 */
#include "tutorial/story/older/older_tutorial.h"

#include "battle/camera/screen_mngr.h"
#include "battle/director/game_manager.h"
#include "battle/unit/unit_base.h"
#include "battle_ui/hud/game_ui_manager.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/kit/kit.h"
#include "online/ads/ads_manager.h"
#include "online/analytics/global_event_manager.h"
#include "tutorial/overlay/game_ui_tutorial.h"

namespace sf {
namespace {

/// Under the top of the battle screen, clear of its counters.
constexpr float kBoardTop = 150;
/// Where the centres of the board and of the panels lie below the screen's top.
constexpr float kBoardCentre = kBoardTop + 200;
// 150 + 160 = 310, so a panel's centre lies 40 above the board's at 350.
constexpr float kPanelCentre = kBoardTop + 160;

}  // namespace

OlderTutorial::OlderTutorial() : Canvas(Layer::kTutorial - 1) {
  size = {kFill, kFill};
  Append(ui::Panel(ui::Column(ui::Title({}).Bind(tvTutoName_),
                              ui::Paper(ui::InkBody().TextSize(38).Width(820).Bind(tvMessage_)),
                              ui::Button("btn_ok")
                                  .Name("board_ok")
                                  .OnTap(this,
                                         [this] {
                                           PlayClick();
                                           // Hidden before OnOk runs, so that an OnOk that shows
                                           // the board again for a next message leaves it visible.
                                           HideBoard();
                                           OnOk();
                                         }))
                       .Gap(18)
                       .Align(kTop))
             .CenterAt(kTop, {0, kBoardCentre})
             .Name("older_board")
             .Bind(boardObj_)
             .Hidden());
}

// Sets the heights from the constants each time rather than adding to them, so the room for the
// banner can't pile up: with 100 the board goes to 450 and the panels to 410. A height set
// elsewhere is overwritten here.
void OlderTutorial::Update() {
  const float bannerRoom = AdsManager::BannerRoom();
  boardObj_->position.y = kBoardCentre + bannerRoom;
  for (const Handle<Widget>& panel : panels_) {
    if (panel) panel->position.y = kPanelCentre + bannerRoom;
  }
}

void OlderTutorial::ShowBoard(std::string title, std::string message) {
  tvTutoName_->SetText(std::move(title));
  tvMessage_->SetText(std::move(message));
  boardObj_->SetActive(true);
  boardObj_->BringToFront();
}

// OK only hides the board. The battle stays paused and the masks stay on until a later step calls
// ContinueGame and SetMaskOff.
void OlderTutorial::PauseWithBoard(std::string title, std::string message) {
  Battle().PauseGame();
  if (GameUITutorial* hub = Hub()) hub->SetMaskOn();
  ShowBoard(std::move(title), std::move(message));
}

void OlderTutorial::Resume() {
  if (GameUITutorial* hub = Hub()) hub->SetMaskOff();
  Battle().ContinueGame();
}

void OlderTutorial::HideBoard() { boardObj_->SetActive(false); }

bool OlderTutorial::IsBoardShown() const { return boardObj_->IsActive(); }

// `name` goes to the button, not the panel. The label's lambda holds `message` by reference, so it
// must run before this method returns.
Handle<Widget> OlderTutorial::AddPanel(std::string name, std::string message, Action onTap) {
  Handle<Widget> panel;
  Append(ui::Panel(ui::Column(ui::Body().TextSize(38).Width(760).With([&](Label& label) { label.SetText(message); }),
                              ui::Button("btn_ok").Name(std::move(name)).OnTap(this, std::move(onTap)))
                       .Gap(20)
                       .Align(kTop))
             .CenterAt(kTop, {0, kPanelCentre})
             .Bind(panel)
             .Hidden());
  panels_.push_back(panel);
  return panel;
}

void OlderTutorial::SwitchPanel(int step, Handle<Widget> from, Handle<Widget> to) {
  step_ = step;
  if (from) from->SetActive(false);
  to->SetActive(true);
  to->BringToFront();
}

GameUITutorial* OlderTutorial::Hub() { return GameUITutorial::Instance(); }

void OlderTutorial::Begin(TutorialName name) { GlobalEventManager::Instance()->OnTutorialBegin(name); }

void OlderTutorial::Complete(TutorialName name) { GlobalEventManager::Instance()->OnTutorialComplete(name); }

void OlderTutorial::Fire(TutorialName name) { GlobalEventManager::Instance()->OnFireEvent(name); }

// First means first in the order of formation.Units(), not the foremost on the field. Without a
// unit of that kind the camera isn't moved.
void OlderTutorial::FollowFirst(UnitType type) {
  for (UnitBase* unit : Battle().playerUnit->formation.Units()) {
    if (unit->type != type) continue;
    ScreenMngr::Instance()->MoveToAPoint(unit->position.x);
    return;
  }
}

void OlderTutorial::BlockCamera(bool isBlocked) {
  isBlocked ? ScreenMngr::Instance()->Lock() : ScreenMngr::Instance()->Unlock();
}

void OlderTutorial::SetPlaying(bool isPlaying) { Battle().isPlaying = isPlaying && !Battle().IsOver(); }

void OlderTutorial::ShowControl(std::string_view name, bool isShown) {
  GameUIManager* hud = GameUIManager::Instance();
  if (Widget* control = hud ? hud->Find<Widget>(name) : nullptr) control->SetActive(isShown);
}

}  // namespace sf
