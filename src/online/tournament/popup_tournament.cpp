/*
 * Runs the tournament's screen: enrolment, the offer of a round, the look at an opponent and the
 * way out. Progress is kept in PvpLevelData, so Show can pick it up after a battle: it reports a
 * win or a loss, then offers enrolment at round 0 or lays out round 1 or 2. Enrolling seats the
 * bracket and offers the first battle; playing prepares the level, raises currentRound and loads
 * the game scene. The bracket must know its entrants before OfferRound asks it for the next
 * opponent.
 */
#include "online/tournament/popup_tournament.h"

#include "battle/pvp/pvp_level_data.h"
#include "engine/core/random.h"
#include "foundation/game_data.h"
#include "foundation/kit/replay_tween.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "foundation/popups/popup_notification.h"
#include "foundation/popups/popup_notification_warning.h"
#include "home/confirm/popup_confirm.h"
#include "home/menu_state.h"
#include "online/ads/ads_manager.h"
#include "online/players/arena.h"
#include "online/tournament/tournament_bracket.h"

namespace sf {
namespace {

constexpr int kEntryGems = 10;
constexpr float kEntrySeconds = 1;
constexpr int kFinal = TournamentBracket::kRounds - 1;

PvpLevelData& Pvp() { return *PvpLevelData::Instance(); }

ui::View Trophy() {
  return ui::Stack(ui::Spinning(ui::Icon("ui/rays", 330).Tint(kGoldText), 16), ui::Icon("online/trophy", 210));
}

}  // namespace

ui::View PopupTournament::Build() {
  auto prize = ui::Column(ui::Text("tournament_prize").TextSize(30).Tint(kGoldText).Lines(1).Width(350),
                          ui::Prizes(Pvp().tournamentWinRewardsList));
  auto stage = ui::Stack(Trophy().CenterAt(kCenter, {0, -170}), ui::Make<TournamentBracket>().Bind(bracket_),
                         ui::Icon("online/versus", 120).CenterAt(kCenter), prize.Gap(6).CenterAt(kCenter, {0, 200}));
  auto enroll = ui::Button("tournament_enroll")
                    .Holding(ui::Icon(ui::kGemIcon, 62), ui::Value(std::to_string(kEntryGems)).TextSize(44))
                    .Bind(enrollButton_)
                    .OnTap(this, &PopupTournament::OnEnrollClick);
  auto play = ui::Button("icons/swords", "tournament_play_final", ui::Red)
                  .Name("play")
                  .Bind(playButton_)
                  .Bind(tvPlay_)
                  .OnTap(this, &PopupTournament::OnPlayClick);
  auto footer = ui::Row(ui::Body("tournament_rules").TextSize(30).Tint(kLilac).FillWidth(),
                        enroll.MinSize(460).Hidden(), play.MinSize(460).Hidden());
  bracket_->onInfo.Connect(this, &PopupTournament::ShowInfo);
  return ui::ArenaDialog("tournament_title", std::move(stage), std::move(footer),
                         ui::CloseButton().OnTap(this, &PopupTournament::OnCloseClick));
}

void PopupTournament::Show() {
  if (IsShowed()) return;
  BasePopup::Show();
  if (Pvp().isLosing) {
    ShowOutcome("notice_unfortunately", "notice_try_again");
  } else if (Pvp().isWinning) {
    ShowOutcome("notice_congratulation", "notice_win_tournament");
  }

  // Read only after ShowOutcome, which clears the tracking of a tournament that has ended.
  const int round = Pvp().currentRound;
  enrollButton_->SetActive(round == 0);
  if (round == 0 || round > kFinal) return;
  bracket_->LayOutRound(round);
  OfferRound();
}

void PopupTournament::ShowOutcome(std::string_view titleKey, std::string_view textKey) {
  Pvp().ClearTournamentTracking();
  PopupNotification::Instance()->Show(GameLanguage::Get(titleKey), GameLanguage::Get(textKey));
}

void PopupTournament::OfferRound() {
  const int round = Pvp().currentRound;
  // Rounds count from 0, so currentRound 1 is offered as round 2, while 2 is the final and has its
  // own text.
  tvPlay_->SetKey(round == kFinal ? "tournament_play_final" : "tournament_play_round", round + 1);
  playButton_->SetActive(true);
  PopupNotification::Instance()->Show(GameLanguage::Get("notice_congratulation"),
                                      GameLanguage::Get("notice_next_opponent") + bracket_->NextOpponent().Name);
}

void PopupTournament::ShowInfo(const Player& opponent) {
  PlayClick();
  Pvp().SetPvpPlayer(opponent);
  Pvp().SetRewards(Pvp().tournamentWinRewardsList);
  // Handed to the confirmation so that the rewards set above can be emptied again. It captures
  // nothing, so it does not depend on this popup still existing.
  const auto forget = [] {
    Pvp().ClearConquerTracking();
    Pvp().SetRewards({});
  };
  PopupConfirm::Instance()->ShowTournament(Pvp().LevelAgainst(opponent), opponent, forget);
}

Task PopupTournament::OnEnrollClick() {
  PlayClick();
  if (!RequireNetwork()) co_return;
  // Both checks come before the fee is taken, so a refusal costs nothing. Exactly 10 gems are
  // enough.
  if (PlayerData::Instance()->Gem() < kEntryGems) co_return ShowNotice(GameLanguage::Get("notice_not_enough_gem"));

  PlayerData::Instance()->AddGem(-kEntryGems);
  Pvp().CreateTournamentPlayer();
  enrollButton_->SetActive(false);
  // Not awaited: the seven pauses of 0.2 to 0.5 seconds add up to between 1.4 and 3.5, more than
  // the one-second wait below, so the offer can appear while slots are still filling. NextOpponent
  // can answer by then, because the bracket sets entrants_ before its first pause.
  bracket_->SeatFirstRound();
  co_await WaitBehindLoading(*this, "waiting_opponent_ready", kEntrySeconds);
  OfferRound();
}

Task PopupTournament::OnPlayClick() {
  PlayClick();
  if (!RequireNetwork()) co_return;

  interactable = false;
  SetComingBattle(PLAY_MODE::PVP, PLAYER_STATUS::PLAYING_TOURNAMENT);
  // Must be chosen before currentRound goes up: the final carries the prizes, and rounds 0 and 1
  // an empty list.
  Pvp().SetRewards(Pvp().currentRound == kFinal ? Pvp().tournamentWinRewardsList : RewardList());
  Pvp().CreatePvpLevel(bracket_->NextOpponent());
  co_await WaitBehindLoading(*this, "waiting_opponent_ready", Random::Range(1.0f, 3.0f));

  // Raised now rather than by a win, so a tie or a battle that is left also moves the player on.
  ++Pvp().currentRound;
  SoundManager::Instance()->SwitchSceneSFX();
  EffectUIManager::Instance()->hUDManager->SetActive(false);
  EffectUIManager::Instance()->AnimOut(Guarded(this, [this] { HideThen([] { LoadScene(Const::SCENE_GAME); }); }));
}

void PopupTournament::OnCloseClick() {
  PlayClick();
  if (!Pvp().isInTournament) return Leave();
  PopupNotificationWarning::Instance()->Show(GameLanguage::Get("warning_title"), GameLanguage::Get("warning_quit_game"),
                                             {}, Guarded(this, &PopupTournament::Leave));
}

void PopupTournament::Leave() {
  // The bracket may still be seating the opponents that are about to be forgotten.
  bracket_->StopTasks();
  // Stops this popup's own waits as well; an enrolment or a play tap that is still waiting would
  // otherwise go on to offer a round or load the battle.
  StopTasks();
  bracket_->interactable = playButton_->interactable = enrollButton_->interactable = false;
  Pvp().ClearTournamentTracking();
  ClearComingBattle();
  // Hide is reached either way, at once or as the advert's callback.
  DrawLeavingAdvert() ? AdsManager::Instance()->ShowInter(Guarded(this, &PopupTournament::Hide)) : Hide();
}

}  // namespace sf
