// The buttons over the campaign map.

#include "battle_ui/chests/chest_level_progress.h"
#include "battle_ui/chests/popup_level_progress.h"
#include "economy/badges/badges.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/game_data.h"
#include "foundation/kit/lock_screen.h"
#include "foundation/kit/replay_tween.h"
#include "home/home_events.h"
#include "home/map/campaign_progress.h"
#include "home/map/selec_level_manager.h"
#include "home/menu_buttons.h"
#include "home/menu_state.h"
#include "home/shared_doors.h"
#include "online/analytics/global_event_manager.h"

namespace sf {
namespace {

// The margin in canvas units between the buttons and the edges of the screen.
constexpr float kEdge = 24;
/// Until so many levels are won, the level to play is never far out of sight.
constexpr int kLevelsForArrow = 3;
constexpr int kLevelsForEndless = 2;

void BackToHome() { Doors::ToScene(Const::SCENE_HOME); }

// Reports the press itself, as this popup has no entry among the Doors.
void OnProgressClick() {
  GlobalEventManager::Instance()->OnButtonClick("open_story_progress");
  SoundManager::Instance()->PlayUIButtonClick();
  PopupLevelProgress::Instance()->Show();
}

void OnPackClick(OfferPack pack) {
  Doors::Pack(pack);
  // Comes on top of the report that Doors::Pack makes for the same tap, under a different name.
  GlobalEventManager::Instance()->OnClickTracking(pack == OfferPack::Limited ? "pack_strength" : "pack_starter");
}

void ShowTutEndless() {
  // Once the HUD is hidden, SelecLevelManager::Update brings up the map's own currency bars.
  ShowCurrencyHud(false);
  HomeEvents().ShowEndlessStory();
}

bool HasPlayedEndless() {
  // Both must hold: enough story levels won, and at least one endless level on record.
  return GlobalSetting::StorylevelRequirements(kLevelsForEndless) && PlayerData::Instance()->HighestEndlessLevel() > 0;
}

/// A currency that stands in for the HUD while that is hidden, and leads home.
ui::View BarInSelecMap(REWARD_TYPE type, Node* owner) {
  // Loads the home scene directly, while the home button goes through Doors::ToScene with its
  // sound and curtain.
  return ui::Tappable(ui::Make<TextCurrency>(type)).Height(88).OnTap(owner, [] { LoadScene(Const::SCENE_HOME); });
}

}  // namespace

// Builds the canvas in an order that matters. The Bind calls fill the members and tvCampaign as
// the views are made, so each is used only after its view. The lock screen collects the buttons
// once all of them exist, and the two full-screen masks are appended after that, over everything
// else.
void SelecLevelManager::BuildInterface() {
  // Both arrows share a name and an action, since either one glides to the level to play. Only the
  // icon and the bound handle differ, and Update shows the one that points the right way.
  const auto arrow = [this](const char* icon, Handle<Widget>& handle) {
    return ui::Pulsing(
               ui::IconButton(icon, ui::Gold).Name("to_highest").OnTap(this, &SelecLevelManager::MoveToHighestLv))
        .Bind(handle);
  };
  Handle<Label> tvCampaign;
  Canvas* canvas = Add<Canvas>(Layer::kScreen);
  canvas->Append(
      ui::Row(
          ui::IconButton("icons/home").Name("home").Holding(ui::Make<NotiCanSpendCurrency>()).OnTap(this, BackToHome),
          ui::MenuIcon("progress").Holding(ui::Make<NotiCanOpenProgressChest>()).OnTap(this, OnProgressClick),
          ui::Make<ChestLevelProgress>())
          .At(kTopLeft, {kEdge, 8}));
  canvas->Append(ui::Row(BarInSelecMap(REWARD_TYPE::GOLD, this), BarInSelecMap(REWARD_TYPE::GEM, this))
                     .At(kTopRight, {-kEdge, 10})
                     .Bind(currencyBars_));
  canvas->Append(BuildGiftRow().At(kBottomLeft, {kEdge - 8, -14}));
  // Stays hidden until the first win, as judged when the map is built. SetConfirmShown later
  // switches it through newLevelButton_.
  canvas->Append(ui::LeadButton("battle", "icons/swords", "map_battle", tvCampaign)
                     .Size(540, 160)
                     .At(kBottomRight, {-kEdge, -16})
                     .Hidden(PlayerData::Instance()->HighestLevel() <= 0)
                     .OnTap(this, &SelecLevelManager::OnPlayClick)
                     .Bind(newLevelButton_));
  // LevelToPlay gives an index, so index 4 is shown as level 5.
  tvCampaign->SetKey("new_story_title", LevelToPlay() + 1);
  // Three layers are switched separately. SetConfirmShown toggles the outer stack, the inner one
  // stays hidden until 3 levels are won, and Update toggles each arrow. If the outer stack carried
  // the level condition, closing the popup would reveal the arrows too early.
  canvas->Append(ui::Stack(ui::Stack(arrow("icons/back", arrowLeft_).At(kLeft, {kEdge, 0}),
                                     arrow("icons/next", arrowRight_).At(kRight, {-kEdge, 0}))
                               .Cover()
                               .Hidden(!GlobalSetting::StorylevelRequirements(kLevelsForArrow)))
                     .Cover()
                     .Bind(btnMoveCam_));

  // A snapshot: a button appended to the canvas after this line would not be handed to the lock
  // screen.
  const std::vector<Button*> buttons = canvas->FindAll<Button>();
  lockScreen_ = Add<LockScreen>(std::vector<Handle<Widget>>(buttons.begin(), buttons.end()));
  canvas->Append(ui::Solid(Color::Hex(0x120e1c, 0.35f))
                     .Holding(ui::Pulsing(ui::Icon("icons/hand", 130)).Name("hand").At(kTopLeft))
                     .Cover()
                     .Hidden()
                     .Bind(maskTutUpgrade_));
  // An empty stack that shows nothing but catches touches. MoveToHighestLv raises it for the
  // length of the glide.
  canvas->Append(ui::Stack().Cover().BlockTouches().Hidden().Bind(blockMask_));
  packs_->onTap.Connect(this, OnPackClick);
}

// The conditions for the shop and endless buttons are read once, while the row is built, so a
// later change shows at the next visit.
ui::View SelecLevelManager::BuildGiftRow() {
  return ui::Row(
             ui::MenuIcon("missions").OnTap(this, Doors::Missions),
             ui::MenuIcon("weekly_gift").OnTap(this, Doors::SevenDayGifts),
             ui::MenuIcon("wheel").OnTap(this, Doors::LuckyWheel),
             ui::MenuIcon("hour_gift").Holding(ui::Make<NotiCanClaimHourGift>()).OnTap(this, Doors::HourGifts),
             ui::MenuIcon("shop").Hidden(!GlobalSetting::Instance()->m_Is_Show_IAP).OnTap(this, [] { Doors::Shop(0); }),
             ui::Make<OfferPackButtons>(Flow::Row).Bind(packs_),
             ui::MenuIcon("endless").Hidden(!HasPlayedEndless()).OnTap(this, ShowTutEndless))
      .Gap(12);
}

}  // namespace sf
