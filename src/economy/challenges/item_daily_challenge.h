#pragma once

#include "engine/ui/view.h"
#include "foundation/types/play_state.h"

namespace sf {

/// The card of one mode. Combat and survival may be played twice a day, and once more for an advert; the other two
/// cards lead to the PvP lobby and the tournament.
class ItemDailyChallenge : public Widget {
 public:
  explicit ItemDailyChallenge(PLAYER_STATUS status);

  /// The player is leaving for the card's battle or screen.
  Signal<> onLeave;

 private:
  struct Mode;
  static const Mode& ModeOf(PLAYER_STATUS status);

  ui::View BuildButton();
  void OnPlayClick();
  void OnPlayVideoClick();
  void OnOnlineClick();
  void StartBattle();

  const Mode& mode_;
};

}  // namespace sf
