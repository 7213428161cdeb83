#pragma once

#include "engine/core/node.h"
#include "foundation/types/play_state.h"

namespace sf {

/// The state that every screen consults: where the player is, which battle is meant, whether adverts may show. It also
/// beats the one-second tick that drives every clock of the game.
class GlobalSetting : public Singleton<GlobalSetting> {
 public:
  GlobalSetting();

  GAME_SCREEN SCREEN() const { return screen_; }
  /// Raises EvtChangeScene first, even for the screen that is current.
  void SetScreen(GAME_SCREEN screen);

  void SetStatus(PLAYER_STATUS status) { STATUS = status; }
  void SetMode(PLAY_MODE mode) { MODE = mode; }
  bool CheckStatus(PLAYER_STATUS status) const { return STATUS == status; }
  bool CheckMode(PLAY_MODE mode) const { return MODE == mode; }

  /// Switches interstitials and the banner off for good.
  void RemoveAds();

  /// Whether the player has won at least this many campaign levels.
  static bool StorylevelRequirements(int levels);
  static bool NetworkConnectionRequirements();

  PLAYER_STATUS STATUS = PLAYER_STATUS::NONE;
  PLAY_MODE MODE = PLAY_MODE::NONE;
  bool canShowAds;
  /// A guided tutorial is showing on the home hub or the map.
  bool isShowTutorial = false;
  bool isShownBanner = false;
  /// A battle has reached its end-of-battle popup in this run.
  bool completedLevel = false;
  /// Whether the shop and the purchase offers are shown.
  bool m_Is_Show_IAP = true;

  /// Once a second of game time: never while paused, twice as often at double speed.
  Signal<> EvtCounttime;
  Signal<GAME_SCREEN> EvtChangeScene;

 private:
  void Start() override { Tick(); }
  Task Tick();

  GAME_SCREEN screen_ = GAME_SCREEN::LOADING;
};

}  // namespace sf
