#pragma once

#include "foundation/kit/kit.h"
#include "foundation/rewards/game_reward.h"

// What the lobby and the tournament have in common.
namespace sf {

inline constexpr float kArenaWidth = 1700;

/// The player's picture and power. A tap on the picture opens the account's popup.
class AccountBadge : public Widget {
 public:
  AccountBadge();

 private:
  /// The picture follows the account through logins and logouts.
  void Update() override;

  Handle<Picture> portrait_;
};

/// Shows the loading popup with this text for so long, and ends when it has gone.
Task WaitBehindLoading(Node& owner, std::string textKey, float seconds);

/// Draws whether leaving the screen asks for an interstitial.
bool DrawLeavingAdvert();

namespace ui {

/// A wide dialog below the currency HUD: the arena with `stage` in it, and under that the AccountBadge and `footer`.
View ArenaDialog(std::string titleKey, View stage, View footer, ViewOf<ChunkyButton> close);
/// What a win pays, in a row.
View Prizes(const RewardList& rewards);

}  // namespace ui
}  // namespace sf
