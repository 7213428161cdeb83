#pragma once

#include "engine/ui/view.h"
#include "foundation/army/player.h"

namespace sf {

struct Contender;

/// One banner of the lobby: the player's own, or that of an opponent who is kept in the store under the card's id.
class PlayerItemPvP : public Button {
 public:
  /// Opponents' cards count from 1.
  static constexpr int kOwnCard = 0;

  explicit PlayerItemPvP(int id);

  /// Stores a new opponent for the card, without showing him.
  Player Create();
  /// Shows the stored opponent, with his talents drawn anew. A record that is missing or unreadable is replaced.
  void GetCurrentOpponent();
  /// Shrinks away, and comes back with the stored opponent.
  Task Replace();
  void SetupPlayerInfomation();

  int ID() const { return id_; }
  const Player& Opponent() const { return player_; }

 private:
  void Introduce(const Contender& contender);
  Task AnimationAppear();

  const int id_;
  Player player_;
  Handle<Widget> content_;
  Handle<Widget> frame_;
  Handle<Picture> avatar_;
  Handle<Label> opponentName_;
  Handle<Label> opponentPower_;
  Handle<Widget> challenge_;
  Handle<Widget> whiteFlag_;
};

}  // namespace sf
