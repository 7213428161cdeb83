/*
 * Holds two switches in memory, and writes each to the store and signals it whenever it is set.
 */
#include "foundation/settings/setting_data.h"

#include "engine/platform/store.h"

namespace sf {
namespace {

constexpr char kSoundKey[] = "setting_sound";
constexpr char kMusicKey[] = "setting_music";

}  // namespace

SettingData::SettingData() : Singleton("SettingData") {
  // Nothing can be connected to the signals yet, so listeners must read the starting values
  // themselves.
  SetSound(Prefs().GetInt(kSoundKey, 1) == 1);
  SetMusic(Prefs().GetInt(kMusicKey, 1) == 1);
}

void SettingData::SetSound(bool on) {
  sound_ = on;
  Prefs().SetInt(kSoundKey, on);
  onChangeSoundValue(on);
}

void SettingData::SetMusic(bool on) {
  music_ = on;
  Prefs().SetInt(kMusicKey, on);
  onChangeMusicValue(on);
}

}  // namespace sf
