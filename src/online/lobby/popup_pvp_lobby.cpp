/*
 * Runs the lobby where conquest battles start: the player's card faces four opponents' cards above
 * a footer with the time left until a free refresh. New opponents go into the store first, and
 * DealCards or ReplaceCards then brings the cards up to date one after another. lastReset_, also
 * kept in storage, decides in HandleCountTime which of the two refresh buttons is offered. A tap
 * on a card prepares the battle in PvpLevelData and opens the confirmation.
 */
#include "online/lobby/popup_pvp_lobby.h"

#include "battle/pvp/pvp_level_data.h"
#include "economy/gifts/countdown.h"
#include "engine/core/random.h"
#include "foundation/game_data.h"
#include "foundation/popups/popup_notification.h"
#include "foundation/storage/stored_dates.h"
#include "home/confirm/popup_confirm.h"
#include "home/menu_state.h"
#include "online/ads/ads_manager.h"
#include "online/lobby/player_item_pvp.h"
#include "online/players/arena.h"

namespace sf {
namespace {

constexpr int kOpponents = 4;
constexpr std::chrono::hours kRefreshInterval{12};
constexpr float kSecondsBetweenCards = 0.2f;

}  // namespace

ui::View PopupPvPLobby::Build() {
  auto cards =
      ui::Row(ui::Make<PlayerItemPvP>(PlayerItemPvP::kOwnCard).Bind(playerInConquer_), ui::Icon("online/versus", 160),
              ui::Repeat(kOpponents, [this](int i) { return BuildCard(i + 1); }));
  auto footer = ui::Row(
      ui::Text("lobby_rewards").TextSize(32).FillWidth().Align(kRight),
      ui::Prizes(PvpLevelData::Instance()->conquerWinRewardsList),
      ui::Value().TextSize(32).Tint(kGoldText).FillWidth().Align(kRight).Bind(tvTimeRemain_),
      ui::Button(ui::kAdvertIcon, "lobby_refresh", ui::Blue)
          .Name("watch")
          .Width(380)
          .Bind(btnWatch_)
          .OnTap(this, &PopupPvPLobby::OnWatchClick),
      ui::Button("lobby_refresh").Name("reset").Width(380).Bind(btnReset_).OnTap(this, &PopupPvPLobby::OnResetClick));
  return ui::ArenaDialog("lobby_title", cards.Gap(12).Padding(0, 20, 0, 0), std::move(footer),
                         ui::CloseButton().OnTap(this, &PopupPvPLobby::OnHomeClick));
}

ui::View PopupPvPLobby::BuildCard(int id) {
  return ui::Make<PlayerItemPvP>(id).Bind(listConquerOpponent_).OnTap(this, [this, id] {
    // Card ids start at 1 and the vector at 0, so card 3 is found at index 2. This needs the cards
    // to be bound in the order in which they are built.
    Challenge(*listConquerOpponent_[id - 1]);
  });
}

void PopupPvPLobby::Show(bool showLoading) {
  if (IsShowed()) return;
  CheckAndCreateOpponent();
  GlobalSetting::Instance()->EvtCounttime.Connect(this, &PopupPvPLobby::HandleCountTime);
  BasePopup::Show([this, showLoading] { DealCards(showLoading); });
}

// --- The cards. The store is brought up to date at once and the cards catch up, so closing early loses nothing.

void PopupPvPLobby::CheckAndCreateOpponent() {
  const std::optional<DateTime> stored = ReadStoredDate(PvpLevelData::KEY_LAST_RESET);
  if (!stored) return CreateOpponents();
  // An old date alone replaces nobody: after twelve hours the stored opponents stay and only the
  // button changes.
  lastReset_ = *stored;
  HandleCountTime();
}

void PopupPvPLobby::CreateOpponents() {
  for (PlayerItemPvP* card : listConquerOpponent_) {
    // A card still in the middle of Replace must not go on with the opponent it had, and none
    // takes taps while the new one is stored but not yet shown.
    card->StopTasks();
    card->interactable = false;
    card->Create();
  }
  lastReset_ = WallClock::Now();
  StoreDate(PvpLevelData::KEY_LAST_RESET, lastReset_);
  HandleCountTime();
}

Task PopupPvPLobby::DealCards(bool showLoading) {
  if (showLoading) co_await ShowLoading();
  playerInConquer_->SetupPlayerInfomation();
  for (PlayerItemPvP* card : listConquerOpponent_) {
    card->GetCurrentOpponent();
    co_await Seconds(kSecondsBetweenCards);
  }
}

Task PopupPvPLobby::ReplaceCards() {
  co_await ShowLoading();
  playerInConquer_->SetupPlayerInfomation();
  for (PlayerItemPvP* card : listConquerOpponent_) {
    // Not awaited, so the next card starts 0.2 seconds later even while this one is still moving.
    card->Replace();
    co_await Seconds(kSecondsBetweenCards);
  }
}

Task PopupPvPLobby::ShowLoading() { return WaitBehindLoading(*this, "notice_loading_data", Random::Range(1.2f, 2.0f)); }

void PopupPvPLobby::HandleCountTime() {
  // After a reset at 08:00, 2.5 hours remain at 17:30. At 20:00 exactly zero remains, which counts
  // as expired and offers the free button.
  const TimeSpan remaining = lastReset_ + kRefreshInterval - WallClock::Now();
  const bool isRunning = remaining > TimeSpan::zero();
  btnWatch_->SetActive(isRunning);
  btnReset_->SetActive(!isRunning);
  tvTimeRemain_->SetText(isRunning ? GameLanguage::Get("notice_pvp_refresh") + "\n" + ClockText(remaining) : "");
}

// --- The buttons

void PopupPvPLobby::Challenge(const PlayerItemPvP& card) {
  PlayClick();
  if (!RequireNetwork()) return;
  PvpLevelData& pvp = *PvpLevelData::Instance();
  pvp.SetConquerRewards();
  // The confirmation dereferences pvpLevelData, so the level has to be created before it opens.
  pvp.CreatePvpLevel(card.Opponent());
  pvp.opponentId = card.ID();
  PopupConfirm::Instance()->ShowConquest(*pvp.pvpLevelData, card.Opponent(), Guarded(this, &PopupPvPLobby::Hide));
  SetComingBattle(PLAY_MODE::PVP, PLAYER_STATUS::PLAYING_CONQUER);
}

void PopupPvPLobby::OnResetClick() {
  PlayClick();
  // Ends a DealCards or ReplaceCards that is still under way, which would otherwise walk the same
  // cards beside the new one.
  StopTasks();
  CreateOpponents();
  ReplaceCards();
}

void PopupPvPLobby::OnWatchClick() {
  PlayClick();
  AdsManager::Instance()->ShowVideoFor(AdsLocation::Error, Guarded(this, &PopupPvPLobby::OnResetClick));
}

void PopupPvPLobby::OnHomeClick() {
  ClearComingBattle();
  if (DrawLeavingAdvert()) AdsManager::Instance()->ShowInter();
  Close();
}

}  // namespace sf
