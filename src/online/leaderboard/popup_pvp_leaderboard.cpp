/*
 * Shows two PvP rankings in one popup and keeps the player's own row in step with the chosen tab.
 * Show fills the weekly page from rows that PlayFapManager already holds, while FillAllTimeBoard
 * waits for the all-time list. Fill stores the player's rank on each board, SelectBar picks a
 * board, and ShowOwnRow reads that rank, so it has to run again after either of them.
 */
#include "online/leaderboard/popup_pvp_leaderboard.h"

#include "economy/gifts/countdown.h"
#include "foundation/game_data.h"
#include "foundation/kit/replay_tween.h"
#include "online/account/facebook_login_manager.h"
#include "online/leaderboard/item_rank.h"

namespace sf {
namespace {

constexpr int kTopRows = 50;
constexpr int kWindowRows = 41;
constexpr float kOwnRowDelaySeconds = 1;

/// The top fifty or, for a player below them, the top ten and those around him. Read anew if it is due or empty.
const LeaderboardList& RequestAllTimeBoard() {
  PlayFapManager& cloud = *PlayFapManager::Instance();
  // A position of 50 already counts as below the top and 49 does not. With no rank points the
  // player gets the top list whatever his position.
  const bool isBelowTop =
      FacebookLoginManager::Instance()->currentRankPosition >= kTopRows && PlayerData::Instance()->RANKPOINT() != 0;
  const bool isLoaded = isBelowTop ? cloud.isLeaderboardLoaded() : cloud.isTop50LeaderboardLoaded();
  if (!isLoaded || cloud.canReloadLeaderboard()) {
    // Set at the request, not at the answer, and HandleCountTime counts from it.
    cloud.lastReset = WallClock::Now();
    isBelowTop ? cloud.GetLeaderBoardAroundPlayer(Const::PVP_LEADERBOARD, kWindowRows) : cloud.GetLeaderboardTop50();
  }
  return isBelowTop ? cloud.DataAroundPlayerList : cloud.Top50;
}

}  // namespace

ui::View PopupPvpLeaderboard::Build() {
  auto side = ui::Column(BuildTab(BarType::DAILY, "icons/cup", "rank_all_time"),
                         BuildTab(BarType::WEEKLY, "online/week", "rank_weekly"),
                         ui::Body("rank_description").TextSize(28).Tint(kLilac).Fill(),
                         ui::Well(ui::Body().TextSize(28).Bind(timeRemainDisplay_)).Size(kFill, 112));
  auto pages = ui::Stack(ui::Stack().Name("all_time").Fill().Bind(BoardOf(BarType::DAILY).page),
                         ui::Stack().Name("weekly").Fill().Bind(BoardOf(BarType::WEEKLY).page));
  auto loading = ui::Row(ui::Spinning(ui::Icon("shell/spinner", 84), 1.2f), ui::Text("loading_ranking"));
  auto footer = ui::Stack(loading.Bind(loading_), ui::Stack().Name("own_row").Fill().Hidden().Bind(ownRow_));
  auto boards = ui::Column(ui::Well(pages.Fill()).Fill(), footer.Size(kFill, 112).Padding(30, 0));
  return ui::Dialog("popup_pvp_rank_title", ui::Row(side.Size(320, kFill), boards.Fill()).Gap(28).Size(1440, 740), this,
                    &PopupPvpLeaderboard::Close)
      .Margin(0, 150, 0, 0);
}

ui::View PopupPvpLeaderboard::BuildTab(BarType type, Image icon, std::string key) {
  return ui::Tab(ui::Icon(icon, 96), ui::Text(key).Lines(1))
      .Name(key)
      .AsColumn()
      .Gap(4)
      .Size(kFill, 184)
      .Bind(BoardOf(type).tab)
      .OnTap(this, [this, type] {
        PlayClick();
        SelectBar(type);
      });
}

void PopupPvpLeaderboard::Show() {
  // Without this, a call on an open popup would start another fill and run the connection below
  // again.
  if (IsShowed()) return;
  BasePopup::Show();
  // Not awaited, so the weekly page and the tabs don't wait for the network.
  FillAllTimeBoard();
  Fill(BarType::WEEKLY, PlayFapManager::Instance()->Top50Weekly.rows, "rank_empty");
  SelectBar(BarType::DAILY);
  HandleCountTime();
  GlobalSetting::Instance()->EvtCounttime.Connect(this, &PopupPvpLeaderboard::HandleCountTime);
}

Task PopupPvpLeaderboard::FillAllTimeBoard() {
  const LeaderboardList& list = RequestAllTimeBoard();
  // The list belongs to PlayFapManager, so the reference sees isFetching change there.
  co_await Until([&] { return !list.isFetching; });
  Fill(BarType::DAILY, list.rows, list.hasFailed ? "notice_error" : "rank_empty");
  co_await Seconds(kOwnRowDelaySeconds);
  loading_->SetActive(false);
  ownRow_->SetActive(true);
  // SelectBar may have drawn the row before the rank was known, so it is drawn again now that Fill
  // has set it.
  ShowOwnRow();
}

void PopupPvpLeaderboard::Fill(BarType type, const std::vector<PlayFabLeaderboardMember>& rows, std::string emptyKey) {
  Board& board = BoardOf(type);
  board.page->DestroyChildren();
  board.page->Append(rows.empty() ? ui::NoRanks(std::move(emptyKey)) : ui::RankList(rows));
  const auto own = std::ranges::find(rows, FacebookLoginManager::Instance()->facebookID, &PlayFabLeaderboardMember::id);
  // ItemRank leaves a rank of 0 blank, so a player outside the loaded rows still gets a row with
  // his points.
  board.ownRank = own == rows.end() ? 0 : own->rankPosition;
}

void PopupPvpLeaderboard::SelectBar(BarType type) {
  selected_ = type;
  for (Board& board : boards_) {
    board.tab->SetSelected(&board == &BoardOf(type));
    board.page->SetActive(board.tab->IsSelected());
  }
  ShowOwnRow();
}

void PopupPvpLeaderboard::ShowOwnRow() {
  const FacebookLoginManager& account = *FacebookLoginManager::Instance();
  ownRow_->DestroyChildren();
  if (!account.isLoggedIn()) return;
  // The player's own id makes ItemRank use the own background and OwnPortrait, so no avatar is
  // passed.
  ownRow_->Add<ItemRank>(PlayFabLeaderboardMember{BoardOf(selected_).ownRank, PlayerData::Instance()->RANKPOINT(),
                                                  account.userName, account.facebookID});
}

void PopupPvpLeaderboard::HandleCountTime() {
  // With a reloadTime of 60 seconds, 45 seconds after the request would leave 15; from 60 on, the
  // text without a clock is shown.
  const TimeSpan remaining = PlayFapManager::Instance()->lastReset + PlayFapManager::reloadTime - WallClock::Now();
  if (remaining <= TimeSpan::zero()) return timeRemainDisplay_->SetKey("popup_pvp_reload_cta");
  timeRemainDisplay_->SetKey("popup_pvp_reload_time", ClockText(remaining));
}

}  // namespace sf
