#pragma once

#include "engine/ui/view.h"

namespace sf {

struct Contender;

/// The line along which the winner of a slot moves on: across, and then up or down to his next slot.
class LineConnectPlayer : public Widget {
 public:
  /// Both points are measured from the middle of the parent.
  LineConnectPlayer(Vec2 from, Vec2 to);

  void SetColor(Color lineColor);

 private:
  std::vector<Handle<Widget>> lines_;
};

/// One slot of the bracket. While it shows an opponent who is still to be met, it can be tapped.
class ItemPlayer : public Button {
 public:
  /// The final's slots have no line.
  explicit ItemPlayer(LineConnectPlayer* line);

  void SetUnknown();
  void SetInfo(const Contender& contender, bool isPlayer);
  /// Pops up, and glows for as long as its round is to be played.
  void SetBorderAnimation();
  /// He has won here, and gone on along the line.
  void SetAdvanced();
  void SetDead();

 private:
  void Reset(Image plate);

  bool isPlayer_ = false;
  Handle<LineConnectPlayer> line_;
  Handle<Widget> glow_;
  Handle<Widget> plate_;
  Handle<Widget> skull_;
  Handle<Picture> avatar_;
  Handle<Label> txName_;
  Handle<Label> txPower_;
};

}  // namespace sf
