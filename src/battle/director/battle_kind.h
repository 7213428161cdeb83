#pragma once

#include "foundation/settings/global_setting.h"

// Which kind of battle is being fought, as the game's mode and status have it.

namespace sf {

inline bool IsStatus(PLAYER_STATUS status) { return GlobalSetting::Instance()->CheckStatus(status); }
inline bool IsStoryBattle() { return IsStatus(PLAYER_STATUS::PLAYING_STORY); }
inline bool IsEndlessBattle() { return IsStatus(PLAYER_STATUS::PLAYING_ENDLESS); }
inline bool IsChallengeBattle() {
  return IsStatus(PLAYER_STATUS::PLAYING_DAILY_COMBAT) || IsStatus(PLAYER_STATUS::PLAYING_DAILY_SURVIVAL);
}
/// A quick match, a conquest or a tournament round.
inline bool IsPvpBattle() { return GlobalSetting::Instance()->CheckMode(PLAY_MODE::PVP); }
/// The great battle that opens the story, and that is meant to be lost.
inline bool IsShowpiece() { return GlobalSetting::Instance()->CheckMode(PLAY_MODE::SPECIAL_LEVEL); }

}  // namespace sf
