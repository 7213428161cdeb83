#pragma once

#include "engine/ui/view.h"
#include "foundation/types/unit_types.h"
#include "online/analytics/vocabulary.h"

namespace sf {

class GameUITutorial;

/// What the older scene tutorials share: a board with a title, a message and an OK button, panels of their own, the
/// analytics of their steps, and the battle's hub of hooks and spotlights. Nothing creates them: each acts only once a
/// scene holds it, from the moment it wakes or starts.
class OlderTutorial : public Canvas {
 public:
  int Step() const { return step_; }

 protected:
  OlderTutorial();

  void ShowBoard(std::string title, std::string message);
  /// Pauses the battle behind the masks, with the board on them.
  void PauseWithBoard(std::string title, std::string message);
  /// Lifts the masks and lets the battle go on.
  static void Resume();
  void HideBoard();
  bool IsBoardShown() const;
  /// The board's OK button.
  virtual void OnOk() {}

  /// A panel of the tutorial's own, hidden until shown: a message and one button, named `name`, that runs `onTap`.
  Handle<Widget> AddPanel(std::string name, std::string message, Action onTap);
  /// Moves on to `step`: the panel `from` (if any) goes, and `to` comes in front.
  void SwitchPanel(int step, Handle<Widget> from, Handle<Widget> to);

  /// The battle's tutorial hub, or null outside a battle.
  static GameUITutorial* Hub();
  static void Begin(TutorialName name);
  static void Complete(TutorialName name);
  static void Fire(TutorialName name);
  /// The camera goes to the first of the player's units of that kind, if there is one.
  static void FollowFirst(UnitType type);
  static void BlockCamera(bool isBlocked);
  /// The director's play flag; a decided battle is never set going again.
  static void SetPlaying(bool isPlaying);
  /// Shows or hides a control of the HUD by name, if the HUD has it.
  static void ShowControl(std::string_view name, bool isShown);

  int step_ = 0;

 private:
  /// Keeps the board and the panels clear of the advert banner, which pushes the top of the battle screen down.
  void Update() override;

  Handle<Widget> boardObj_;
  std::vector<Handle<Widget>> panels_;
  Handle<Label> tvTutoName_;
  Handle<Label> tvMessage_;
};

/// Once meant for the first battle's scene; it does nothing.
class TutorialLevel1 : public Node {};
/// Once meant for the campaign map's scene; it does nothing.
class TutotialSelectLevelLanScape : public Node {};

}  // namespace sf
