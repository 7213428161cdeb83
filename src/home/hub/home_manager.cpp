/*
 * Runs the hub behind its buttons: it opens what a visit calls for, keeps the badges current and
 * starts quick matches and endless floors. Start does the work of a visit once and then leaves the
 * badges to two signals, a closed popup and EvtCounttime. A quick match goes from OnPvpClick,
 * which prepares level and opponent in PvpLevelData, through a short wait to ShowQuickMatch;
 * ForgetQuickMatch undoes that preparation when the match is not played.
 */
#include "home/hub/home_manager.h"

#include "battle/pvp/pvp_level_data.h"
#include "economy/challenges/popup_daily_challenges.h"
#include "economy/gifts/popup_7day.h"
#include "economy/shop/in_app_manager.h"
#include "economy/shop/offer_popups.h"
#include "engine/core/random.h"
#include "engine/platform/store.h"
#include "foundation/game_data.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/popups/popup_notification.h"
#include "home/camp/camp.h"
#include "home/confirm/popup_confirm.h"
#include "home/menu_buttons.h"
#include "home/menu_state.h"
#include "online/account/facebook_login_manager.h"
#include "online/ads/ads_manager.h"
#include "online/analytics/global_event_manager.h"
#include "online/lobby/popup_pvp_lobby.h"
#include "online/tournament/popup_tournament.h"

