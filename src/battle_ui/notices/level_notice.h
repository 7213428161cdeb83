#pragma once

#include "battle/director/game_event_manager.h"
#include "engine/ui/view.h"

namespace sf {

/// Minutes and seconds, such as "01:05".
std::string ClockText(int seconds);

/// The countdown at the side of the screen, to the enemy's attack or to the level's end. In a level of waves, the wave
/// bar comes when it has run out.
class LevelNotice : public Widget {
 public:
  LevelNotice();

  /// Starts the countdown, or corrects it.
  void SetNotice(NOTICE_TYPE type, int time);

 private:
  void Awake() override;
  void HandleChangeTime();
  void InfoUpdate();
  void Hide();

  Handle<Widget> panel_;
  Handle<Label> tvNotice_;
  Handle<Widget> waveObj_;
  Handle<Label> tvWave_;
  NOTICE_TYPE type_ = NOTICE_TYPE::TIME_ATTACK;
  int remainTime_ = 0;
  /// From SetNotice until it begins to slide out.
  bool isShow_ = false;
  /// A time that is set on a tick is not counted down on the same one.
  int64_t setInFrame_ = 0;
};

}  // namespace sf
