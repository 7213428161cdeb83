#pragma once

#include "engine/core/calendar.h"
#include "foundation/popups/popup.h"

namespace sf {

class PlayerItemPvP;

/// Where conquest battles start. Its opponents stay, beaten or not, until the player asks for new ones: free after
/// twelve hours, and before that for an advert.
class PopupPvPLobby : public SingletonPopup<PopupPvPLobby> {
 public:
  void Show(bool showLoading);

 private:
  ui::View Build() override;
  ui::View BuildCard(int id);

  void CheckAndCreateOpponent();
  void CreateOpponents();
  Task DealCards(bool showLoading);
  Task ReplaceCards();
  Task ShowLoading();
  void HandleCountTime();

  void Challenge(const PlayerItemPvP& card);
  void OnResetClick();
  void OnWatchClick();
  void OnHomeClick();

  std::vector<Handle<PlayerItemPvP>> listConquerOpponent_;
  Handle<PlayerItemPvP> playerInConquer_;
  Handle<Label> tvTimeRemain_;
  Handle<Widget> btnWatch_;
  Handle<Widget> btnReset_;
  DateTime lastReset_;
};

}  // namespace sf
