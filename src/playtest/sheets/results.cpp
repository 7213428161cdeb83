/*
 * Photographs how battles end: the result popup for each mode and outcome, then the win and lose
 * banners. ShootResult starts a battle through BeginBattle, forces its outcome, waits for the
 * popup to settle and shoots. The story shots depend on their order, since an earlier victory
 * turns later ones into replays.
 */
#include "battle/director/game_manager.h"
#include "battle/pvp/pvp_level_data.h"
#include "battle_ui/results/popup_endgame_landscape.h"
#include "battle_ui/results/result_banner.h"
#include "playtest/battles.h"
#include "playtest/tour.h"

namespace sf::playtest {
namespace {

using enum PLAYER_STATUS;

// Shared by the popup and the banners; a shorter wait would catch them while they are still moving
// in.
constexpr float kEntranceSeconds = 2.6f;

/// Begins a battle in place of the last one.
void BeginBattle(Tour& tour, PLAYER_STATUS status, int levelIndex) {
  // Before the first battle there is no popup to hide, so the null is expected. Later ones must be
  // hidden, or the wait for the popup could be met by the old one.
  if (auto* last = PopupEndgameLandscape::Shown()) last->Hide();
  EnterBattle(tour, status, levelIndex);
  FinishOpening(tour);
}

// The result has to be a win, a loss or a tie; with another value no branch ends the battle and
// the wait for the popup has nothing to wait for.
void ShootResult(Tour& tour, std::string_view state, PLAYER_STATUS status, GameResult result, int levelIndex = 4) {
  BeginBattle(tour, status, levelIndex);
  if (result == GameResult::WIN) Battle().Win();
  if (result == GameResult::LOSE) Battle().Lose();
  if (result == GameResult::TIE) Battle().Tie();
  tour.UntilNode("PopupEndgameLandscape");
  tour.Wait(kEntranceSeconds);
  tour.Shot(state);
}

const Sheet kResults("PopupEndgameLandscape", [](Tour& tour) {
  ShootResult(tour, "story-defeat", PLAYING_STORY, GameResult::LOSE);
  ShootResult(tour, "story-victory", PLAYING_STORY, GameResult::WIN);
  tour.Tap("claim");
  tour.Wait(kEntranceSeconds);
  tour.Shot("bonus");
  // The same level has been won and claimed by now, so this victory and the next defeat count as
  // replays.
  ShootResult(tour, "replay-victory", PLAYING_STORY, GameResult::WIN);
  ShootResult(tour, "replay-defeat", PLAYING_STORY, GameResult::LOSE);
  ShootResult(tour, "final-victory", PLAYING_STORY, GameResult::WIN, 16);
  ShootResult(tour, "endless-victory", PLAYING_ENDLESS, GameResult::WIN);
  // The rewards are set before the duel is won, so that the result has them to show.
  PvpLevelData::Instance()->SetConquerRewards();
  ShootResult(tour, "pvp-victory", PLAYING_PVP, GameResult::WIN);
  ShootResult(tour, "pvp-tie", PLAYING_PVP, GameResult::TIE);
  ShootResult(tour, "tournament-defeat", PLAYING_TOURNAMENT, GameResult::LOSE);

  BeginBattle(tour, PLAYING_DAILY_COMBAT, 4);
  // The treasure is shown straight on the popup, without calling Win, so the battle's level is
  // handed over here.
  PopupEndgameLandscape::Instance()->ShowVictoryTreasure(Battle().level);
  tour.Wait(kEntranceSeconds);
  tour.Shot("treasure-victory");

  ShootResult(tour, "challenge-victory", PLAYING_DAILY_COMBAT, GameResult::WIN);
  tour.Tap("back");
  // Timed to the payout that leaving the popup sets off.
  tour.Wait(1.6f);
  tour.Shot("payout");
});

template <class Banner>
void ShowBanner(Tour& tour) {
  BeginBattle(tour, PLAYING_STORY, 4);
  // The banner gets a canvas of its own on the popup layer, under the persistent root instead of
  // the battle's scene.
  Persistent().Add<Canvas>(Layer::kPopups)->Add<Banner>()->Show();
  tour.Wait(kEntranceSeconds);
}

const Sheet kWinScreen("WinScreen", ShowBanner<WinScreen>);
const Sheet kLoseScreen("LoseScreen", ShowBanner<LoseScreen>);

}  // namespace
}  // namespace sf::playtest
