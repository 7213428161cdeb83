/*
 * Presents a coming battle in one of four forms and starts it. Each Show method fills in the texts
 * and then goes through Open, which stores the form and level that the later steps read, chooses
 * the buttons and shows the popup. Playing, with or without the advantage from a video, ends in
 * Launch, which loads the battle scene. Hide is the way out without a battle: it reverses what
 * opening did to the map and the currency display, and runs the caller's closing callback.
 */
#include "home/confirm/popup_confirm.h"

#include "battle/pvp/pvp_level_data.h"
#include "battle_ui/results/result_rules.h"
#include "economy/skins/popup_buy_skin.h"
#include "engine/platform/store.h"
#include "foundation/game_data.h"
#include "foundation/popups/popup_notification.h"
#include "home/confirm/quick_match_quota.h"
#include "home/hub/home_manager.h"
#include "home/map/selec_level_manager.h"
#include "home/menu_state.h"
#include "home/upgrades/upgrade_events.h"
#include "home/upgrades/upgrade_ui_manager.h"
#include "online/ads/ads_manager.h"
#include "online/analytics/global_event_manager.h"

namespace sf {
namespace {

/// The crossed swords among the pictures that text can hold.
constexpr int kPowerSprite = 30;
constexpr char kSkinHintKey[] = "tutorial_skin_select_level";

// Stores two numbers for each trainable type, under keys such as "SWORD_unlock" (0 or 1) and
// "SWORD_level_unlock". The keys are built from the enumeration names, so renaming a member would
// change its keys.
void StoreUnlockedUnits() {
  for (const UnitType type : kTrainableTypes) {
    const Character& character = DataManager::Instance()->Character(type);
    const std::string name(NameOf(type));
    Prefs().SetInt(name + "_unlock", character.IsUnlocked());
    Prefs().SetInt(name + "_level_unlock", character.level_unlock);
  }
}

}  // namespace

void PopupConfirm::Start() {
  // Clears the mark of an earlier battle with an advantage; Launch sets it again.
  Prefs().SetInt(Const::WATCH_VIDEO_CONFIRM, 0);
  QuickMatchQuota::ResetOnNewDay();
  // The contents are hidden while an upgrade screen covers the popup. When it is uncovered,
  // DisplayContainer runs CheckData again before showing them.
  UpgradeEvents().ScreenShown.Connect(this, [this](bool covered) { DisplayContainer(!covered); });
}

// --- The four forms

void PopupConfirm::ShowStory(const Level& level) {
  tvMapID_->SetText(Format("{0} {1}", GameLanguage::Get("level_confirm_id"), level.id));
  tmpContent_->SetKey(Format("level_name_{0}", level.id));
  tvMessage_->SetKey(Format("game_message_level_{0}", level.id));
  tvRewardDesciption_->SetKey("level_confirm_rewards");
  if (auto* map = SelecLevelManager::Instance()) map->SetConfirmShown(true);
  Open(Form::Story, level);
  // Must follow Open, because the hint depends on level_, which Open sets.
  ShowHintOfLevel();
}

void PopupConfirm::ShowConquest(const Level& level, const Player& opponent, Action onPlayClick) {
  playClickCallback_ = std::move(onPlayClick);
  ShowMatch(Form::Conquest, level, opponent);
  ShowHintOfLevel();
}

void PopupConfirm::ShowQuickMatch(const Level& level, const Player& opponent, Action onHide) {
  hideCallback_ = std::move(onHide);
  ShowMatch(Form::QuickMatch, level, opponent);
}

void PopupConfirm::ShowTournament(const Level& level, const Player& opponent, Action onHide) {
  hideCallback_ = std::move(onHide);
  ShowMatch(Form::Tournament, level, opponent);
}

// The part that the three forms with an opponent share. Conquest and quick match use the same
// mission and reward texts; a tournament has its own.
void PopupConfirm::ShowMatch(Form form, const Level& level, const Player& opponent) {
  const bool isTournament = form == Form::Tournament;
  opponent_ = opponent;
  tvMapID_->SetPlainText(opponent.Name);
  tmpContent_->SetText(Format("<sprite index={0}>{1}", kPowerSprite, PvpLevelData::GetPowerScore(opponent)));
  tvMessage_->SetKey(isTournament ? "tournament_mission" : "level_confirm_conquer_mission");
  tvRewardDesciption_->SetKey(isTournament ? "level_confirm_tour_rewards" : "level_confirm_win_rewards");
  Open(form, level);
}

void PopupConfirm::Open(Form form, const Level& level) {
  form_ = form;
  level_ = level;
  level_.winRewards = std::make_shared<RewardList>(level.WinRewards());
  // A quick match offers the search for another player in place of upgrades and skins. Only a
  // story level offers the advantage, and a tournament has no play button.
  buttonUpgrade_->SetActive(form != Form::QuickMatch);
  buttonSkin_->SetActive(form != Form::QuickMatch);
  btnAdvantage_->SetActive(form == Form::Story);
  findPlayerButton_->SetActive(form == Form::QuickMatch);
  buttonPlay_->SetActive(form != Form::Tournament);
  CheckData();
  StoreUnlockedUnits();
  ShowCurrencyHud(false);
  PlayClick();
  Show();
}

RewardList PopupConfirm::Rewards() const {
  if (form_ == Form::Tournament) return PvpLevelData::Instance()->tournamentWinRewardsList;
  // A story level that was cleared before gives its LoseRewards even for a win. Its first clear, a
  // conquest and a quick match give the WinRewards.
  return form_ == Form::Story && !IsFirstClear(level_) ? level_.LoseRewards() : level_.WinRewards();
}

void PopupConfirm::DisplayContainer(bool shown) {
  if (shown) CheckData();
  container_->SetActive(shown);
}

// --- The buttons

void PopupConfirm::Hide() {
  // Without this check, hiding a closed popup would play the click again and bring back the
  // currency display.
  if (!IsShowed()) return;
  PlayClick();
  if (GlobalSetting::Instance()->CheckStatus(PLAYER_STATUS::PLAYING_CONQUER)) {
    PvpLevelData::Instance()->ClearConquerTracking();
  }
  if (auto* map = SelecLevelManager::Instance()) map->SetConfirmShown(false);
  ShowCurrencyHud(true);
  // The callback is taken out of the member before it runs, so it runs once and a nested Hide
  // can't call it again.
  if (const Action callback = std::exchange(hideCallback_, {})) callback();
  BasePopup::Hide();
}

void PopupConfirm::OnPlayClick() {
  // Only a quick match spends from the quota, since the form is tested first. If nothing can be
  // spent, the popup stays open with a notice.
  if (form_ == Form::QuickMatch && !QuickMatchQuota::Spend())
    return ShowNotice(GameLanguage::Get("notice_out_of_move"));
  SoundManager::Instance()->SwitchSceneSFX();
  Launch(false);
}

void PopupConfirm::Launch(bool withAdvantage) {
  PlayClick();
  EffectUIManager::Instance()->AnimOut(Guarded(this, [this, withAdvantage] {
    // Written before the scene is loaded, so that the battle can find it: 1 with the advantage, 0
    // without.
    Prefs().SetInt(Const::WATCH_VIDEO_CONFIRM, withAdvantage);
    // The other forms leave the battle mode as it was set elsewhere. A conquest can still act
    // through playClickCallback_, which runs before the scene changes.
    if (form_ == Form::Story) SetComingBattle(PLAY_MODE::PVE, PLAYER_STATUS::PLAYING_STORY);
    if (playClickCallback_) playClickCallback_();
    ShowCurrencyHud(false);
    LoadScene(Const::SCENE_GAME);
    BasePopup::Hide();  // without the closing steps, which would forget the match
  }));
}

void PopupConfirm::OnFindClick() {
  // Closes this match first, including its callback, so that the hub starts the next search
  // afterwards.
  Hide();
  if (auto* hub = HomeManager::Instance()) hub->OnPvpClick();
}

void PopupConfirm::HandeleOnClickWatchVideo() {
  PlayClick();
  AdsManager::Instance()->ShowVideoFor(AdsLocation::LevelAdvantages, Guarded(this, [this] { Launch(true); }));
}

void PopupConfirm::OnUpgradeClick() {
  PlayClick();
  UpgradeUIManager::Instance()->Show();
}

void PopupConfirm::HandleButtonUpgrade() {
  LoadScene(Const::SCENE_HOME);
  Prefs().SetInt("isUpgrade", 1);
  Hide();
}

void PopupConfirm::HandleButtonBuySkin() {
  PlayClick();
  PopupBuySkin::Instance()->ShowPopupSkin();
  // Once the skin shop has been opened, a hand pointing at its button moves on to the play button.
  // A hand elsewhere stays put.
  if (hand_->Parent() == buttonSkin_) PointAt(buttonPlay_);
}

// --- Hints for the first levels

void PopupConfirm::ShowHintOfLevel() {
  // With one level won, the hand points at play only on level 2. With two won, it appears on
  // whichever level is opened, and points at the skin button until the archer's GOLD skin is
  // unlocked.
  const int won = PlayerData::Instance()->HighestLevel();
  if (won == 1 && level_.id == 2) PointAt(buttonPlay_);
  if (won == 2) {
    DataManager::Instance()->SKIN().IsUnlock(UnitType::ARCHER, UnitSkin::GOLD) ? PointAt(buttonPlay_) : ShowTutSkin();
  }
}

void PopupConfirm::ShowTutSkin() {
  // The stored key lets the event be sent only the first time, while the hand is shown on each
  // call.
  if (!Prefs().HasKey(kSkinHintKey)) {
    Prefs().SetInt(kSkinHintKey, 1);
    GlobalEventManager::Instance()->Send(kSkinHintKey);
  }
  PointAt(buttonSkin_);
}

void PopupConfirm::ShowTutUpgrade() {
  GlobalEventManager::Instance()->Send("tutorial_upgrade_select_level");
  PointAt(buttonUpgrade_);
}

}  // namespace sf
