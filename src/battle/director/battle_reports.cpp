/*
 * Turns the start and the end of a battle into analytics events. Story battles send level events
 * with a full StoryReport, built from the battle, PlayerControl's record and the player's
 * upgrades. The other kinds send a plain event, which SendForMode looks up in a table by the
 * current status. The functions read live state, so they must be called while the battle and its
 * commander still exist.
 */
#include "battle/director/battle_reports.h"

#include "battle/commanders/player_control.h"
#include "battle/director/battle_kind.h"
#include "battle/director/game_manager.h"
#include "foundation/game_data.h"
#include "online/analytics/global_event_manager.h"
#include "units/boosters/booster_manager.h"

namespace sf {
namespace {

using Hub = GlobalEventManager;
using Event = void (Hub::*)();

/// The events of a kind of battle other than the story's.
struct ModeEvents {
  PLAYER_STATUS status;
  Event play, win, lose;
};

constexpr ModeEvents kModeEvents[]{
    {PLAYER_STATUS::PLAYING_CONQUER, &Hub::OnPlayConquer, &Hub::OnWinConquer, &Hub::OnLoseConquer},
    {PLAYER_STATUS::PLAYING_TOURNAMENT, &Hub::OnPlayTour, &Hub::OnWinTour, &Hub::OnLoseTour},
    {PLAYER_STATUS::PLAYING_PVP, &Hub::OnPlayPvP, &Hub::OnWinPvP, &Hub::OnLosePvP},
    {PLAYER_STATUS::PLAYING_DAILY_COMBAT, &Hub::OnPlayCombat, &Hub::OnWinCombat, &Hub::OnLoseCombat},
    {PLAYER_STATUS::PLAYING_DAILY_SURVIVAL, &Hub::OnPlaySurvival, &Hub::OnWinSurvival, &Hub::OnLoseSurvival},
    {PLAYER_STATUS::PLAYING_ENDLESS, &Hub::OnPlayEndless, &Hub::OnWinEndless, &Hub::OnLoseEndless}};

// The argument picks a column of the table and the status picks the row: &ModeEvents::win in an
// endless battle calls OnWinEndless. The story has no row, so nothing is sent for it.
void SendForMode(Event ModeEvents::*step) {
  for (const ModeEvents& mode : kModeEvents) {
    if (IsStatus(mode.status)) (Hub::Instance()->*(mode.*step))();
  }
}

int SelectedLevel() { return PlayerData::Instance()->Level(); }

BattleReport StoryReport(const GameManager& battle) {
  const BattleRecord& record = PlayerControl::Instance()->Record();
  BattleReport report{.level = SelectedLevel(),
                      .playTime = battle.playingTime,
                      .statueLevel = UnitUpgrade::Instance()->StatueLevels(),
                      .retreatOrders = record.OrderRetreatTimes,
                      .defendOrders = record.OrderDefenseTimes,
                      .attackOrders = record.OrderAttackTimes,
                      .attempts = record.Attempts,
                      .population = record.MaxPopulation,
                      .boosterUsage = BoosterManager::Instance()->PowerupUse()};
  // The kinds are written in the order of kTrainableTypes, so report.units needs a place for each
  // of them, and its readers must count on the same order.
  std::ranges::transform(kTrainableTypes, report.units.begin(), [&record](UnitType type) {
    return BattleReport::Kind{record.built[type], record.dead[type], DataManager::Instance()->Character(type).Level()};
  });
  return report;
}

}  // namespace

void ReportBattleStart() {
  // The present attempt is not counted yet, so a first start still finds 0 here.
  if (IsStoryBattle() && GameManager::Attempts(SelectedLevel()) <= 0) Hub::Instance()->OnPlayLevel(SelectedLevel());
  SendForMode(&ModeEvents::play);
}

void ReportShowpieceStart() { Hub::Instance()->Send("wl_play"); }

void ReportWin(const GameManager& battle) {
  if (!IsStoryBattle()) return SendForMode(&ModeEvents::win);
  // Only a first win sends OnWinLevel, as the highest level has not been raised yet; a replay
  // sends just the full report.
  if (battle.level.id == PlayerData::Instance()->HighestLevel() + 1) Hub::Instance()->OnWinLevel(SelectedLevel());
  Hub::Instance()->OnLevelWin(StoryReport(battle));
}

void ReportLoss(const GameManager& battle) {
  // By now the attempt has been counted, so a first try reads 1 here and not 0 as at the start.
  if (GameManager::Attempts(SelectedLevel()) == 1) Hub::Instance()->OnLoseLevel(SelectedLevel());
  if (IsStoryBattle()) Hub::Instance()->OnLevelLose(StoryReport(battle));
  SendForMode(&ModeEvents::lose);
}

}  // namespace sf
