/*
 * Ties a toggle to a stored setting: Read gives its state at the start and after each tap, and
 * Write stores the opposite of what it shows.
 */
#include "foundation/popups/setting_switch.h"

#include "foundation/audio/sound_manager.h"
#include "foundation/profile/player_data.h"
#include "foundation/settings/setting_data.h"

namespace sf {
namespace {

bool Read(Setting setting) {
  // The profile stores a lock, so on means not locked; Write inverts it likewise.
  if (setting == Setting::Vibrate) return !PlayerData::Instance()->LockVibrate();
  return setting == Setting::Sound ? SettingData::Instance()->SOUND() : SettingData::Instance()->MUSIC();
}

void Write(Setting setting, bool on) {
  // Returns ahead of PlayClick, so only sound and music click here.
  if (setting == Setting::Vibrate) return PlayerData::Instance()->SetLockVibrate(!on);
  PlayClick();
  setting == Setting::Sound ? SettingData::Instance()->SetSound(on) : SettingData::Instance()->SetMusic(on);
}

}  // namespace

SettingSwitch::SettingSwitch(Setting setting) : ToggleSwitch(Read(setting)) {
  // Indexed by the enum's value, so the order must follow Setting.
  constexpr const char* kNames[] = {"sound", "music", "vibrate"};
  name = kNames[static_cast<int>(setting)];
  onTap.Connect(this, [this, setting] {
    Write(setting, !IsOn());
    SetOn(Read(setting));
  });
}

}  // namespace sf
