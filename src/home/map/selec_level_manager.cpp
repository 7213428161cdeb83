/*
 * Runs the campaign map: it creates the nodes and the camera, turns touches into level selections,
 * and guides the view to the level to play. Start begins the glide in MoveToHighestLv, which locks
 * the map, waits for the camera and the chest check, and then opens the popup through
 * ShowPopupConfirm. Popup and lock screen signals switch the same lock, made up of the camera's
 * block and each node's canClick. Update keeps the arrows, the currency bars and the pressed node
 * up to date.
 */
#include "home/map/selec_level_manager.h"

#include "battle_ui/chests/chest_level_progress.h"
#include "engine/core/random.h"
#include "engine/platform/input.h"
#include "engine/render/collider.h"
#include "foundation/game_data.h"
#include "foundation/kit/lock_screen.h"
#include "home/confirm/popup_confirm.h"
#include "home/map/button_select_level.h"
#include "home/map/campaign_progress.h"
#include "home/map/map_camera.h"
#include "home/menu_buttons.h"
#include "home/menu_state.h"
#include "home/upgrades/upgrade_events.h"
#include "online/ads/ads_manager.h"

namespace sf {
namespace {

constexpr float kGlideSeconds = 1;
constexpr float kInterstitialChance = 0.5f;
/// The trail to the level to play is walked from this index on.
constexpr int kFirstWalkedLevel = 2;

}  // namespace

SelecLevelManager::SelecLevelManager() {
  const std::vector<MapStop>& stops = Add<MapScenery>()->Stops();
  // Takes the shorter of the two lists, so that each node has both a stop and a level.
  const int count = static_cast<int>(std::min(stops.size(), DataManager::Instance()->campaign_data.Levels.size()));
  for (int id = 0; id < count; ++id) {
    nodes_.push_back(
        Add<ButtonSelectLevel>(id, TypeOfNode(id, PlayerData::Instance()->HighestLevel(), count), stops[id]));
  }
  scrollHoriizontal = Add<ScrollHoriizontal>(stops.back().place.x);
  BuildInterface();

  // BuildInterface creates lockScreen_ and blockMask_, so these connections have to come after it.
  lockScreen_->locked.Connect(this, &SelecLevelManager::HandeTut);
  lockScreen_->lifted.Connect(this, &SelecLevelManager::HandleCanClick);
  PopupManager::Instance()->EvtPopupOpen.Connect(this, &SelecLevelManager::HandleNoClick);
  PopupManager::Instance()->EvtPopupClose.Connect(this, [this] {
    // A popup that closes during the glide must not free the nodes, so the lock stays while the
    // mask is up.
    if (!blockMask_->IsActive()) HandleCanClick();
  });
  UpgradeEvents().TutorialEndedOnMap.Connect(this, [this] { ShowPopupConfirm(tempLevel_); });
}

void SelecLevelManager::Start() {
  ClearComingBattle();
  AdsManager::Instance()->ShowBanner(false);
  SoundManager::Instance()->PlayHomeMusic(MusicType::Home);
  EffectUIManager::Instance()->AnimIn();
  if (AppConfig::Instance()->SPAM_ADS() && Random::Chance(kInterstitialChance)) AdsManager::Instance()->ShowInter();

  const int next = LevelToPlay();
  // The trail belongs to the node before the one to play: with level index 2 next, node 1 shows
  // its steps. Below that the trail is simply there from the start.
  if (next >= kFirstWalkedLevel) nodes_.at(next - 1)->ShowStepWalk();
  MoveToHighestLv();
}

void SelecLevelManager::Update() {
  // Compares with the reachable camera place, not with the node itself. Near the map's ends the
  // view cannot centre the node, and an arrow would otherwise never go away.
  const float offset = HighestNodeView() - scrollHoriizontal->position.x;
  arrowLeft_->SetActive(offset < 0);
  arrowRight_->SetActive(offset > 0);
  currencyBars_->SetActive(!EffectUIManager::Instance()->hUDManager->IsActive());

  for (const Touch& touch : Service<Input>().Touches()) {
    if (touch.phase == Touch::Phase::Began) {
      if (auto* node = Pick<ButtonSelectLevel>(scrollHoriizontal->ScreenToWorld(touch.position))) Press(*node);
    } else if (touch.phase == Touch::Phase::Ended && pressed_) {
      // The exchange clears pressed_ as well, so one press is released once, by the first touch
      // that ends.
      std::exchange(pressed_, nullptr)->SetPressed(false);
    }
  }
}

void SelecLevelManager::SetLocked(bool locked) {
  scrollHoriizontal->block = locked;
  for (ButtonSelectLevel* node : nodes_) node->canClick = !locked && node->IsReached();
}

void SelecLevelManager::HandeTut() {
  // Sets the nodes only; the camera's block stays as it was.
  for (ButtonSelectLevel* node : nodes_) node->canClick = node->id == PlayerData::Instance()->HighestLevel();
}

void SelecLevelManager::Press(ButtonSelectLevel& node) {
  // BlocksLevel is given the level's number, which starts at 1, while id starts at 0.
  if (!node.canClick || lockScreen_->BlocksLevel(node.id + 1)) return;
  pressed_ = &node;
  node.SetPressed(true);
  SoundManager::Instance()->PlaySfxRewind("ui/select_level");
  ShowPopupConfirm(node.id);
}

void SelecLevelManager::ShowPopupConfirm(int level) {
  tempLevel_ = level;
  PlayerData::Instance()->SetLevel(level);
  // Each selection starts again at difficulty 0, so a choice made for another level does not carry
  // over.
  PlayerData::Instance()->Level_Difficult = 0;
  PopupConfirm::Instance()->ShowStory(*DataManager::Instance()->Level(level));
}

float SelecLevelManager::HighestNodeView() const {
  return scrollHoriizontal->WithinMap(nodes_.at(LevelToPlay())->position.x);
}

Task SelecLevelManager::MoveToHighestLv() {
  // With block set, the camera's own Update returns early and does not disturb the glide.
  HandleNoClick();
  blockMask_->SetActive(true);
  PlayClick();
  const float target = HighestNodeView();
  if (scrollHoriizontal->position.x != target) co_await scrollHoriizontal->MoveXTo(target, kGlideSeconds);
  // Lands on the exact value, so that the offset in Update is 0 and both arrows hide.
  scrollHoriizontal->position.x = target;
  co_await ChestLevelProgress::Instance()->CheckCondition();
  // Has to drop before the popup opens, because the handler for closing popups lifts the lock only
  // while the mask is down.
  blockMask_->SetActive(false);
  ShowPopupConfirm(LevelToPlay());
}

void SelecLevelManager::SetConfirmShown(bool shown) {
  SetLocked(shown);
  btnMoveCam_->SetActive(!shown);
  newLevelButton_->SetActive(!shown);
  // The tutorial mask goes away in both cases, whether the popup opens or closes.
  maskTutUpgrade_->SetActive(false);
}

void SelecLevelManager::OnPlayClick() {
  SoundManager::Instance()->PlayUIButtonClick();
  ShowPopupConfirm(LevelToPlay());
  SetComingBattle(PLAY_MODE::PVE, PLAYER_STATUS::PLAYING_STORY);
}

void SelecLevelManager::PointAt(int level) {
  // This flag also blocks the camera through ScrollHoriizontal::IsBlocked, so the node stays under
  // the hand placed below.
  GlobalSetting::Instance()->isShowTutorial = true;
  maskTutUpgrade_->SetActive(true);
  maskTutUpgrade_->Find<Widget>("hand")->SetWorldPosition(WorldToCanvas(nodes_.at(level)->position));
  ShowCurrencyHud(false);
}

}  // namespace sf
