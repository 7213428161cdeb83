#pragma once

#include "engine/ui/view.h"
#include "foundation/types/unit_types.h"

namespace sf {

/// A figure of the army in a frame.
struct Speaker {
  UnitType type;
  UnitSkin skin;
  bool isEnemy = false;
};

/// A panel in which somebody speaks, over a mask that blocks the battle screen. Half a second after it has come, the
/// battle pauses and its one button, named "ok", works.
class BattleMessage : public Widget {
 public:
  /// From Show until it is answered or hidden.
  bool IsShown() const { return isShown_; }
  /// Takes it away, whether it was answered or not.
  virtual void Hide();

 protected:
  explicit BattleMessage(std::string buttonKey);

  /// Does nothing in a decided battle.
  void Show(const Speaker& speaker, std::string title, std::string text, bool pausesBattle = true);
  /// The button has been tapped, once for each showing. It is for this to call Hide.
  virtual void OnAnswer() = 0;

  Handle<Button> button_;

 private:
  Task AwaitAnswer(bool pausesBattle);

  Handle<Widget> panel_;
  Handle<Widget> portrait_;
  Handle<Label> titleText_;
  Handle<Label> tvMessage_;
  bool isShown_ = false;
};

}  // namespace sf
