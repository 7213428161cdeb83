/*
 * Builds one mode's card and takes the player from it into a battle or an online screen. The
 * status selects a row of a fixed table, and that row decides the texts, the play limit and the
 * advert location. A mode with a stored count gets a free, advert or locked button and ends in
 * StartBattle; a mode without one opens its online popup. Both ways fire onLeave, so the owner can
 * put the cards away.
 */
#include "economy/challenges/item_daily_challenge.h"

#include "economy/challenges/challenge_pictures.h"
#include "engine/platform/store.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/game_data.h"
#include "foundation/kit/kit.h"
#include "foundation/levels/generated_levels.h"
#include "foundation/popups/popup_notification.h"
#include "foundation/storage/keys.h"
#include "foundation/util/draws.h"
#include "foundation/util/lists.h"
#include "home/menu_state.h"
#include "online/account/facebook_login_manager.h"
#include "online/ads/ads_manager.h"
#include "online/analytics/global_event_manager.h"
#include "online/lobby/popup_pvp_lobby.h"
#include "online/tournament/popup_tournament.h"

namespace sf {
namespace {

constexpr int kFreePlays = 2;
constexpr int kLevelsToPlay = 4;
constexpr int kLevelsToPlayForAdvert = 5;

}  // namespace

struct ItemDailyChallenge::Mode {
  PLAYER_STATUS status;
  /// In reports, and in the keys of its texts.
  std::string_view name;
  /// The stored count of today's plays; null for a mode that has no limit.
  const char* countKey = nullptr;
  AdsLocation adsLocation = AdsLocation::Error;
};

// Only the four statuses in the table may be passed, because the search result is dereferenced at
// once. The table is static, which lets a card keep a reference to its row.
const ItemDailyChallenge::Mode& ItemDailyChallenge::ModeOf(PLAYER_STATUS status) {
  using enum PLAYER_STATUS;
  static constexpr Mode kModes[] = {
      {PLAYING_DAILY_COMBAT, "combat", DailyChallengesDataManager::countCombat, AdsLocation::DCCombat},
      {PLAYING_DAILY_SURVIVAL, "survival", DailyChallengesDataManager::countSurvival, AdsLocation::DCSurvival},
      {PLAYING_CONQUER, "conquer"},
      {PLAYING_TOURNAMENT, "tournament"}};
  return *FindBy(kModes, &Mode::status, status);
}

ItemDailyChallenge::ItemDailyChallenge(PLAYER_STATUS status) : mode_(ModeOf(status)) {
  name = Format("card_{0}", mode_.name);
  const std::string textKey = Format("popup_challenges_{0}", mode_.name);
  Append(
      ui::Card(ChallengePicture(status).Holding(ui::Text(textKey).TextSize(48).Lines(1).Width(320).At(kTop, {0, 22})),
               ui::Body(textKey + "_hint").TextSize(32).Size(330, 132), BuildButton().FillWidth())
          .Width(386));
}

// Picks the button from today's count, once, when the card is built. With 2 free plays, a count of
// 0 shows "2/2" and 1 shows "1/2", both green; 2 shows "0/2" in gold with the advert icon; 3 or
// more locks the card until tomorrow.
ui::View ItemDailyChallenge::BuildButton() {
  if (!mode_.countKey) return ui::Button("btn_play", ui::Red).OnTap(this, &ItemDailyChallenge::OnOnlineClick);
  // A negative stored count reads as 0, so the text cannot offer more than the free plays.
  const int played = std::max(0, Prefs().GetInt(mode_.countKey));
  if (played > kFreePlays) return ui::Button("icons/lock", "popup_challenges_tomorrow", ui::Grey).Disabled();

  const bool isFree = played < kFreePlays;
  const std::string text = Format("{0} {1}/{2}", GameLanguage::Get("btn_play"), kFreePlays - played, kFreePlays);
  return ui::Make<ChunkyButton>(isFree ? ui::Green : ui::Gold)
      .Holding(ui::Icon(ui::kAdvertIcon, 62).Hidden(isFree), ui::Value(text).TextSize(44).Lines(1))
      .Name(isFree ? "btn_play" : "btn_play_video")
      .OnTap(this, isFree ? &ItemDailyChallenge::OnPlayClick : &ItemDailyChallenge::OnPlayVideoClick);
}

void ItemDailyChallenge::OnPlayClick() {
  SoundManager::Instance()->PlayUIButtonClick();
  GlobalEventManager::Instance()->OnClickTracking(std::string(mode_.name));
  if (!RequireStoryLevel(kLevelsToPlay)) return;
  AdsManager::Instance()->ShowInter(Guarded(this, [this] {
    StartBattle();
    DailyChallengesDataManager::Instance()->unitLevelStepSurvival = RandomInclusive(2, 5);
  }));
}

void ItemDailyChallenge::OnPlayVideoClick() {
  SoundManager::Instance()->PlayUIButtonClick();
  // The play that costs an advert asks for a higher story level than the free ones: 5 instead of
  // 4.
  if (!GlobalSetting::StorylevelRequirements(kLevelsToPlayForAdvert)) {
    return ShowNotice(GameLanguage::Get("notice_survival_unlock"));
  }
  AdsManager::Instance()->ShowVideoFor(mode_.adsLocation, Guarded(this, [this] {
                                         Prefs().SetInt(Const::WATCH_VIDEO_CONFIRM, 1);
                                         StartBattle();
                                         // Follows StartBattle, which has by then raised the count
                                         // stored under this key.
                                         FacebookLoginManager::Instance()->SaveProgress(mode_.countKey);
                                       }));
}

void ItemDailyChallenge::OnOnlineClick() {
  const bool isLobby = mode_.status == PLAYER_STATUS::PLAYING_CONQUER;
  SoundManager::Instance()->PlayUIButtonClick();
  GlobalEventManager::Instance()->OnButtonClick(isLobby ? "open_pvp" : "open_tournament");
  GlobalEventManager::Instance()->OnClickTracking(std::string(mode_.name));
  // The network is checked first, and without it the level check is skipped. The tap has already
  // been reported, so refused taps are counted too.
  if (!RequireNetwork() || !RequireStoryLevel(AppConfig::Instance()->PVP_LEVEL_UNLOCK())) return;
  AdsManager::Instance()->ShowInter(Guarded(this, [this, isLobby] {
    isLobby ? PopupPvPLobby::Instance()->Show(true) : PopupTournament::Instance()->Show();
    onLeave();
  }));
}

// Needs a mode with a countKey, which holds because only the two play handlers call it. The level,
// the treasure state and the coming battle are set before the game scene is loaded.
void ItemDailyChallenge::StartBattle() {
  DailyChallengesDataManager& challenges = *DailyChallengesDataManager::Instance();
  challenges.ChallengeLevel = MakeChallengeLevel(mode_.status);
  challenges.ResetListUnitTreasure();
  challenges.treasureStage = 0;
  SetComingBattle(PLAY_MODE::PVE, mode_.status);
  // The play is counted at the start, so a battle that is given up still uses it.
  Prefs().SetInt(mode_.countKey, Prefs().GetInt(mode_.countKey) + 1);
  ShowCurrencyHud(false);
  onLeave();
  LoadScene(Const::SCENE_GAME);
}

}  // namespace sf
