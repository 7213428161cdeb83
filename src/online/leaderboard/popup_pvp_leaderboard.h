#pragma once

#include <array>

#include "foundation/popups/popup.h"
#include "online/account/play_fap_manager.h"

namespace sf {

/// The tabs of the leaderboard. DAILY is the all-time board.
enum class BarType { DAILY, WEEKLY };

/// The all-time and the weekly ranking by PvP rank points, with the player's own row below them. The all-time board is
/// read again only after a cool-down, and the weekly one only at a login.
class PopupPvpLeaderboard : public SingletonPopup<PopupPvpLeaderboard> {
 public:
  void Show();

 private:
  struct Board {
    Handle<TabButton> tab;
    Handle<Widget> page;
    /// The player's rank on it; 0 for none.
    int ownRank = 0;
  };

  ui::View Build() override;
  ui::View BuildTab(BarType type, Image icon, std::string key);
  Board& BoardOf(BarType type) { return boards_[static_cast<size_t>(type)]; }

  Task FillAllTimeBoard();
  void Fill(BarType type, const std::vector<PlayFabLeaderboardMember>& rows, std::string emptyKey);
  void SelectBar(BarType type);
  void ShowOwnRow();
  void HandleCountTime();

  std::array<Board, 2> boards_;
  BarType selected_ = BarType::DAILY;
  Handle<Widget> loading_;
  Handle<Widget> ownRow_;
  Handle<Label> timeRemainDisplay_;
};

}  // namespace sf
