#pragma once

#include <array>

#include "engine/ui/view.h"

namespace sf {

class ItemPlayer;
struct Player;

/// The knock-out tree of eight, which grows from both sides to the final in the middle. An entrant is known by his slot
/// in the first round: 0 is the player, and the others are the generator's opponents in their order.
class TournamentBracket : public Widget {
 public:
  static constexpr int kRounds = 3;

  TournamentBracket();

  /// Draws the first round's winners, and seats the entrants of a new tournament one by one.
  Task SeatFirstRound();
  /// Shows the tournament as it stands before round 1 or 2, counted from 0. The other finalist is drawn each time.
  void LayOutRound(int round);
  /// Whom the player meets in the round that was laid out.
  const Player& NextOpponent() const;

  /// An opponent's slot was tapped.
  Signal<Player> onInfo;

 private:
  void Seat(int round, size_t slot);

  std::array<std::vector<Handle<ItemPlayer>>, kRounds> slots_;
  /// Who is in each slot, for the rounds that are known.
  std::vector<std::vector<int>> entrants_;
};

}  // namespace sf