namespace sf {
namespace {

constexpr char kReviewKey[] = "review";
constexpr int kLevelsBeforeReview = 5;
constexpr int kEndlessLevelsPerWin = 10;
constexpr float kShortestSearch = 1.2f;
constexpr float kLongestSearch = 2;

void AskForReviewOnce() {
  // The flag is stored before the request, so later visits do not ask again.
  if (!GlobalSetting::StorylevelRequirements(kLevelsBeforeReview) || Prefs().GetInt(kReviewKey) != 0) return;
  Prefs().SetInt(kReviewKey, 1);
  InAppManager::Instance()->Review();
}

void ForgetQuickMatch() {
  ClearComingBattle();
  PvpLevelData::Instance()->ClearConquerTracking();
  PvpLevelData::Instance()->SetRewards({});
}

}  // namespace

void BuildHomeScene(Node& root) {
  root.Add<Camp>();
  root.Add<HomeManager>();
}

void HomeManager::Start() {
  AdsManager::Instance()->ShowBanner(false);
  GlobalSetting::Instance()->SetScreen(GAME_SCREEN::HOME);
  SoundManager::Instance()->PlayHomeMusic(MusicType::Home);
  CheckNews();
  // The avatar may have loaded before this scene was built, with its signal already gone; so the
  // picture is taken once by hand, and later ones arrive through evtAvatarLoaded.
  UpdateFacebookAvatarIcon(FacebookLoginManager::Instance()->avatarSprite);
  FacebookLoginManager::Instance()->evtAvatarLoaded.Connect(this, &HomeManager::UpdateFacebookAvatarIcon);
  EffectUIManager::Instance()->AnimIn();
  ShowCurrencyHud(true);
  OpenPopupsOfVisit();
  AskForReviewOnce();
  // Has to follow OpenPopupsOfVisit, which still reads the status of the battle just left.
  ClearComingBattle();
  CheckBadges();
  PopupManager::Instance()->EvtPopupClose.Connect(this, &HomeManager::CheckBadges);
  GlobalSetting::Instance()->EvtCounttime.Connect(this, &HomeManager::CheckBadges);
}

void HomeManager::OpenPopupsOfVisit() {
  // On a first visit the offer of the launch is not taken, so it remains for a later one. The
  // switch below runs in either case and may open a second popup.
  if (!Prefs().HasKey("FIRST_TIME_VISITING_HOME")) {
    Popup7day::Instance()->Show();
  } else if (const auto pack = TakeOfferOfLaunch()) {
    ShowOffer(*pack);
  }

  switch (GlobalSetting::Instance()->STATUS) {
    case PLAYER_STATUS::PLAYING_CONQUER: return PopupPvPLobby::Instance()->Show(false);
    case PLAYER_STATUS::PLAYING_TOURNAMENT: return PopupTournament::Instance()->Show();
    case PLAYER_STATUS::PLAYING_DAILY_COMBAT: return PopupDailyChallenges::Instance()->Show();
    default: return;
  }
}

void HomeManager::CheckBadges() {
  const PlayerData& profile = *PlayerData::Instance();
  notiLucky_->SetActive(profile.TimeSpinLuckyWheel() <= WallClock::Now());
  noti7day_->SetActive(!IsWeekDayClaimed(profile.Day()));
  notiTech_->SetActive(profile.Gold() >= DataManager::Instance()->character_data->GetGoldForUpgradeTechnology());
  notiAchievement_->SetActive(
      std::ranges::any_of(Achievement::Instance()->lsAchivemenData, &AchivemenData::IsClaimable));
  btnDailyGift_->SetActive(profile.canTakeDailyGift);
}

void HomeManager::CheckNews() {
  btnNews_->SetActive(AppConfig::Instance()->hasNews && Prefs().GetInt("WHATS_NEW") == 0);
}

void HomeManager::UpdateFacebookAvatarIcon(Image icon) {
  if (icon && FacebookLoginManager::Instance()->isLoggedIn()) facebookAvatar_->image = icon;
}

void HomeManager::OnPvpClick() {
  GlobalEventManager::Instance()->OnClickTracking("pvp");
  if (!RequireNetwork() || !RequireStoryLevel(AppConfig::Instance()->PVP_LEVEL_UNLOCK())) return;

  PopupLoading::Instance()->Show(GameLanguage::Get("notice_title"), GameLanguage::Get("notice_finding_opponent"));
  SetComingBattle(PLAY_MODE::PVP, PLAYER_STATUS::PLAYING_PVP);
  PvpLevelData& generator = *PvpLevelData::Instance();
  generator.SetConquerRewards();
  generator.CreatePvpLevel(generator.CreateAnOpponent());
  // The opponent is ready by now, and the wait of 1.2 to 2 seconds only shows a search. If the
  // loading popup is gone when it ends, Shown gives null and the match is forgotten.
  After(Random::Range(kShortestSearch, kLongestSearch), [this] {
    PopupLoading* search = PopupLoading::Shown();
    search ? search->HideThen(Guarded(this, &HomeManager::ShowQuickMatch)) : ForgetQuickMatch();
  });
}

void HomeManager::ShowQuickMatch() {
  const PvpLevelData& generator = *PvpLevelData::Instance();
  if (!generator.pvpLevelData || !generator.Opponent()) return ForgetQuickMatch();
  PopupConfirm::Instance()->ShowQuickMatch(*generator.pvpLevelData, *generator.Opponent(), ForgetQuickMatch);
}

void HomeManager::OnEndlessClick() {
  SoundManager::Instance()->PlayUIButtonClick();
  GlobalEventManager::Instance()->OnClickTracking("campaign");
  DailyChallengesDataManager& challenges = *DailyChallengesDataManager::Instance();
  // A negative record counts as floor 0, so the index below starts at the first entry.
  const int floor = std::max(PlayerData::Instance()->HighestEndlessLevel(), 0);
  const int wins = PlayerData::Instance()->HighestLevel();
  if (floor >= std::ssize(challenges.listEndlessLevel)) return ShowNotice(GameLanguage::Get("notice_coming_soon"));
  // Integer division raises the limit by ten floors a win: with 2 wins, floor 18 gives 19 / 10 = 1
  // and may start, while floor 19 gives 20 / 10 = 2 and asks for a third win. With no wins even
  // floor 0 is refused.
  if ((floor + 1) / kEndlessLevelsPerWin >= wins)
    return ShowNotice(GameLanguage::Get("notice_campaign_unlock", wins + 1));

  challenges.ChallengeLevel = challenges.listEndlessLevel[floor];
  LoadScene(Const::SCENE_GAME);
  GlobalSetting::Instance()->SetScreen(GAME_SCREEN::LEVEL);
  SetComingBattle(PLAY_MODE::PVE, PLAYER_STATUS::PLAYING_ENDLESS);
  ShowCurrencyHud(false);
}

}  // namespace sf
