#pragma once

#include "foundation/popups/popup.h"

namespace sf {

class TournamentBracket;
struct Player;

/// Three knock-out battles for an entry fee, of which only the final pays. Between them the tournament lives in
/// PvpLevelData, and the hub opens this popup again; only a defeat, giving up or a restart ends it early.
class PopupTournament : public SingletonPopup<PopupTournament> {
 public:
  void Show();

 private:
  ui::View Build() override;

  void ShowOutcome(std::string_view titleKey, std::string_view textKey);
  void OfferRound();
  void ShowInfo(const Player& opponent);
  Task OnEnrollClick();
  Task OnPlayClick();
  void OnCloseClick();
  void Leave();

  Handle<TournamentBracket> bracket_;
  Handle<Widget> enrollButton_;
  Handle<Widget> playButton_;
  Handle<Label> tvPlay_;
};

}  // namespace sf
