#pragma once

namespace sf {

/// The screen the player is on. LEVEL is the campaign map.
enum class GAME_SCREEN { LOADING, HOME, GAME, LEVEL };

/// Which kind of battle the player is in.
enum class PLAYER_STATUS {
  NONE,
  PLAYING_STORY,
  PLAYING_CONQUER,
  PLAYING_TOURNAMENT,
  PLAYING_DAILY_COMBAT,
  PLAYING_DAILY_TREASURE,
  PLAYING_DAILY_SURVIVAL,
  PLAYING_DAILY_RESCUE,
  PLAYING_ENDLESS,
  PLAYING_PVP
};

/// Where the enemy army comes from: an opponent's profile, a level, or the special level.
enum class PLAY_MODE { NONE, PVP, PVE, SPECIAL_LEVEL };

}  // namespace sf
