/*
 * Builds the rows of a leaderboard and the column that holds them. RankList makes an ItemRank for
 * each member in the order given, so the rows must come sorted by rank. An ItemRank can also stand
 * alone, and NoRanks fills the place of a board that has no rows.
 */
#include "online/leaderboard/item_rank.h"

#include "battle/pvp/pvp_level_data.h"
#include "engine/core/random.h"
#include "foundation/kit/kit.h"
#include "foundation/language/game_language.h"
#include "online/account/facebook_login_manager.h"
#include "online/players/contender.h"

namespace sf {
namespace {

constexpr int kMedals = 3;

Image PortraitOf(const PlayFabLeaderboardMember& member) {
  // Random, so a member without a picture may look different when the list is built again.
  return member.avatar ? member.avatar : PvpLevelData::AvatarImage(Random::Range(0, PvpLevelData::kAvatarCount));
}

}  // namespace

ItemRank::ItemRank(const PlayFabLeaderboardMember& member) {
  const int rank = member.rankPosition;
  const bool hasMedal = rank >= 1 && rank <= kMedals;
  const bool isOwn = member.id == FacebookLoginManager::Instance()->facebookID;
  // The player's own row keeps its own background even with a medal. For others, rank 2 gives
  // "online/row_2", while ranks 0 and 7 both give "online/row_0".
  background = isOwn ? "online/row_own" : Format("online/row_{0}", hasMedal ? rank : 0);
  flow = Flow::Row;
  gap = 20;
  padding = {16, 0, 24, 0};
  size = {kFill, 112};

  auto place = ui::Stack().Size(130, 100);
  if (hasMedal) {
    place->Append(ui::Icon(Format("online/medal_{0}", rank), 100));
  } else if (rank > 0) {
    place->Append(ui::Value(std::to_string(rank)).Name("rank").TextSize(48).Lines(1));
  }
  Append(std::move(place));
  Append(ui::Framed(isOwn ? OwnPortrait() : PortraitOf(member), 90));
  const std::string shownName = member.name.empty() ? GameLanguage::Get("player_unnamed") : member.name;
  Append(ui::Column(ui::Literal(ui::Value(), shownName).Align(kLeft),
                    ui::Literal(ui::InkBody(), member.id).TextSize(26).Tint(Color::Hex(0x1b1626, 0.7f)).Align(kLeft))
             .Gap(0)
             .FillWidth());
  Append(ui::Pill("icons/cup", std::to_string(member.rankPoint)));
}

namespace ui {

View RankList(const std::vector<PlayFabLeaderboardMember>& rows) {
  ViewOf<ScrollView> list = ScrollColumn().Gap(8).Padding(14, 0).Align(kTop);
  int lastRank = 0;
  for (const PlayFabLeaderboardMember& row : rows) {
    // After rank 10, rank 35 gets one mark, however many are skipped. lastRank starts at 0, so a
    // list that begins at 35 has a mark on top.
    if (row.rankPosition > lastRank + 1) list->Append(Icon("online/gap"));
    list->Append(Make<ItemRank>(row));
    lastRank = row.rankPosition;
  }
  return list;
}

View NoRanks(std::string textKey) {
  return Column(Icon("online/podium"), Body(std::move(textKey)).Tint(kLilac).Width(860)).Name("empty").Fill();
}

}  // namespace ui
}  // namespace sf
