#pragma once

#include "engine/ui/view.h"
#include "online/account/play_fap_manager.h"

namespace sf {

/// One row of a leaderboard. The first three get a medal; a rank of 0 is left blank.
class ItemRank : public Widget {
 public:
  explicit ItemRank(const PlayFabLeaderboardMember& member);
};

namespace ui {

/// The rows in a scrolling column, with a mark wherever ranks are skipped.
View RankList(const std::vector<PlayFabLeaderboardMember>& rows);
/// An empty podium and a text, in place of a board without rows.
View NoRanks(std::string textKey);

}  // namespace ui
}  // namespace sf
