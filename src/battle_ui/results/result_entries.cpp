// What each mode's victory and defeat record, pay and offer.

#include "battle/director/battle_kind.h"
#include "battle/director/game_manager.h"
#include "battle/pvp/pvp_level_data.h"
#include "battle_ui/results/popup_endgame_landscape.h"
#include "battle_ui/results/result_rules.h"
#include "battle_ui/results/result_views.h"
#include "engine/platform/store.h"
#include "foundation/game_data.h"

namespace sf {
namespace {

// A PvP or conquest win adds 3 points and a tie adds 1, while a defeat leaves the total as it is.
constexpr int kWinRankPoints = 3;
constexpr int kTieRankPoints = 1;
constexpr int kTournamentFinal = 3;
constexpr int kChallengeGold = 1500;
constexpr int kLastTreasureStage = 5;
/// The levels before this one are lessons: they cannot be skipped, and winning them is no first win.
constexpr int kFirstRealLevel = 3;

void NoteFirstWin(const Level& level) {
  if (level.id >= kFirstRealLevel) Prefs().SetInt("FIRST_WIN", 0);
}

/// A defeat after the lessons calls for the tutorial on upgrades, once.
void NoteDefeat() {
  PlayerData& profile = *PlayerData::Instance();
  profile.isNewLevel = false;
  // Both the highest level and the player's own level have to be above 1. Once unlockTut5 is no
  // longer 0, further defeats ask for nothing.
  if (profile.HighestLevel() > 1 && profile.Level() > 1 && Prefs().GetInt("unlockTut5") == 0) {
    Prefs().SetInt("suportTut5", 1);
  }
}

/// Tells whether this was the level's first clear.
bool RecordStoryVictory(const Level& level) {
  PlayerData& profile = *PlayerData::Instance();
  NoteFirstWin(level);
  // Comes before IsFirstClear, which reads this flag: with it set, the last level counts as new
  // only if its pass key is missing.
  if (level.id == DataManager::Instance()->campaign_data.Levels.back().id) Prefs().SetInt(Const::COMPLETE_ALL_LEVEL, 1);
  // Has to be asked before the highest level and the pass key are written below. IsFirstClear
  // reads both, and afterwards it could take the win just gained for a replay.
  profile.isNewLevel = IsFirstClear(level);
  // The highest level moves by one step. From 4, a win on level 5 makes it 5, while a first clear
  // of level 2 at a higher difficulty leaves it at 4.
  if (profile.isNewLevel && level.id > profile.HighestLevel()) profile.SetHighestLevel(profile.HighestLevel() + 1);
  // Not by the selected level, which a finished tutorial has moved on already.
  Prefs().SetInt(PassKey(level.id - 1, profile.Level_Difficult), 1);
  if (profile.isNewLevel && profile.Level_Difficult == 0) {
    Achievement::Instance()->SetAchivement(TypeMisson::AchievementCompleteStoryMode);
  }
  return profile.isNewLevel;
}

void AddRankPoints(int points) { PlayerData::Instance()->SetRankPoint(PlayerData::Instance()->RANKPOINT() + points); }

}  // namespace

void PopupEndgameLandscape::ShowResult(GameResult result) {
  using enum PLAYER_STATUS;
  const Level& level = Battle().level;
  // A tie is settled before the mode is looked at, so in any mode it opens as a PvP tie and brings
  // its rank point.
  if (result == GameResult::TIE) return Instance()->ShowTiePvP(level);
  const bool won = result == GameResult::WIN;
  switch (GlobalSetting::Instance()->STATUS) {
    case PLAYING_STORY: return won ? Instance()->ShowVictoryStory(level) : Instance()->ShowDefeatStory(level);
    case PLAYING_ENDLESS: return won ? Instance()->ShowVictoryEndless(level) : Instance()->ShowDefeatEndless(level);
    case PLAYING_CONQUER:
    case PLAYING_PVP: return won ? Instance()->ShowVictoryPvP(level) : Instance()->ShowDefeatPvP(level);
    case PLAYING_TOURNAMENT:
      return won ? Instance()->ShowVictoryTournament(level) : Instance()->ShowDefeatTournament(level);
    case PLAYING_DAILY_COMBAT:
    case PLAYING_DAILY_SURVIVAL:
      return won ? Instance()->ShowVictoryCombat(level) : Instance()->ShowDefeatCombat(level);
    default: return;
  }
}

void PopupEndgameLandscape::ShowVictoryStory(const Level& level) {
  // The win is recorded before the popup opens because the answer picks the rewards. A first clear
  // gets the win list, and a replay gets the list that a defeat would pay.
  const bool isFirstClear = RecordStoryVictory(level);
  Open(GameResult::WIN, level, isFirstClear ? level.WinRewards() : level.LoseRewards());
  // The later claim depends on this: it makes the advert rate 2 instead of 10, and only with it
  // set is the gold reported as earned.
  isNewLevel_ = isFirstClear;
  if (isFirstClear) return OfferClaim();

  // A replay has no star waiting on the map, so it may be left by the short ways too.
  Offer(ui::IconButton("icons/home").Name("camp").OnTap(this, &PopupEndgameLandscape::OnUpgradeClick));
  Offer(ui::IconButton("results/again").Name("retry").OnTap(this, &PopupEndgameLandscape::OnRetryClick));
  OfferClaim();
}

void PopupEndgameLandscape::ShowDefeatStory(const Level& level) {
  Open(GameResult::LOSE, level, level.LoseRewards());
  NoteDefeat();
  const int highest = PlayerData::Instance()->HighestLevel();
  // The level must lie beyond the highest one won, and the lessons must be over. With a highest of
  // 3, a defeat on level 4 can be skipped; with a highest of 2, a defeat on level 3 cannot.
  ShowSkip(level.id > highest && highest >= kFirstRealLevel);
}

void PopupEndgameLandscape::ShowVictoryEndless(const Level& level) {
  Open(GameResult::WIN, level, level.WinRewards());
  NoteFirstWin(level);
  // Each endless win counts one further without comparing level.id, unlike the campaign, where a
  // replay leaves the highest level alone.
  PlayerData::Instance()->SetHighestEndlessLevel(PlayerData::Instance()->HighestEndlessLevel() + 1);
  OfferClaim();
}

void PopupEndgameLandscape::ShowDefeatEndless(const Level& level) {
  Open(GameResult::LOSE, level, level.LoseRewards());
  NoteDefeat();
  ShowSkip(true);
}

void PopupEndgameLandscape::ShowVictoryPvP(const Level& level) {
  Open(GameResult::WIN, level, level.WinRewards());
  // Conquest battles share this entry with PvP. Only they mark the opponent as beaten, but both
  // earn the rank points.
  if (IsStatus(PLAYER_STATUS::PLAYING_CONQUER)) {
    PvpLevelData::Instance()->SetDefeatedCurrentOpponent();
  }
  AddRankPoints(kWinRankPoints);
  OfferReturn("result_continue");
}

void PopupEndgameLandscape::ShowDefeatPvP(const Level& level) {
  Open(GameResult::LOSE, level, level.LoseRewards());
  OfferReturn("result_continue");
}

void PopupEndgameLandscape::ShowTiePvP(const Level& level) {
  Open(GameResult::TIE, level, {});
  AddRankPoints(kTieRankPoints);
  OfferReturn("result_continue");
}

void PopupEndgameLandscape::ShowVictoryTournament(const Level& level) {
  Open(GameResult::WIN, level, level.WinRewards());
  PvpLevelData& tournament = *PvpLevelData::Instance();
  // Only a win in round 3 decides the tournament. Earlier wins leave the flag untouched and just
  // pay their rewards.
  if (tournament.currentRound == kTournamentFinal) tournament.isWinning = true;
  OfferReturn("result_continue");
}

void PopupEndgameLandscape::ShowDefeatTournament(const Level& level) {
  Open(GameResult::LOSE, level, level.LoseRewards());
  // A single defeat ends the run, whatever the round, so the opponents drawn for it are dropped
  // along with setting the flag.
  PvpLevelData::Instance()->isLosing = true;
  PvpLevelData::Instance()->tournamentOpponentList.clear();
  OfferReturn("back_to_tournament");
}

void PopupEndgameLandscape::ShowVictoryCombat(const Level& level) {
  // A fixed sum stands in for the level's own win rewards. It is still a base amount, which AsPaid
  // multiplies by the earn rate and adds the technology bonus to. The end of a treasure run is
  // paid through here too.
  Open(GameResult::WIN, level, {GameReward::Gold(kChallengeGold)});
  OfferReturn("result_claim");
}

void PopupEndgameLandscape::ShowDefeatCombat(const Level& level) {
  Open(GameResult::LOSE, level, {});
  OfferReturn("result_continue");
}

void PopupEndgameLandscape::ShowVictoryTreasure(const Level& level) {
  // With the counter at 5 the player is still offered a next stage; from 6 on, the victory closes
  // like a combat one and pays the prize.
  if (DailyChallengesDataManager::Instance()->treasureStage > kLastTreasureStage) return ShowVictoryCombat(level);
  // The prize is paid after the last stage only.
  Open(GameResult::WIN, level, {GameReward::Gold(kChallengeGold)});
  PlayerData::Instance()->isNewLevel = false;
  // These lines only show what waits at the end of the run. Neither button below goes through
  // Claim, so the sum is not paid here.
  ShowLines(AsPaid(rewardLst_), "txt_your_rewards");
  Offer(ui::Button("result_next_stage").OnTap(this, &PopupEndgameLandscape::OnNextTreasureStageClick));
  Offer(ui::AdvertButton(ui::Text("result_more_gold"))
            .Name("more_gold")
            .OnTap(this, &PopupEndgameLandscape::OnMoreGoldTreasureClick));
}

}  // namespace sf
