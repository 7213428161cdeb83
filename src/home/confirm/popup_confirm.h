#pragma once

#include "foundation/army/player.h"
#include "foundation/levels/level.h"
#include "foundation/popups/popup.h"

namespace sf {

/// Comes before a battle: says what it is about, what it pays and who meets whom, and starts it. It keeps its own copy
/// of the level and the opponent.
class PopupConfirm : public SingletonPopup<PopupConfirm> {
 public:
  /// For the selected campaign level.
  void ShowStory(const Level& level);
  /// `onPlayClick` runs behind the curtain. The opener sets the mode and the status.
  void ShowConquest(const Level& level, const Player& opponent, Action onPlayClick);
  /// `onHide` runs if the popup is closed, and not if the match is played. The opener sets the mode and the status.
  void ShowQuickMatch(const Level& level, const Player& opponent, Action onHide);
  /// Only informs.
  void ShowTournament(const Level& level, const Player& opponent, Action onHide);
  void Hide() override;

  /// For a screen that covers it: hides the content, or shows it again with the army as it is now.
  void DisplayContainer(bool shown);

  // No button leads to these two.
  /// Leaves for the hub.
  void HandleButtonUpgrade();
  void ShowTutUpgrade();

 private:
  enum class Form { Story, Conquest, QuickMatch, Tournament };

  ui::View Build() override;
  ui::View BuildButtons();
  void Start() override;

  void ShowMatch(Form form, const Level& level, const Player& opponent);
  void Open(Form form, const Level& level);
  void CheckData();
  RewardList Rewards() const;

  void OnPlayClick();
  void Launch(bool withAdvantage);
  void OnFindClick();
  void HandeleOnClickWatchVideo();
  void OnUpgradeClick();
  void HandleButtonBuySkin();

  void ShowHintOfLevel();
  void ShowTutSkin();
  void PointAt(Widget* button);

  Form form_ = Form::Story;
  Level level_;
  std::optional<Player> opponent_;
  Action playClickCallback_;
  Action hideCallback_;

  Handle<Widget> container_;
  /// The level's number or the opponent's name; the level's name or the opponent's power; the mission.
  Handle<Label> tvMapID_;
  Handle<Label> tmpContent_;
  Handle<Label> tvMessage_;
  Handle<Label> tvRewardDesciption_;
  Handle<Widget> rewards_;
  Handle<Widget> armies_;
  Handle<Widget> buttonUpgrade_;
  Handle<Widget> buttonSkin_;
  Handle<Widget> btnAdvantage_;
  Handle<Widget> findPlayerButton_;
  Handle<Widget> buttonPlay_;
  Handle<Widget> mask_;
  Handle<Widget> hand_;
};

}  // namespace sf
