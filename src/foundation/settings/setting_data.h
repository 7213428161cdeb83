#pragma once

#include "engine/core/node.h"

namespace sf {

/// The player's sound and music switches.
class SettingData : public Singleton<SettingData> {
 public:
  SettingData();

  bool SOUND() const { return sound_; }
  bool MUSIC() const { return music_; }
  void SetSound(bool on);
  void SetMusic(bool on);

  Signal<bool> onChangeSoundValue;
  Signal<bool> onChangeMusicValue;

 private:
  bool sound_;
  bool music_;
};

}  // namespace sf
